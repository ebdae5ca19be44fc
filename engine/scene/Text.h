#pragma once
// A text drawn in the rect: font, size, colour, alignment, wrapping at the
// rect's width, and colour tags.
//
// Colour tags (with richText on): "<color=#RRGGBB>...</color>" or
// "#RRGGBBAA"; tags nest. A tagged run takes the tag's red, green and blue,
// and the tag's alpha times the text colour's alpha, so fading the text
// fades its tagged runs too. Anything else in angle brackets is plain text,
// and so is a malformed tag.
//
// Layout breaks lines at '\n' and, when wrapping, before a word that would
// pass the width (a single word wider than the width stays whole on its
// line). Widths and line heights come from FontMetrics::Current().

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Alignment.h"
#include "engine/scene/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    struct Run {
        std::string text;
        Color color;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
    };

    std::string text;
    std::string font;  // resource path of the font
    float fontSize = 24;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;  // multiplies the font's line height

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
    void Read(TemplateFields& fields);

    // The text cut into runs of one colour, tags removed.
    std::vector<Run> GetRuns() const;
    // The lines for a given width (no wrapping when width <= 0 or wrap is off).
    std::vector<Line> Layout(float width) const;
    float GetLineHeight() const;
    // The height of the lines laid out at the rect's width.
    float GetPreferredHeight() const;
    // The width of the widest line without wrapping.
    float GetPreferredWidth() const;
};

}  // namespace Engine
