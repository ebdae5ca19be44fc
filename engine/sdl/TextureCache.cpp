/*
 * Decodes a PNG or SVG on the first request for its path and remembers the result, a failure
 * included. Get hands a new entry to Load, and the surface that is decoded goes through Upload,
 * which makes the texture and the copy in memory. An SVG's source stays in its entry, so Get can
 * have RasteriseSvg replace the texture when it is drawn larger.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "engine/sdl/AssetFile.h"
#include "engine/sdl/BakedTextures.h"

namespace Engine::Sdl {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (white) {
        SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
        Upload(white, white_);
        SDL_FreeSurface(white);
    }
}

// The renderer must still exist here, because SDL destroys a renderer's textures along with it.
TextureCache::~TextureCache() {
    for (auto& [path, entry] : entries_) Free(entry.texture);
    Free(white_);
}

void TextureCache::Free(Texture& texture) {
    if (texture.texture) SDL_DestroyTexture(texture.texture);
    if (texture.pixels) SDL_FreeSurface(texture.pixels);
    texture = {};
}

const TextureCache::Texture* TextureCache::Get(const std::string& path, float drawnWidth) {
    auto [it, added] = entries_.try_emplace(path);
    Entry& entry = it->second;
    if (added) Load(path, entry);
    if (entry.missing) return nullptr;
    // Up to 5 percent of stretching is accepted before an SVG is rasterised again.
    if (!entry.svg.empty() && drawnWidth > entry.texture.width * 1.05f) {
        const int current = std::max(1, entry.texture.width / std::max(1, entry.svgWidth));
        // An SVG 100 wide, drawn at 250, goes from scale 1 to 2 to 4 and becomes 400 wide.
        // Doubling stops before the width would pass kMaxSvgSide: for one 1000 wide the largest
        // scale is 4.
        int scale = current;
        while (entry.svgWidth * scale < drawnWidth && entry.svgWidth * scale * 2 <= kMaxSvgSide) scale *= 2;
        if (scale > current) RasteriseSvg(entry, scale);
    }
    return entry.texture.texture ? &entry.texture : nullptr;
}

void TextureCache::Load(const std::string& path, Entry& entry) {
    // Stays true on the early return below, so a path without a file is not looked up again.
    entry.missing = true;
    auto asset = AssetFile::Load(path, {".png", ".svg"});
    if (!asset) return;
    if (asset->HasExtension(".svg")) {
        entry.svg = std::move(asset->bytes);
        RasteriseSvg(entry, 1);
        entry.svgWidth = entry.texture.width;
        entry.svgHeight = entry.texture.height;
    } else {
        SDL_RWops* source = SDL_RWFromConstMem(asset->bytes.data(), static_cast<int>(asset->bytes.size()));
        SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
        if (surface) {
            Upload(surface, entry.texture);
            SDL_FreeSurface(surface);
        }
    }
    if (entry.texture.texture) {
        entry.missing = false;
    } else {
        Log::Warning("[TextureCache] Cannot decode the image \"" + asset->path + "\": " + IMG_GetError());
    }
}

void TextureCache::RasteriseSvg(Entry& entry, int scale) {
    SDL_RWops* source = SDL_RWFromConstMem(entry.svg.data(), static_cast<int>(entry.svg.size()));
    if (!source) return;
    SDL_Surface* surface = scale == 1 ? IMG_LoadSVG_RW(source)
                                      : IMG_LoadSizedSVG_RW(source, entry.svgWidth * scale, entry.svgHeight * scale);
    // The SVG loaders leave the source open, unlike IMG_Load_RW, which closes it when passed 1.
    SDL_RWclose(source);
    if (!surface) return;
    // Uploaded into a separate texture first, so a failure leaves the earlier, smaller one in use.
    Texture larger;
    if (Upload(surface, larger)) {
        Free(entry.texture);
        entry.texture = larger;
    }
    SDL_FreeSurface(surface);
}

bool TextureCache::Upload(SDL_Surface* surface, Texture& texture) const {
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) return false;
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!uploaded) {
        SDL_FreeSurface(pixels);
        return false;
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    texture = {uploaded, pixels, BakedTextures::NewPicture(), pixels->w, pixels->h};
    return true;
}

}  // namespace Engine::Sdl
