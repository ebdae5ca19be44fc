#pragma once
// How wide text is and how tall its lines are, for wrapping and preferred
// sizes. The SDL front end installs metrics from the real fonts; without
// one (headless) a simple deterministic fallback serves: every code point is
// half the font size wide and a line is 1.2 font sizes tall.

#include <string>
#include <string_view>

namespace Engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // The distance between two lines' baselines.
    virtual float LineHeight(const std::string& font, float size) = 0;
    // The advance width of a run of UTF-8 text on one line.
    virtual float TextWidth(const std::string& font, float size, std::string_view text) = 0;

    // The installed metrics, else the fallback.
    static FontMetrics& Current();
    // The caller keeps the metrics alive while installed; nullptr restores the fallback.
    static void Install(FontMetrics* metrics);
};

class FallbackFontMetrics : public FontMetrics {
public:
    float LineHeight(const std::string& font, float size) override;
    float TextWidth(const std::string& font, float size, std::string_view text) override;
};

}  // namespace Engine
