/*
 * Keeps ready-made textures for draws that repeat from frame to frame. Get is called for a draw
 * and marks its entry as used; Sweep must run once at the end of each frame, because it alone
 * counts frames and drops what was not used. An entry gets its texture through Bake on the first
 * Get after a Sweep has counted it. The cache owns the textures, so a pointer from Get must not be
 * kept past the next Sweep.
 */
#include "engine/sdl/BakedTextures.h"

#include <SDL.h>

#include <functional>

namespace Engine::Sdl {

BakedTextures::~BakedTextures() {
    for (auto& [request, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

std::uint64_t BakedTextures::NewPicture() {
    // Counting starts at 1, which leaves 0 free to mean "no identity"; Get refuses such requests.
    static std::uint64_t last = 0;
    return ++last;
}

std::size_t BakedTextures::RequestHash::operator()(const Request& r) const {
    std::size_t hash = std::hash<std::uint64_t>()(r.picture);
    // The pixels pointer is left out although equality compares it. That can cost a collision, but
    // never a wrong match.
    for (const int value : {r.x, r.y, r.w, r.h, r.width, r.height, static_cast<int>(r.tint)}) {
        hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(value));
    }
    return hash;
}

SDL_Texture* BakedTextures::Get(const Request& request) {
    // The product is taken in long long because 65536 x 65536 would overflow an int before the
    // limit could reject it.
    if (!request.pixels || request.picture == 0 || request.width <= 0 || request.height <= 0 ||
        static_cast<long long>(request.width) * request.height > kMaxPixels) {
        return nullptr;
    }
    Entry& entry = entries_[request];
    entry.used = true;
    // In the first frame frames is 0, so even several equal draws get nullptr. Sweep raises it to
    // 1, and the next frame's Get bakes. A failed bake leaves the texture null and is tried again
    // at the next Get.
    if (!entry.texture && entry.frames > 0) entry.texture = Bake(request);
    return entry.texture;
}

void BakedTextures::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.used) {
            entry.used = false;
            ++entry.frames;
            ++it;
            continue;
        }
        // One frame without a draw ends the entry, so the count starts over if the draw returns.
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        it = entries_.erase(it);
    }
}

SDL_Texture* BakedTextures::Bake(const Request& request) const {
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, request.width, request.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return nullptr;
    SDL_Rect area{request.x, request.y, request.w, request.h};
    bool copied;
    if (area.w == request.width && area.h == request.height) {
        // Without this, the source would be blended onto the blank copy instead of having its
        // alpha copied.
        SDL_SetSurfaceBlendMode(request.pixels, SDL_BLENDMODE_NONE);
        copied = SDL_BlitSurface(request.pixels, &area, copy, nullptr) == 0;
    } else {
        copied = SDL_SoftStretchLinear(request.pixels, &area, copy, nullptr) == 0;
    }
    SDL_Texture* texture = nullptr;
    if (copied && request.tint != 0xFFFFFFFFu) {
        // The factors are in the order red, green, blue, alpha, while the pixels hold alpha
        // highest. Tint 0xFF000080 gives 255, 0, 0, 128 and turns the pixel 0xFFFFFFFF into
        // 0x80FF0000.
        const std::uint32_t factors[] = {request.tint >> 24, (request.tint >> 16) & 0xFF, (request.tint >> 8) & 0xFF,
                                         request.tint & 0xFF};
        for (int y = 0; y < copy->h; ++y) {
            auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch);
            for (int x = 0; x < copy->w; ++x) {
                const std::uint32_t p = pixel[x];
                // Adding 127 rounds the division to the nearest value, and a factor of 255 leaves
                // the channel unchanged.
                const std::uint32_t a = ((p >> 24) * factors[3] + 127) / 255;
                const std::uint32_t r = (((p >> 16) & 0xFF) * factors[0] + 127) / 255;
                const std::uint32_t g = (((p >> 8) & 0xFF) * factors[1] + 127) / 255;
                const std::uint32_t b = ((p & 0xFF) * factors[2] + 127) / 255;
                pixel[x] = a << 24 | r << 16 | g << 8 | b;
            }
        }
    }
    if (copied) {
        texture = SDL_CreateTextureFromSurface(renderer_, copy);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(copy);
    return texture;
}

}  // namespace Engine::Sdl
