/*
 * Checks the Base64 codec in both directions: known pairs must match exactly, all byte values must
 * survive a round trip, and text that strays from the one canonical spelling must be refused, not
 * repaired.
 */
#include "engine/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

struct Vector {
    const char* plain;
    const char* encoded;
};

class Base64VectorTest : public testing::TestWithParam<Vector> {};

TEST_P(Base64VectorTest, EncodesAndDecodesTheStandardVectors) {
    const auto bytes = BytesOf(GetParam().plain);
    EXPECT_EQ(Engine::Base64::Encode(bytes), GetParam().encoded);
    EXPECT_EQ(Engine::Base64::Decode(GetParam().encoded), bytes);
}

// The lengths cover each padding case. For "f", 0x66, the bits 011001 and 10 filled up to 100000
// give 25 and 32, hence "Zg==".
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64VectorTest,
                         testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                         Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                         Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"}));

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> bytes;
    // Counting down puts FF FE FD first, which encodes to "//79"; the later group starting with F9
    // gives the '+'.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
    const std::string text = Engine::Base64::Encode(bytes);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Engine::Base64::Decode(text), bytes);
}

TEST(Base64Test, RefusesAnythingButTheCanonicalForm) {
    // In "Zh==" the h is 100001, whose last four bits belong to no byte and must be zero. The last
    // entry is four bytes long, so its length alone does not rule it out.
    const char* const cases[] = {
        "Zg",        // no padding
        "Zg=",       // short padding
        "Zm9",       // wrong length
        "Zg===",     // too much padding
        "====",      // padding only
        "Z===",      // one symbol
        "Zg==Zg==",  // padding inside
        "Zm=v",      // padding inside a group
        "Zm9v\n",    // line break
        "Zm 9v",     // space
        "Zm9-",      // URL-safe alphabet
        "Zm9_",      //
        "Zh==",      // unused bits set
        "Zm9=",      // unused bits set
        "Zm\xC3\xA9",
    };
    for (const char* text : cases) EXPECT_FALSE(Engine::Base64::Decode(text)) << "accepted: " << text;
}

}  // namespace
