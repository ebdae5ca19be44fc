/*
 * Moves pictures between PNG files and a plain RGBA byte array, and compares two of them. The
 * array has four bytes per pixel and no padding between rows; loading packs the rows that way, and
 * saving relies on it. File and conversion failures are logged and returned to the caller.
 */
#include "engine/sdl/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/Log.h"

namespace Engine::Sdl {

std::optional<PixelImage> PixelImage::LoadPng(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Warning("[PixelImage] Cannot read " + file + ": " + IMG_GetError());
        return std::nullopt;
    }
    // The file may hold another pixel layout; RGBA32 means the bytes red, green, blue, alpha in
    // memory on any platform.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        Log::Warning("[PixelImage] Cannot convert " + file + ": " + SDL_GetError());
        return std::nullopt;
    }
    PixelImage image;
    image.width = converted->w;
    image.height = converted->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const auto* pixels = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than width * 4.
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * image.width * 4], pixels + y * converted->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    }
    SDL_FreeSurface(converted);
    return image;
}

bool PixelImage::SavePng(const std::string& file) const {
    // The surface borrows the array instead of copying it, so freeing it below leaves rgba alone.
    // SDL wants a non-const pointer, but saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("[PixelImage] Cannot prepare " + file + ": " + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) Log::Warning("[PixelImage] Cannot write " + file + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

double PixelImage::MeanChannelDifference(const PixelImage& a, const PixelImage& b) {
    // Pictures of different sizes count as entirely different, the highest mean there is.
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return 255;
    // Two empty pictures are equal; this also avoids dividing by zero.
    if (a.rgba.empty()) return 0;
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        // The bytes are widened to int before subtracting, so the difference may be negative until
        // abs. One pixel that differs by 4 in a single channel gives 4 / 4 = 1.
        total += static_cast<std::uint64_t>(std::abs(a.rgba[i] - b.rgba[i]));
    }
    return static_cast<double>(total) / static_cast<double>(a.rgba.size());
}

}  // namespace Engine::Sdl
