#pragma once
// Makes repeated draws fast on the software renderer.
//
// SDL's software blitters are fast only for a texture copied pixel for
// pixel, untinted and at full alpha; a scaled, tinted or faded copy takes a
// general path several times slower per pixel. So a draw that comes again
// in the next frame with the same source area, size, tint and alpha is
// served from a copy made once (scaled with linear filtering, tinted and
// faded already), which is then copied pixel for pixel. A draw seen for the
// first time, or one that changes every frame (a fade, a growing scale), is
// left to SDL as it is. Copies that were not used in a frame are freed at
// its end (Sweep).

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine::Sdl {

class BakedTextures {
public:
    struct Request {
        std::uint64_t picture = 0;      // the source's identity (NewPicture)
        SDL_Surface* pixels = nullptr;  // the source picture (ARGB8888)
        int x = 0, y = 0, w = 0, h = 0;  // the area of it that is drawn
        int width = 0, height = 0;      // the size it is drawn at, in pixels
        std::uint32_t tint = 0;         // red, green, blue and alpha bytes, red highest
        friend bool operator==(const Request&, const Request&) = default;
    };

    // The largest copy made, in pixels.
    static constexpr int kMaxPixels = 2048 * 2048;

    // A new identity for a picture that may be drawn through the cache. A
    // picture that changes takes a new one, so no copy of the old can serve it.
    static std::uint64_t NewPicture();

    explicit BakedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    BakedTextures(const BakedTextures&) = delete;
    BakedTextures& operator=(const BakedTextures&) = delete;
    ~BakedTextures();

    // The ready copy for the draw, or nullptr: then draw it directly.
    SDL_Texture* Get(const Request& request);
    void Sweep();

private:
    struct RequestHash {
        std::size_t operator()(const Request& r) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int frames = 0;  // frames in a row it was drawn in, before this one
        bool used = false;
    };

    SDL_Texture* Bake(const Request& request) const;

    SDL_Renderer* renderer_;
    std::unordered_map<Request, Entry, RequestHash> entries_;
};

}  // namespace Engine::Sdl
