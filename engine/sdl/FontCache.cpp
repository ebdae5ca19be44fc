/*
 * Maps a font path and pixel size to an open SDL_ttf font. Get looks the path up through FindFile,
 * falls back to DefaultFile, and then opens the size it needs from the bytes already in memory.
 * Each FontFile owns its data and the fonts opened from it, while byPath_ and default_ only point
 * into files_.
 */
#include "engine/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/sdl/AssetFile.h"

namespace Engine::Sdl {

FontCache::FontCache() = default;

FontCache::~FontCache() {
    // The fonts are closed here, before the members go, because they still read from the bytes in
    // files_.
    for (const auto& file : files_) {
        for (const auto& [size, font] : file->sizes) TTF_CloseFont(font);
    }
}

TTF_Font* FontCache::Get(const std::string& font, int pixelSize) {
    FontFile* file = FindFile(font);
    if (!file) file = DefaultFile();
    if (!file) return nullptr;
    pixelSize = std::max(1, pixelSize);
    // This is a reference into the map, so storing the opened font fills the entry. A size that
    // fails to open stays null and is tried again at the next call.
    auto& opened = file->sizes[pixelSize];
    if (!opened) opened = Open(*file, pixelSize);
    return opened;
}

FontCache::FontFile* FontCache::FindFile(const std::string& font) {
    if (font.empty()) return nullptr;
    if (const auto known = byPath_.find(font); known != byPath_.end()) return known->second;
    FontFile* found = nullptr;
    if (auto asset = AssetFile::Load(font, {".ttf", ".otf"})) {
        auto file = std::make_unique<FontFile>();
        file->bytes = std::move(asset->bytes);
        // Opening one size proves that the data is a usable font. The probe is kept as size 16, so
        // it is closed with the others.
        if (TTF_Font* probe = Open(*file, 16)) {
            file->sizes.emplace(16, probe);
            found = file.get();
            files_.push_back(std::move(file));
        }
    }
    if (!found) Log::Warning("[FontCache] Cannot open the font \"" + font + "\"; the default font is used.");
    // Failures are stored as well, so a bad path is neither loaded nor logged a second time.
    byPath_[font] = found;
    return found;
}

FontCache::FontFile* FontCache::DefaultFile() {
    if (defaultSearched_) return default_;
    // Set before the search, so a search that finds nothing is not repeated for every text.
    defaultSearched_ = true;
    for (const char* path : kDefaultFontFiles) {
        std::error_code error;
        auto bytes = ReadFileBytes(path, error);
        if (!bytes) continue;
        auto file = std::make_unique<FontFile>();
        file->bytes = std::move(*bytes);
        TTF_Font* probe = Open(*file, 16);
        if (!probe) continue;
        file->sizes.emplace(16, probe);
        default_ = file.get();
        files_.push_back(std::move(file));
        return default_;
    }
    Log::Error("[FontCache] No default font found (install fonts-ebgaramond); texts are not drawn.");
    return nullptr;
}

TTF_Font* FontCache::Open(const FontFile& file, int pixelSize) {
    // SDL reads this memory in place, so the vector must not change or move its data while a font
    // is open. The 1 below makes SDL_ttf close the source itself, even when opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace Engine::Sdl
