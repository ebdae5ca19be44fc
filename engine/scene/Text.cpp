/*
 * Cuts a string into coloured runs and arranges them into measured lines. GetRuns resolves the
 * colour tags, Layout splits those runs into words and spaces and fills lines through LineBuilder,
 * and the preferred sizes are derived from Layout's result. Nothing is cached, so each call parses
 * and measures again and always reflects the current fields and font metrics.
 */
#include "engine/scene/Text.h"

#include <algorithm>

#include "engine/scene/FontMetrics.h"
#include "engine/scene/HexColor.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

// Neighbours of equal colour are merged and empty text adds nothing, so an empty run list means
// that nothing has been placed yet; Layout's wrap test relies on this.
void Append(std::vector<Text::Run>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), color});
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// A line being filled: its runs, its width, and spaces held back until a
// word follows them (so a line never ends in spaces it wrapped at).
struct LineBuilder {
    std::vector<Text::Line>& lines;
    Text::Line line;
    std::string spaces;
    Color spacesColor;

    // The held spaces go in ahead of the word. spacesWidth must match what is held at this moment,
    // which means 0 right after a Break.
    void AddWord(std::string_view word, float wordWidth, float spacesWidth, Color color) {
        if (!spaces.empty()) Append(line.runs, spaces, spacesColor);
        Append(line.runs, word, color);
        line.width += spacesWidth + wordWidth;
        spaces.clear();
    }
    // Also used for '\n', so spaces before a newline are dropped and not counted in the line's
    // width.
    void Break() {
        lines.push_back(std::move(line));
        line = {};
        spaces.clear();
    }
};

}  // namespace

void Text::Read(TemplateFields& fields) {
    ReadGraphic(fields);
    fields.Read("text", text);
    fields.Read("font", font);
    fields.Read("fontSize", fontSize);
    ReadAlignment(fields, "alignment", alignment);
    fields.Read("wrap", wrap);
    fields.Read("richText", richText);
    fields.Read("lineSpacing", lineSpacing);
}

// Open tags form a stack of colours whose top applies to the text being scanned; plainStart marks
// the start of text not yet emitted. "a<color=#FF0000>b</color>c" gives "a" in the text colour,
// "b" in red and "c" in the text colour again. A tag left open lasts to the end of the text.
std::vector<Text::Run> Text::GetRuns() const {
    std::vector<Run> runs;
    if (!richText) {
        Append(runs, text, color);
        return runs;
    }
    std::vector<Color> tags;
    const auto current = [&] { return tags.empty() ? color : tags.back(); };
    const std::string_view all = text;
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < all.size()) {
        if (all[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = all.substr(i);
        std::size_t tagLength = 0;
        // With no tag open, a closing tag is kept as plain text, which also keeps pop_back off an
        // empty stack.
        if (rest.starts_with(kCloseTag) && !tags.empty()) {
            tagLength = kCloseTag.size();
        } else if (rest.starts_with(kOpenTag)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (auto tagColor = ParseHexColor(rest.substr(kOpenTag.size(), end - kOpenTag.size()))) {
                    // Scaled by the component's alpha, not by that of an enclosing tag: a tag
                    // alpha of 0.5 in a text of alpha 0.5 gives 0.25 at any nesting depth.
                    tagColor->a *= color.a;
                    tagLength = end + 1;
                    Append(runs, all.substr(plainStart, i - plainStart), current());
                    tags.push_back(*tagColor);
                    i += tagLength;
                    plainStart = i;
                    continue;
                }
            }
        }
        // Only the '<' is stepped over, so a real tag right behind it is still found, as in
        // "<<color=#FF0000>".
        if (tagLength == 0) {
            ++i;
            continue;
        }
        // Only a closing tag gets here. The text before it must be emitted before the pop, or it
        // would take the outer colour.
        Append(runs, all.substr(plainStart, i - plainStart), current());
        tags.pop_back();
        i += tagLength;
        plainStart = i;
    }
    Append(runs, all.substr(plainStart), current());
    return runs;
}

// Empty text has no lines, while any other text has at least one; a lone "\n" gives two empty
// ones.
std::vector<Text::Line> Text::Layout(float width) const {
    std::vector<Line> lines;
    if (text.empty()) return lines;
    FontMetrics& metrics = FontMetrics::Current();
    const bool wrapping = wrap && width > 0;
    LineBuilder builder{lines, {}, {}, {}};
    for (const Run& run : GetRuns()) {
        const std::string_view all = run.text;
        std::size_t i = 0;
        while (i < all.size()) {
            if (all[i] == '\n') {
                builder.Break();
                ++i;
            } else if (IsSpace(all[i])) {
                const std::size_t end = std::find_if_not(all.begin() + i, all.end(), IsSpace) - all.begin();
                // Spaces that continue across runs keep the colour of the run they began in.
                if (builder.spaces.empty()) builder.spacesColor = run.color;
                builder.spaces += all.substr(i, end - i);
                i = end;
            } else {
                const std::size_t end =
                    std::find_if(all.begin() + i, all.end(), [](char c) { return c == '\n' || IsSpace(c); }) -
                    all.begin();
                const std::string_view word = all.substr(i, end - i);
                const float wordWidth = metrics.TextWidth(font, fontSize, word);
                float spacesWidth = metrics.TextWidth(font, fontSize, builder.spaces);
                // At width 100, a line of 60 with spaces of 5 and a word of 40 would reach 105, so
                // the line closes at 60 and the word starts the next. Requiring runs on the line
                // stops an overlong word from leaving an empty line before it.
                if (wrapping && !builder.line.runs.empty() &&
                    builder.line.width + spacesWidth + wordWidth > width) {
                    builder.Break();
                    // Break has discarded the held spaces, so their measured width must not count
                    // on the new line.
                    spacesWidth = 0;
                }
                builder.AddWord(word, wordWidth, spacesWidth, run.color);
                i = end;
            }
        }
    }
    // Spaces at the end of the text stay when nothing wrapped them away.
    if (!builder.spaces.empty()) {
        builder.line.width += metrics.TextWidth(font, fontSize, builder.spaces);
        Append(builder.line.runs, builder.spaces, builder.spacesColor);
    }
    lines.push_back(std::move(builder.line));
    return lines;
}

float Text::GetLineHeight() const { return FontMetrics::Current().LineHeight(font, fontSize) * lineSpacing; }

// With wrap off, the 0 passed to Layout means no width limit. Three lines at a font line height of
// 20 and a lineSpacing of 1.5 give 3 * 30 = 90.
float Text::GetPreferredHeight() const {
    const float width = wrap ? GetTransform().GetRect().width : 0;
    return static_cast<float>(Layout(width).size()) * GetLineHeight();
}

// Only '\n' breaks lines here, so the result does not depend on the rect's current width.
float Text::GetPreferredWidth() const {
    float widest = 0;
    for (const Line& line : Layout(0)) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace Engine
