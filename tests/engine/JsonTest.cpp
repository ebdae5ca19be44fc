/*
 * Covers the Json value in memory and its text form. The tree tests fix member order, replacement,
 * copying and what reads and writes do on missing or unsuitable nodes. The leaf tests rest on a
 * leaf holding only text, which the As reads convert on demand. The text tests parse, write
 * compactly and parse again, then check what is refused and how the error is worded.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Engine::Json;

// A failed parse is recorded as a test failure and yields a null node, so the calling test goes on
// without touching a missing value.
Json Parse(std::string_view text) {
    auto result = Json::ParseText(text);
    EXPECT_TRUE(result) << text << ": " << result.error;
    return result ? *result.value : Json();
}

TEST(JsonTreeTest, ObjectsKeepFirstSetOrderAndReplaceInPlace) {
    Json node;
    node.Set("b", 1);
    node.Set("a", 2);
    node.Set("c", 3);
    // Setting an existing key replaces the value in its place: a stays between b and c, and the
    // count stays 3.
    node.Set("a", "again");
    ASSERT_EQ(node.Count(), 3u);
    EXPECT_EQ(node.Members()[0].first, "b");
    EXPECT_EQ(node.Members()[1].first, "a");
    EXPECT_EQ(node.Members()[1].second.Text(), "again");
    EXPECT_EQ(node.ToText(), R"({"b":1,"a":"again","c":3})");

    EXPECT_TRUE(node.Remove("b"));
    // The second removal finds nothing and says so by returning false.
    EXPECT_FALSE(node.Remove("b"));
    EXPECT_EQ(node.ToText(), R"({"a":"again","c":3})");
}

TEST(JsonTreeTest, MissingReadsAreNeutral) {
    Json node;
    node.Set("n", 5);
    // Set returns the stored node, so Add fills the list inside the tree and not a temporary.
    node.Set("list", Json::MakeArray()).Add(1);

    EXPECT_TRUE(node["absent"].IsNull());
    // Reads can be chained through missing nodes, since a missing member reads as null and a
    // null's members are null too.
    EXPECT_EQ(node["absent"]["deeper"].AsInt(), 0);
    EXPECT_EQ(node["absent"].Text(), "");
    EXPECT_FALSE(node["absent"].AsBool());
    EXPECT_TRUE(node["list"][1].IsNull());
    // A negative index counts as missing; it does not count from the end.
    EXPECT_TRUE(node["list"][-1].IsNull());
    EXPECT_TRUE(node["n"][0].IsNull());
    EXPECT_TRUE(node["n"]["key"].IsNull());
    EXPECT_EQ(node["list"].AsInt(), 0);
    EXPECT_EQ(node.Text(), "");
    EXPECT_EQ(node["n"].Count(), 0u);
    EXPECT_FALSE(node["n"].Has("n"));
    EXPECT_FALSE(node.RemoveAt(0));
}

TEST(JsonTreeTest, WritesToTheWrongKindChangeNothing) {
    Json leaf(7);
    // Even a refused write must return something assignable. The assignment lands in a throwaway
    // node and the leaf keeps its 7.
    leaf.Set("a", 1) = Json(2);
    leaf.Add(3);
    leaf.At("b") = Json(4);
    EXPECT_EQ(leaf.ToText(), "7");

    Json array = Json::MakeArray();
    array.Add(1);
    array.Set("a", 1);
    array.AtIndex(5) = Json(9);
    EXPECT_EQ(array.ToText(), "[1]");
    // What the throwaway node got is not seen by the next caller.
    EXPECT_TRUE(array.AtIndex(5).IsNull());
}

TEST(JsonTreeTest, NullTurnsIntoWhatIsAskedOfIt) {
    Json object;
    // At on a null node makes it an object and creates the member, so two calls build both levels.
    object.At("x").At("y") = Json(true);
    EXPECT_EQ(object.ToText(), R"({"x":{"y":true}})");

    Json array;
    array.Add("first");
    // AtIndex only reaches elements that exist; an index past the end does not lengthen the array,
    // as the test above shows.
    array.AtIndex(0) = Json("changed");
    EXPECT_EQ(array.ToText(), R"(["changed"])");
    EXPECT_TRUE(array.RemoveAt(0));
    EXPECT_EQ(array.ToText(), "[]");
}

TEST(JsonTreeTest, LargeObjectsFindEveryKeyAfterChanges) {
    Json node;
    for (int i = 0; i < 1000; ++i) node.Set("key" + std::to_string(i), i);
    // Removes key0, key3 and so on up to key999. Lookups must still find the remaining keys after
    // the members behind each removed one have moved up.
    for (int i = 0; i < 1000; i += 3) ASSERT_TRUE(node.Remove("key" + std::to_string(i)));
    // 500 is not a multiple of 3, so this key is still there and is replaced, not added again.
    node.Set("key500", "replaced");
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) {
            EXPECT_FALSE(node.Has(key)) << key;
        } else if (i == 500) {
            EXPECT_EQ(node[key].Text(), "replaced");
        } else {
            EXPECT_EQ(node[key].AsInt(), i) << key;
        }
    }
    // key0 was removed, which makes key1 the first member.
    EXPECT_EQ(node.Members().front().first, "key1");

    // The copy must look up its own members: a change to its key1 leaves the source at 1, and a
    // key near the end is still found in the copy.
    Json copy = node;
    copy.Set("key1", 0);
    EXPECT_EQ(copy["key1"].AsInt(), 0);
    EXPECT_EQ(node["key1"].AsInt(), 1);
    EXPECT_EQ(copy["key998"].AsInt(), 998);
}

TEST(JsonTreeTest, CopiesAreIndependentValues) {
    Json original;
    original.Set("inner", Json::MakeObject()).Set("v", 1);
    Json copy = original;
    // Changes a nested node, which would show in the original if copies shared their children.
    copy.At("inner").Set("v", 2);
    EXPECT_EQ(original["inner"]["v"].AsInt(), 1);
    EXPECT_NE(original, copy);
}

TEST(JsonTreeTest, EqualityIsStructuralAndOrdered) {
    EXPECT_EQ(Parse(R"({"a":[1,"x"],"b":null})"), Parse(R"({ "a" : [ 1 , "x" ] , "b" : null })"));
    // The same members in another order are not equal, unlike the usual reading of JSON objects as
    // unordered.
    EXPECT_NE(Parse(R"({"a":1,"b":2})"), Parse(R"({"b":2,"a":1})"));
    EXPECT_NE(Parse("[1]"), Parse("[1,1]"));
    EXPECT_NE(Parse("null"), Parse(R"("")"));
    EXPECT_NE(Parse("[]"), Parse("{}"));
    EXPECT_EQ(Parse("1"), Parse(R"("1")"));  // a leaf only has its text
}

TEST(JsonLeafTest, ValuesAreHeldAsText) {
    EXPECT_EQ(Json(540).Text(), "540");
    EXPECT_EQ(Json(std::int64_t{-9000000000}).Text(), "-9000000000");
    EXPECT_EQ(Json(0.1f).Text(), "0.1");
    // A float is written with up to 7 significant digits and a double with up to 15, so 1/3 has a
    // different text for each.
    EXPECT_EQ(Json(1.0f / 3.0f).Text(), "0.3333333");
    EXPECT_EQ(Json(1.0 / 3.0).Text(), "0.333333333333333");
    EXPECT_EQ(Json(1e20).Text(), "1E+20");
    EXPECT_EQ(Json(true).Text(), "true");
    EXPECT_EQ(Json(false).Text(), "false");
    EXPECT_EQ(Json(std::string("text")).Text(), "text");
    EXPECT_EQ(Json(std::string_view("view")).Text(), "view");
    // The cast selects the character pointer constructor; a null pointer there gives empty text.
    EXPECT_EQ(Json(static_cast<const char*>(nullptr)).Text(), "");
}

struct ReadCase {
    const char* text;
    int asInt;
    std::int64_t asInt64;
    double asDouble;
    bool asBool;
};

class JsonReadTest : public testing::TestWithParam<ReadCase> {};

// One text is read through every conversion. Each read starts from the stored text, so the results
// do not depend on the order of the calls.
TEST_P(JsonReadTest, ReadsConvertTheText) {
    const ReadCase& c = GetParam();
    const Json leaf(c.text);
    EXPECT_EQ(leaf.AsInt(), c.asInt);
    EXPECT_EQ(leaf.AsInt64(), c.asInt64);
    EXPECT_DOUBLE_EQ(leaf.AsDouble(), c.asDouble);
    EXPECT_FLOAT_EQ(leaf.AsFloat(), static_cast<float>(c.asDouble));
    EXPECT_EQ(leaf.AsBool(), c.asBool);
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Fractions are cut towards zero: "2.5" gives 2 and "-2.9" gives -2. Values out of range stop at
// the limit of the type, so "9000000000" is kIntMax as an int but exact as an int64. Text that is
// not wholly a number, such as " 5" or "5x", reads as 0. As a bool, a non-zero number or "true" in
// any case is true, although "true" as a number is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadTest,
    testing::Values(ReadCase{"42", 42, 42, 42, true}, ReadCase{"-7", -7, -7, -7, true},
                    ReadCase{"0", 0, 0, 0, false}, ReadCase{"2.5", 2, 2, 2.5, true},
                    ReadCase{"-2.9", -2, -2, -2.9, true}, ReadCase{"1E+3", 1000, 1000, 1000, true},
                    ReadCase{"9000000000", kIntMax, 9000000000, 9e9, true},
                    ReadCase{"-9000000000", kIntMin, -9000000000, -9e9, true},
                    ReadCase{"1E+30", kIntMax, std::numeric_limits<std::int64_t>::max(), 1e30, true},
                    ReadCase{"true", 0, 0, 0, true}, ReadCase{"TRUE", 0, 0, 0, true},
                    ReadCase{"False", 0, 0, 0, false}, ReadCase{"", 0, 0, 0, false},
                    ReadCase{"abc", 0, 0, 0, false}, ReadCase{" 5", 0, 0, 0, false},
                    ReadCase{"5x", 0, 0, 0, false}));

TEST(JsonLeafTest, NotANumberReadsAsZeroAndFalse) {
    const Json nan("NaN");
    EXPECT_EQ(nan.AsInt(), 0);
    EXPECT_EQ(nan.AsInt64(), 0);
    EXPECT_FALSE(nan.AsBool());
    // Infinity is clamped like any other value that is too large, while NaN has no nearest limit
    // and gives 0.
    EXPECT_EQ(Json("Infinity").AsInt(), kIntMax);
    EXPECT_EQ(Json("-Infinity").AsInt(), kIntMin);
}

// ------------------------------------------------------------------ text form

struct TextCase {
    const char* input;
    const char* written;  // compact form of the parsed tree
};

class JsonTextRoundTripTest : public testing::TestWithParam<TextCase> {};

// The second check parses the written text again, so dropping quotes or spaces must not change the
// tree.
TEST_P(JsonTextRoundTripTest, ParsesAndWritesCompactly) {
    const Json tree = Parse(GetParam().input);
    EXPECT_EQ(tree.ToText(), GetParam().written);
    EXPECT_EQ(Parse(tree.ToText()), tree);
}

// Quotes are dropped only where the bare text is valid JSON with the same leaf text: "1.0" and
// "true" lose them, while "0540", "True" and "NaN" would be malformed without them. "null" keeps
// its quotes because bare null is a null node and not a leaf. Number spellings such as 1.50 are
// written as they came.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonTextRoundTripTest,
    testing::Values(TextCase{"null", "null"}, TextCase{" true ", "true"}, TextCase{"false", "false"},
                    TextCase{"1.50", "1.50"}, TextCase{"-0", "-0"}, TextCase{"1e5", "1e5"},
                    TextCase{"2E-3", "2E-3"}, TextCase{R"("1.0")", "1.0"}, TextCase{R"("true")", "true"},
                    TextCase{R"("True")", R"("True")"}, TextCase{R"("null")", R"("null")"},
                    TextCase{R"("0540")", R"("0540")"}, TextCase{R"("NaN")", R"("NaN")"},
                    TextCase{"[ ]", "[]"}, TextCase{"{ }", "{}"},
                    TextCase{"\t[1, [2, {\"a\" :\n\"b\"}], null]\r\n", R"([1,[2,{"a":"b"}],null])"},
                    TextCase{R"({"k":1,"j":2,"k":3})", R"({"k":3,"j":2})"}));

TEST(JsonTextTest, EscapesAreReadAndWritten) {
    const Json tree = Parse(R"("q\" b\\ s\/ \b\f\n\r\t \u0041\u00e9\u20AC\ud83d\ude00 \u0001")");
    EXPECT_EQ(tree.Text(), "q\" b\\ s/ \b\f\n\r\t A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 \x01");
    EXPECT_EQ(tree.ToText(), "\"q\\\" b\\\\ s/ \\b\\f\\n\\r\\t A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 \\u0001\"");

    // The explicit length keeps the NUL and the b; a plain character pointer would end at the a.
    const Json withNul(std::string("a\0b", 3));
    EXPECT_EQ(withNul.ToText(), R"("a\u0000b")");
    EXPECT_EQ(Parse(withNul.ToText()), withNul);

    Json keyed;
    keyed.Set("new\nline", 1);
    EXPECT_EQ(keyed.ToText(), R"({"new\nline":1})");
}

TEST(JsonTextTest, MalformedTextIsAnError) {
    // Covers less obvious refusals: leading zeros, a raw tab inside a string, and surrogates that
    // are alone or wrongly paired. Text after the root, as in "1 2" or "[]]", is an error here,
    // whereas the binary form ignores trailing bytes.
    const char* const cases[] = {
        "",           "   ",          "nul",         "tru",        "True",         "01",
        "1.",         ".5",           "+1",          "1e",         "-",            "[1,]",
        "[1 2]",      "{\"a\" 1}",    "{\"a\":}",    "{a:1}",      "{\"a\":1,}",   "[",
        "{",          "\"open",       "\"bad\\x\"",  "\"\\u12\"",  "\"\\u12G4\"",  "\"\\ud800\"",
        "\"\\ud800x\"", "\"\\ud800\\u0041\"", "\"\\udc00\"", "\"tab\there\"", "1 2",     "[]]",
        "NaN",        "\"\\",
    };
    for (const char* text : cases) {
        const auto result = Json::ParseText(text);
        EXPECT_FALSE(result) << "accepted: " << text;
        EXPECT_NE(result.error, "") << text;
    }
}

TEST(JsonTextTest, NestingIsBounded) {
    // nested(3) gives "[[[]]]", which is well formed, so only the depth decides whether it is
    // accepted.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::ParseText(nested(Json::kMaxDepth)));
    EXPECT_FALSE(Json::ParseText(nested(Json::kMaxDepth + 1)));
    // Input this deep must come back as an ordinary error and not exhaust the stack.
    EXPECT_FALSE(Json::ParseText(std::string(100000, '[')));
    EXPECT_FALSE(Json::ParseText(std::string(100000, '{')));
    std::string objects;
    // The <= makes kMaxDepth + 1 levels, matching the closing braces added below, so depth is the
    // only thing wrong with the text.
    for (int i = 0; i <= Json::kMaxDepth; ++i) objects += "{\"a\":";
    EXPECT_FALSE(Json::ParseText(objects + "1" + std::string(Json::kMaxDepth + 1, '}')));
}

TEST(JsonTextTest, ErrorsSayWhere) {
    const auto result = Json::ParseText("[1,x]");
    // Offsets count from zero: '[' is 0, '1' is 1, ',' is 2 and the x is 3.
    EXPECT_EQ(result.error, "Error parsing JSON at offset 3: unexpected character.");
}

}  // namespace
