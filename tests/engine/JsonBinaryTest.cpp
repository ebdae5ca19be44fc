/*
 * Pins the byte layout of Json's binary form and the way ParseBinary reads it back. Known vectors
 * fix the tags, counts and length prefixes. Malformed input must give a false result with a
 * message, and generated trees must survive both the binary and the text form. The small byte
 * builders Concat, Int32 and Nested assemble input by hand, so the expected bytes do not depend on
 * the writer under test.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Engine::Json;

// Joins the parts in order, which lets a test spell out a node as tag, count and contents.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Little-endian int32, as the binary form writes counts and integers.
Bytes Int32(std::int32_t value) {
    // Converted to unsigned first so the shifts work on the plain bit pattern: -1 becomes four
    // 0xff bytes, and 540 (0x21c) becomes 1c 02 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// ------------------------------------------------------------- known vectors

TEST(JsonBinaryTest, OneKeyObjectIsTwelveBytes) {
    Json node;
    node.Set("a", 1);
    // Tag 0x02 for an object, a count of 1 in four bytes, key length 1, 'a' (0x61), then tag 0x04
    // and the integer 1 in four bytes: 1 + 4 + 1 + 1 + 1 + 4 = 12.
    EXPECT_EQ(node.ToBinary(), (Bytes{0x02, 0x01, 0x00, 0x00, 0x00, 0x01, 0x61, 0x04, 0x01, 0x00, 0x00, 0x00}));
}

struct LeafCase {
    const char* text;
    Bytes bytes;
};

class JsonLeafTagTest : public testing::TestWithParam<LeafCase> {};

// Checks both directions: the leaf must write exactly these bytes, and the bytes must read back to
// the same text. A number tag is therefore only right when formatting the number gives the
// original spelling.
TEST_P(JsonLeafTagTest, LeafTakesTheFirstTagThatGivesItsTextBack) {
    const Json leaf(GetParam().text);
    EXPECT_EQ(leaf.ToBinary(), GetParam().bytes);
    const auto back = Json::ParseBinary(GetParam().bytes);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.value->Text(), GetParam().text);
}

// "540" fits the integer tag 0x04. "-0" does not, because an integer would come back as "0", so it
// goes to the float tag 0x07, which keeps the sign. "0.333333333333333" has more digits than a
// float gives back and needs the double tag 0x05. "0540", "1.0" and "1e5" are numbers whose
// spelling would be lost, so they stay strings under 0x03, as does "True", since a bool reads back
// in lower case.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonLeafTagTest,
    testing::Values(LeafCase{"540", {0x04, 0x1c, 0x02, 0x00, 0x00}},
                    LeafCase{"-1", {0x04, 0xff, 0xff, 0xff, 0xff}},
                    LeafCase{"2147483647", {0x04, 0xff, 0xff, 0xff, 0x7f}},
                    LeafCase{"2147483648", {0x05, 0, 0, 0, 0, 0, 0, 0xe0, 0x41}},  // past int32 and float digits
                    LeafCase{"0540", {0x03, 0x04, '0', '5', '4', '0'}},
                    LeafCase{"1.0", {0x03, 0x03, '1', '.', '0'}},
                    LeafCase{"-0", {0x07, 0x00, 0x00, 0x00, 0x80}},
                    LeafCase{"0.5", {0x07, 0x00, 0x00, 0x00, 0x3f}},
                    LeafCase{"0.1", {0x07, 0xcd, 0xcc, 0xcc, 0x3d}},
                    LeafCase{"0.333333333333333", {0x05, 0x4f, 0x55, 0x55, 0x55, 0x55, 0x55, 0xd5, 0x3f}},
                    LeafCase{"NaN", {0x07, 0x00, 0x00, 0xc0, 0x7f}},
                    LeafCase{"true", {0x06, 0x01}}, LeafCase{"false", {0x06, 0x00}},
                    LeafCase{"True", {0x03, 0x04, 'T', 'r', 'u', 'e'}}, LeafCase{"", {0x03, 0x00}},
                    LeafCase{"1e5", {0x03, 0x03, '1', 'e', '5'}}));

TEST(JsonBinaryTest, IntegerAndItsTextWriteTheSame) {
    EXPECT_EQ(Json(540).ToBinary(), Json("540").ToBinary());
    // A float without a fraction is held as the text "540", so it takes the integer tag and not
    // the float one.
    EXPECT_EQ(Json(540.0f).ToBinary(), (Bytes{0x04, 0x1c, 0x02, 0x00, 0x00}));
}

TEST(JsonBinaryTest, NullIsWrittenAsEmptyText) {
    Json array = Json::MakeArray();
    array.Add(Json());
    // The form has no separate tag for null here: the element is a string of length zero. A null
    // therefore does not come back as null.
    EXPECT_EQ(array.ToBinary(), Concat({{0x01}, Int32(1), {0x03, 0x00}}));
}

TEST(JsonBinaryTest, LongStringsUseSeveralLengthGroups) {
    const std::string text(300, 'x');
    const Bytes bytes = Json(text).ToBinary();
    // One tag byte, two length bytes and the 300 characters. Lengths are stored seven bits at a
    // time, so anything from 128 up needs a second byte.
    ASSERT_EQ(bytes.size(), 1 + 2 + text.size());
    EXPECT_EQ(bytes[1], 0xAC);  // 300 = 0b10'0101100: low group first, with the high bit
    EXPECT_EQ(bytes[2], 0x02);
    // 0xAC gives 0x2C = 44 and 0x02 gives 2 * 128 = 256, together 300.
    EXPECT_EQ(Json::ParseBinary(bytes).value->Text(), text);
}

// The reader takes numbers under tags the writer would not pick. The double 1.0 becomes the text
// "1", which is written again as an integer, so reading and rewriting such bytes need not give the
// same bytes.
TEST(JsonBinaryTest, ReadingNumbersStoresTheirText) {
    struct Case {
        Bytes bytes;
        const char* text;
    };
    const Case cases[] = {
        {{0x04, 0x00, 0x00, 0x00, 0x80}, "-2147483648"},
        {{0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf0, 0x3f}, "1"},
        {{0x05, 0x9a, 0x99, 0x99, 0x99, 0x99, 0x99, 0xb9, 0x3f}, "0.1"},
        {{0x07, 0x00, 0x00, 0x80, 0x7f}, "Infinity"},
        {{0x06, 0x07}, "true"},  // any non-zero byte is true
        {{0x06, 0x00}, "false"},
    };
    for (const Case& c : cases) {
        const auto result = Json::ParseBinary(c.bytes);
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.value->Text(), c.text);
    }
}

TEST(JsonBinaryTest, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    // The count covers all three entries, including the repeated key. Reading sets k to 1, then j
    // to 2, then replaces the value of k with "z" without moving it behind j.
    const Bytes bytes = Concat({{0x02}, Int32(3), {0x01, 'k', 0x04}, Int32(1), {0x01, 'j', 0x04}, Int32(2),
                                {0x01, 'k', 0x03, 0x01, 'z'}});
    const auto result = Json::ParseBinary(bytes);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.value->ToText(), R"({"k":"z","j":2})");
}

TEST(JsonBinaryTest, BytesAfterTheRootAreIgnored) {
    // The root is a bool of two bytes; 0xff and 0x42 after it would be an unknown tag and data if
    // they were read.
    const auto result = Json::ParseBinary(Bytes{0x06, 0x01, 0xff, 0x42});
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.value->Text(), "true");
}

TEST(JsonBinaryTest, LargeObjectWithRepeatedKeysReadsInOrder) {
    Bytes bytes = Concat({{0x02}, Int32(2000)});
    for (int i = 0; i < 2000; ++i) {
        // Each of the 1000 keys occurs twice, the second time with a value 1000 higher.
        const std::string key = "k" + std::to_string(i % 1000);
        // One length byte is enough because the longest key, "k999", has four characters; from 128
        // characters on this would need the grouped form.
        bytes.push_back(static_cast<std::uint8_t>(key.size()));
        bytes.insert(bytes.end(), key.begin(), key.end());
        const Bytes value = Concat({{0x04}, Int32(i)});
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    const auto result = Json::ParseBinary(bytes);
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.value->Count(), 1000u);
    EXPECT_EQ(result.value->Members()[7].first, "k7");
    // k7 was read as 7 and then as 1007. The later value wins, while the index checked above shows
    // that the key kept its first place.
    EXPECT_EQ((*result.value)["k7"].AsInt(), 1007);
}

// ----------------------------------------------------------- malformed input

struct MalformedCase {
    const char* name;
    Bytes bytes;
    const char* error;  // the message starts with this
};

// Builds depth arrays of one element each, one inside the other, around a final true. The leaf
// does not count as a level: kMaxDepth arrays are accepted and one more is refused.
Bytes Nested(int depth) {
    Bytes bytes;
    for (int i = 0; i < depth; ++i) {
        const Bytes head = Concat({{0x01}, Int32(1)});
        bytes.insert(bytes.end(), head.begin(), head.end());
    }
    bytes.insert(bytes.end(), {0x06, 0x01});
    return bytes;
}

class JsonMalformedBinaryTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(JsonMalformedBinaryTest, IsRefusedWithAMessage) {
    const auto result = Json::ParseBinary(GetParam().bytes);
    EXPECT_FALSE(result);
    // rfind with position 0 can only match at the start, so this is a prefix test; the table may
    // give just the beginning of a message.
    EXPECT_EQ(result.error.rfind(GetParam().error, 0), 0u) << result.error;
}

// Counts are checked against the bytes left before any element is read. Two elements with two
// bytes left are refused for their count, since even the shortest leaf takes two bytes; with four
// bytes left the count passes and the cut-off integer fails instead. String lengths may use the
// full 32 bits: a fifth byte of 0x0f gives 0xffffffff, which is then too long for the data, while
// 0x7f there, or a sixth byte, is refused as a length.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonMalformedBinaryTest,
    testing::Values(
        MalformedCase{"Empty", {}, "Error deserializing JSON. Unexpected end of data."},
        MalformedCase{"TagZero", {0x00}, "Error deserializing JSON. Unknown tag: 0"},
        MalformedCase{"TagEight", {0x08, 0x00}, "Error deserializing JSON. Unknown tag: 8"},
        MalformedCase{"TagInsideArray", Concat({{0x01}, Int32(1), {0xff, 0x00}}),
                      "Error deserializing JSON. Unknown tag: 255"},
        MalformedCase{"TruncatedInt", {0x04, 0x01, 0x02}, "Error deserializing JSON. Unexpected end"},
        MalformedCase{"TruncatedDouble", {0x05, 1, 2, 3, 4, 5, 6, 7}, "Error deserializing JSON. Unexpected end"},
        MalformedCase{"TruncatedFloat", {0x07, 1, 2, 3}, "Error deserializing JSON. Unexpected end"},
        MalformedCase{"TruncatedBool", {0x06}, "Error deserializing JSON. Unexpected end"},
        MalformedCase{"TruncatedCount", {0x01, 0x01, 0x00}, "Error deserializing JSON. Unexpected end"},
        MalformedCase{"MissingElement", Concat({{0x01}, Int32(2), {0x06, 0x01}}),
                      "Error deserializing JSON. Count exceeds"},
        MalformedCase{"TruncatedElements", Concat({{0x01}, Int32(2), {0x06, 0x01, 0x04, 0x00}}),
                      "Error deserializing JSON. Unexpected end"},
        MalformedCase{"MissingValue", Concat({{0x02}, Int32(1), {0x01, 'a', 0x00}}),
                      "Error deserializing JSON. Unknown tag: 0"},
        MalformedCase{"TruncatedKey", Concat({{0x02}, Int32(1), {0x05, 'a', 'b'}}),
                      "Error deserializing JSON. String exceeds"},
        MalformedCase{"StringPastTheEnd", {0x03, 0x05, 'a', 'b'}, "Error deserializing JSON. String exceeds"},
        MalformedCase{"HugeArrayCount", Concat({{0x01}, Int32(0x7fffffff), Bytes(10, 0x06)}),
                      "Error deserializing JSON. Count exceeds"},
        MalformedCase{"HugeObjectCount", Concat({{0x02}, Int32(1 << 30), Bytes(10, 0x01)}),
                      "Error deserializing JSON. Count exceeds"},
        MalformedCase{"NegativeCount", Concat({{0x01}, Int32(-1)}), "Error deserializing JSON. Negative count: -1"},
        MalformedCase{"MostNegativeCount", Concat({{0x02}, Int32(-2147483647 - 1)}),
                      "Error deserializing JSON. Negative count"},
        MalformedCase{"VarintOfSixBytes", {0x03, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00},
                      "Error deserializing JSON. String length too long."},
        MalformedCase{"VarintOverflow", {0x03, 0xff, 0xff, 0xff, 0xff, 0x7f},
                      "Error deserializing JSON. String length too long."},
        MalformedCase{"VarintTruncated", {0x03, 0x80}, "Error deserializing JSON. Unexpected end"},
        MalformedCase{"HugeStringLength", {0x03, 0xff, 0xff, 0xff, 0xff, 0x0f, 'a'},
                      "Error deserializing JSON. String exceeds"},
        MalformedCase{"TooDeep", Nested(Json::kMaxDepth + 1), "Error deserializing JSON. Nesting too deep."}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(JsonBinaryTest, DeepestAllowedNestingReads) {
    const auto result = Json::ParseBinary(Nested(Json::kMaxDepth));
    ASSERT_TRUE(result) << result.error;
}

TEST(JsonBinaryTest, EveryTruncationOfAValidTreeIsRefused) {
    const auto tree = Json::ParseText(R"({"deck":[{"id":3,"w":0.25},"name",true,1.5e300],"n":-4})");
    ASSERT_TRUE(tree);
    const Bytes bytes = tree.value->ToBinary();
    // Tries every proper prefix, from no bytes to one short of the whole. The tree mixes an
    // object, an array, strings and several number tags, so the cuts fall inside each of these.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(Json::ParseBinary(std::span(bytes.data(), size))) << "accepted " << size << " bytes";
    }
}

// ------------------------------------------------------------ round trips

// A tree of every kind of node, nested a few levels, built from the seed.
Json RandomTree(Engine::Random& random, int depth) {
    static const char* const kLeaves[] = {"0",     "-12",   "540",  "0540", "2147483648", "0.5", "1.0",
                                          "1E+20", "1e5",   "0.1",  "NaN",  "-Infinity",  "true",
                                          "false", "True",  "",     "name", "a \"quoted\"\n line",
                                          "3.14159265358979", "\xC3\xA9t\xC3\xA9"};
    // Below the third level only leaves are made, which bounds the recursion. No null is
    // generated, because it would come back from the binary form as empty text and compare
    // unequal.
    const int choice = depth > 2 ? 0 : random.Range(0, 4);
    if (choice == 0) {
        const int pick = random.Range(0, 23);
        // The 20 is the number of entries in kLeaves; adding a leaf means raising it together with
        // the range and the picks below.
        if (pick < 20) return Json(kLeaves[pick]);
        if (pick == 20) return Json(random.Range(-100000, 100000));
        if (pick == 21) return Json(static_cast<float>(random.Unit() * 1000));
        return Json(random.Unit() * 1e-3);
    }
    Json node = choice == 1 ? Json::MakeArray() : Json::MakeObject();
    // One of the choices allows much larger objects than the others, so objects of quite different
    // sizes are generated.
    const int count = random.Range(0, choice == 3 ? 40 : 6);
    for (int i = 0; i < count; ++i) {
        if (node.IsArray()) {
            node.Add(RandomTree(random, depth + 1));
        } else {
            // Keys come from a small set and can repeat, so an object may end up with fewer
            // members than count.
            node.Set("k" + std::to_string(random.Range(0, 30)), RandomTree(random, depth + 1));
        }
    }
    return node;
}

TEST(JsonRoundTripTest, GeneratedTreesSurviveBothForms) {
    // The fixed seed lets a failing tree be generated again.
    Engine::Random random(20240601);
    for (int i = 0; i < 200; ++i) {
        const Json tree = RandomTree(random, 0);

        const Bytes bytes = tree.ToBinary();
        const auto fromBinary = Json::ParseBinary(bytes);
        ASSERT_TRUE(fromBinary) << fromBinary.error;
        EXPECT_EQ(*fromBinary.value, tree) << tree.ToText();
        // Writing the parsed tree must give identical bytes, so the choice of tag may depend only
        // on the stored text and not on how the leaf was first made.
        EXPECT_EQ(fromBinary.value->ToBinary(), bytes);

        const std::string text = tree.ToText();
        const auto fromText = Json::ParseText(text);
        ASSERT_TRUE(fromText) << fromText.error;
        // Equality looks at a leaf's text alone, so a string such as "540" may be written without
        // quotes and still compare equal.
        EXPECT_EQ(*fromText.value, tree) << text;
        EXPECT_EQ(fromText.value->ToText(), text);
    }
}

}  // namespace
