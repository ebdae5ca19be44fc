#pragma once
// Opens the fonts that texts name, at the pixel sizes they are drawn at.
//
// A text's font is a resource path, with or without its extension (".ttf"
// or ".otf" are tried). An empty path, or one that cannot be opened (logged
// once per path), gives the default font: EB Garamond from the system's
// fonts (Debian's fonts-ebgaramond), else DejaVu Serif. Only when none of
// them exists is there no font at all (Get gives nullptr; logged once).
// Sizes are pixels per em, at least 1. Fonts stay open until the cache is
// destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

class FontCache {
public:
    // Where the default font is looked for, in order.
    static constexpr const char* kDefaultFontFiles[] = {
        "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    };

    FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    TTF_Font* Get(const std::string& font, int pixelSize);

private:
    struct FontFile {
        std::vector<std::uint8_t> bytes;  // the font's data, read by SDL_ttf while the font is open
        std::unordered_map<int, TTF_Font*> sizes;
    };

    FontFile* FindFile(const std::string& font);
    FontFile* DefaultFile();
    static TTF_Font* Open(const FontFile& file, int pixelSize);

    std::unordered_map<std::string, FontFile*> byPath_;  // nullptr: falls back to the default
    std::vector<std::unique_ptr<FontFile>> files_;
    FontFile* default_ = nullptr;
    bool defaultSearched_ = false;
};

}  // namespace Engine::Sdl
