/*
 * Checks how a Text splits its content into coloured runs and breaks it into lines. The run tests
 * use a detached object and compare a compact description of each run. The layout tests place a
 * label of known width on the canvas and rely on the fallback metrics, so widths and heights can
 * be worked out by counting characters. One test installs its own metrics to show that the layout
 * follows them.
 */
#include "engine/scene/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/FontMetrics.h"
#include "support/SceneFixture.h"

namespace {

using Engine::Color;
using Engine::Text;

// Runs as "text@r" with the red channel as a digit, for compact expectations.
std::vector<std::string> Describe(const std::vector<Text::Run>& runs) {
    std::vector<std::string> out;
    // Adding 0.5 before the cast rounds to the nearest digit: 1 gives 9, 0 gives 0 and 0.5 gives
    // 5. Green and blue are not shown, so the cases differ in red.
    for (const auto& run : runs) out.push_back(run.text + "@" + std::to_string(static_cast<int>(run.color.r * 9 + 0.5f)));
    return out;
}

struct RunCase {
    const char* name;
    const char* text;
    std::vector<std::string> runs;
};

class ColourTagTest : public testing::TestWithParam<RunCase> {};

TEST_P(ColourTagTest, SplitsTheTextIntoColouredRuns) {
    auto object = Engine::SceneObject::CreateDetached("Label");
    Text& text = object->AddComponent<Text>();
    // Black is the base colour, so untagged text reads "@0" and stands out from runs tagged with
    // full red.
    text.color = {0, 0, 0, 1};
    text.text = GetParam().text;
    EXPECT_EQ(Describe(text.GetRuns()), GetParam().runs);
}

// A closing tag goes back to the enclosing colour, as the second "r@9" in Nested shows. Tags that
// are malformed, unmatched or of another kind stay in the text and do not split the run.
INSTANTIATE_TEST_SUITE_P(
    Table, ColourTagTest,
    testing::Values(RunCase{"Plain", "plain", {"plain@0"}},
                    RunCase{"Tagged", "a <color=#FF0000>red</color> b", {"a @0", "red@9", " b@0"}},
                    RunCase{"Nested", "<color=#FF0000>r<color=#000000>k</color>r</color>", {"r@9", "k@0", "r@9"}},
                    RunCase{"UnclosedRunsToTheEnd", "<color=#FFFFFF>rest", {"rest@9"}},
                    RunCase{"MalformedStaysText", "<color=red>x</color>", {"<color=red>x</color>@0"}},
                    RunCase{"StrayCloseStaysText", "a</color>", {"a</color>@0"}},
                    RunCase{"OtherTagsStayText", "<b>bold</b>", {"<b>bold</b>@0"}},
                    RunCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextTagAlphaTest, ATaggedRunFadesWithTheText) {
    auto object = Engine::SceneObject::CreateDetached("Label");
    Text& text = object->AddComponent<Text>();
    text.color = {1, 1, 1, 0.5f};
    text.text = "<color=#00FF0080>x</color>";
    const auto runs = text.GetRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The tag's alpha multiplies the text's own: 0x80 is 128 / 255, about 0.502, and times 0.5
    // that gives about 0.251.
    EXPECT_NEAR(runs[0].color.a, 0.25f, 0.01f);
    // With rich text off the tag is ordinary text and appears in the run.
    text.richText = false;
    EXPECT_EQ(text.GetRuns()[0].text, "<color=#00FF0080>x</color>");
}

class TextLayoutTest : public TestSupport::SceneFixture {
protected:
    // Fallback metrics: at size 10 a character is 5 wide and a line 12 tall.
    Text& MakeText(const std::string& content, float width) {
        Engine::SceneObject& object = AddRect(canvas, "Label", {0, 0}, {width, 100});
        Text& text = object.AddComponent<Text>();
        text.fontSize = 10;
        text.text = content;
        return text;
    }
    // Joins the runs of a line, so the expected lines can ignore where the colour changes.
    static std::vector<std::string> Lines(const std::vector<Text::Line>& lines) {
        std::vector<std::string> out;
        for (const auto& line : lines) {
            std::string joined;
            for (const auto& run : line.runs) joined += run.text;
            out.push_back(joined);
        }
        return out;
    }
};

TEST_F(TextLayoutTest, WrapsBeforeAWordThatWouldPassTheWidth) {
    Text& text = MakeText("one two three\nfour  five", 50);  // ten characters a line
    const auto lines = text.Layout(50);
    // "one two three" needs 13 * 5 = 65 and breaks, while "four  five" needs exactly 50 and stays,
    // so a line may fill the width. The space at the break is dropped, the double space inside a
    // line is kept.
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"one two", "three", "four  five"}));
    EXPECT_FLOAT_EQ(lines[0].width, 35);
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 36);
    EXPECT_FLOAT_EQ(text.GetPreferredWidth(), 65);  // "one two three"
    text.wrap = false;
    // Without wrapping just the written newline breaks the text: two lines of 12 give 24, and a
    // spacing of 1.5 raises that to 36.
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 24);
    text.lineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 36);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineStaysWholeAndColoursSurviveWrapping) {
    Text& text = MakeText("tiny <color=#FF0000>enormousword</color> end", 40);
    const auto lines = text.Layout(40);
    // "enormousword" needs 12 * 5 = 60, more than the 40 available, so it gets a line to itself
    // instead of being cut.
    ASSERT_EQ(Lines(lines), (std::vector<std::string>{"tiny", "enormousword", "end"}));
    EXPECT_EQ(lines[1].runs[0].color, (Color{1, 0, 0, 1}));
    // A width of zero turns wrapping off instead of putting each word on its own line.
    EXPECT_TRUE(text.Layout(0).size() == 1u);
    EXPECT_FLOAT_EQ(MakeText("", 40).GetPreferredHeight(), 0);
}

// Metrics of a font twice as wide as the fallback.
class WideMetrics : public Engine::FontMetrics {
public:
    float LineHeight(const std::string&, float size) override { return size * 2; }
    float TextWidth(const std::string&, float size, std::string_view text) override {
        return static_cast<float>(text.size()) * size;
    }
};

TEST_F(TextLayoutTest, InstalledMetricsDecideTheLayout) {
    WideMetrics wide;
    // The metrics are installed by pointer and shared by all texts, so they must be removed before
    // wide goes out of scope.
    Engine::FontMetrics::Install(&wide);
    Text& text = MakeText("one two", 50);
    // A character is now 10 wide, so "one two" needs 70 and wraps at 50.
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 40);  // two lines of 20
    Engine::FontMetrics::Install(nullptr);
    // The same Text is measured afresh with the fallback: 35 fits into 50, which leaves one line
    // of 12.
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 12);
}

}  // namespace
