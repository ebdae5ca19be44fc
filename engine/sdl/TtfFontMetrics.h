#pragma once
// Font metrics from the real fonts, through SDL_ttf, for text layout.
//
// Widths and line heights are measured once at a reference size and scaled
// linearly, so a layout does not depend on the size the text is drawn at
// (the window's scale). Measured widths are remembered per font and text.
// Without any font it answers like the headless fallback.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/FontMetrics.h"

namespace Engine::Sdl {

class FontCache;

class TtfFontMetrics : public FontMetrics {
public:
    static constexpr int kReferenceSize = 64;

    explicit TtfFontMetrics(FontCache& fonts) : fonts_(&fonts) {}

    float LineHeight(const std::string& font, float size) override;
    float TextWidth(const std::string& font, float size, std::string_view text) override;

private:
    static constexpr std::size_t kMaxRemembered = 20000;

    FontCache* fonts_;
    FallbackFontMetrics fallback_;
    std::unordered_map<std::string, float> widths_;  // font + '\n' + text: width at the reference size
};

}  // namespace Engine::Sdl
