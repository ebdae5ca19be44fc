#pragma once
// Texts drawn into textures once and reused while they do not change.
//
// A text's texture holds its laid-out lines (Text::Layout at the rect's
// width, horizontal alignment applied, colour tags as coloured runs) at the
// pixel size it is drawn at, rounded to whole pixels, so small changes of
// scale reuse it; the block is as large as the texture at the scale it is
// drawn at, so an upright text is copied pixel for pixel. The text colour's alpha is not in the texture (runs carry
// only their tags' own alpha): fading a text reuses its texture. The
// texture is redrawn when anything else that shapes it changes, and freed
// by Sweep once the text has not been drawn since the previous Sweep (so
// destroyed texts free theirs).

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/scene/Alignment.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {
class Text;
}

namespace Engine::Sdl {

class FontCache;

class TextTextures {
public:
    struct Block {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // the same picture in memory
        std::uint64_t picture = 0;      // its identity for BakedTextures
        LocalRect local;                // where the texture goes, in the text's local space
    };

    TextTextures(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(&fonts) {}
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;
    ~TextTextures();

    // The block of a text drawn at pixelScale screen pixels per unit of its
    // local space; nothing when the text shows no glyphs.
    std::optional<Block> Get(const Text& text, float pixelScale);
    void Sweep();

private:
    // Everything the texture depends on.
    struct Shape {
        std::string text;
        std::string font;
        float fontSize = 0;
        float width = 0;
        float lineSpacing = 0;
        int pixelSize = 0;
        Alignment alignment = Alignment::UpperLeft;
        bool wrap = false;
        bool richText = false;
        float r = 0, g = 0, b = 0;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    struct Entry {
        WeakRef<const Text> owner;  // tells a freed text from a new one at the same address
        Shape shape;
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
        std::uint64_t picture = 0;
        bool used = false;
    };

    void Render(const Text& text, Entry& entry) const;
    static void Free(Entry& entry);

    SDL_Renderer* renderer_;
    FontCache* fonts_;
    std::unordered_map<const Text*, Entry> entries_;
};

}  // namespace Engine::Sdl
