/*
 * Measures text with the font at the reference size and scales by size / kReferenceSize: a text
 * 100 wide at 64 is 50 wide at 32.
 */
#include "engine/sdl/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include "engine/sdl/FontCache.h"

namespace Engine::Sdl {

float TtfFontMetrics::LineHeight(const std::string& font, float size) {
    TTF_Font* measured = fonts_->Get(font, kReferenceSize);
    if (!measured) return fallback_.LineHeight(font, size);
    return static_cast<float>(TTF_FontLineSkip(measured)) * size / kReferenceSize;
}

float TtfFontMetrics::TextWidth(const std::string& font, float size, std::string_view text) {
    if (text.empty()) return 0;
    std::string key = font;
    key += '\n';
    key += text;
    auto known = widths_.find(key);
    if (known == widths_.end()) {
        TTF_Font* measured = fonts_->Get(font, kReferenceSize);
        // The fallback's answer is not remembered, so the real font is used as soon as the cache
        // can supply it.
        if (!measured) return fallback_.TextWidth(font, size, text);
        int width = 0;
        int height = 0;
        const std::string line(text);
        if (TTF_SizeUTF8(measured, line.c_str(), &width, &height) != 0) width = 0;
        // At the limit the whole map is dropped, before the insertion, so the new iterator stays
        // valid.
        if (widths_.size() >= kMaxRemembered) widths_.clear();
        known = widths_.emplace(std::move(key), static_cast<float>(width)).first;
    }
    return known->second * size / kReferenceSize;
}

}  // namespace Engine::Sdl
