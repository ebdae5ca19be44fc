#pragma once
// Sprite and texture files as renderer textures, loaded once per path.
//
// A path names a PNG or an SVG under the content root, with or without its
// extension (".png", then ".svg", are tried). An SVG is rasterised at its own
// size, and again at twice, four times... that size when it is drawn larger,
// so a vector sprite stays sharp at any window size. A file that is missing
// or cannot be decoded is logged once and gives nullptr. White() is a plain
// white texture for images without a sprite.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine::Sdl {

class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // the same picture in memory (ARGB8888), for BakedTextures
        std::uint64_t picture = 0;      // its identity for BakedTextures
        int width = 0;                  // pixels
        int height = 0;
    };

    static constexpr int kMaxSvgSide = 4096;

    explicit TextureCache(SDL_Renderer* renderer);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The texture of the path, sharp for drawing about drawnWidth pixels wide.
    const Texture* Get(const std::string& path, float drawnWidth = 0);
    const Texture& White() const { return white_; }

private:
    struct Entry {
        Texture texture;
        std::vector<std::uint8_t> svg;  // an SVG's source, kept for rasterising it larger
        int svgWidth = 0;               // the SVG's own size
        int svgHeight = 0;
        bool missing = false;
    };

    void Load(const std::string& path, Entry& entry);
    void RasteriseSvg(Entry& entry, int scale);
    // Makes the texture of a surface, keeping the surface (converted to ARGB8888); false when it fails.
    bool Upload(SDL_Surface* surface, Texture& texture) const;
    static void Free(Texture& texture);

    SDL_Renderer* renderer_;
    Texture white_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Engine::Sdl
