/*
 * Holds the one metrics pointer the whole program shares, and estimates text sizes without a font
 * while it is null.
 */
#include "engine/scene/FontMetrics.h"

namespace Engine {
namespace {

FontMetrics* installed = nullptr;

}  // namespace

FontMetrics& FontMetrics::Current() {
    static FallbackFontMetrics fallback;
    return installed ? *installed : fallback;
}

void FontMetrics::Install(FontMetrics* metrics) { installed = metrics; }

float FallbackFontMetrics::LineHeight(const std::string& /*font*/, float size) { return size * 1.2f; }

float FallbackFontMetrics::TextWidth(const std::string& /*font*/, float size, std::string_view text) {
    int codePoints = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: a two-byte
        // letter counts once, 10 wide at size 20.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
    }
    return static_cast<float>(codePoints) * size * 0.5f;
}

}  // namespace Engine
