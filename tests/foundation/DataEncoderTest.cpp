/*
 * Checks a byte encoder that XORs its input with a repeating pattern kept in static state. Tests
 * install a pattern, encode or decode, and compare the bytes. Results are optional, so an empty
 * output can be told apart from a failure for want of a pattern.
 */
#include "foundation/DataEncoder.h"

#include <gtest/gtest.h>

#include <array>

#include "support/LogCapture.h"

namespace {

using Imbrel::DataEncoder;

class DataEncoderTest : public testing::Test {
protected:
    // The pattern outlives a test, so it is cleared here; the first round of the no-pattern test
    // depends on that.
    void TearDown() override { DataEncoder::InitializePattern({}); }
};

TEST_F(DataEncoderTest, EachByteIsXoredWithThePatternByteAtItsPlaceModuloTheLength) {
    const std::array<std::uint8_t, 5> pattern{0x01, 0x02, 0x04, 0x08, 0x10};
    DataEncoder::InitializePattern(pattern);
    // Twelve bytes against a pattern of five wrap round twice and stop partway: byte 5 meets
    // pattern byte 0 again, giving 0xf0 ^ 0x01 = 0xf1.
    const std::vector<std::uint8_t> input(12, 0xf0);

    const auto encoded = DataEncoder::EncodeData(input);

    ASSERT_TRUE(encoded);
    const std::vector<std::uint8_t> expected{0xf1, 0xf2, 0xf4, 0xf8, 0xe0, 0xf1, 0xf2, 0xf4, 0xf8, 0xe0, 0xf1, 0xf2};
    EXPECT_EQ(*encoded, expected);
    EXPECT_EQ(DataEncoder::DecodeData(*encoded), input);
    // XOR undoes itself, so encoding twice also restores the input.
    EXPECT_EQ(DataEncoder::EncodeData(*encoded), input);
}

TEST_F(DataEncoderTest, AnEmptyInputGivesAnEmptyOutputNotAFailure) {
    DataEncoder::InitializePattern(std::array<std::uint8_t, 5>{1, 2, 3, 4, 5});
    const auto encoded = DataEncoder::EncodeData({});
    ASSERT_TRUE(encoded);
    EXPECT_TRUE(encoded->empty());
}

TEST_F(DataEncoderTest, ThePatternIsCopied) {
    std::vector<std::uint8_t> pattern{0xff};
    DataEncoder::InitializePattern(pattern);
    // Overwriting and then releasing the storage exposes an encoder that kept only a reference to
    // it.
    pattern[0] = 0x00;
    pattern.clear();
    pattern.shrink_to_fit();
    EXPECT_EQ(DataEncoder::EncodeData(std::vector<std::uint8_t>{0x0f}), std::vector<std::uint8_t>{0xf0});
}

TEST_F(DataEncoderTest, WithoutAPatternNothingComesOutAndAWarningIsLogged) {
    const std::vector<std::uint8_t> input{1, 2, 3};
    // The round without a pattern must come first, as the second one installs an empty pattern.
    for (const bool emptyPattern : {false, true}) {
        SCOPED_TRACE(emptyPattern ? "empty pattern" : "no pattern");
        if (emptyPattern) DataEncoder::InitializePattern(std::vector<std::uint8_t>{});
        TestSupport::LogCapture log;
        EXPECT_FALSE(DataEncoder::EncodeData(input));
        EXPECT_FALSE(DataEncoder::DecodeData(input));
        EXPECT_EQ(log.Warnings(), 2u);
        EXPECT_TRUE(log.Contains("[DataEncoder]"));
    }
}

}  // namespace
