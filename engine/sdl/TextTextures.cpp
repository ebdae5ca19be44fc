/*
 * Keeps one rendered texture per Text and reuses it until something that shapes the picture
 * changes. Get compares the text's present shape with the stored one, calls Render when they
 * differ, and returns the texture with its place in local space. Render lays out the lines and
 * merges their glyphs into one surface, which stays in memory beside the texture. Sweep, run after
 * each frame, frees the entries that Get was not asked for.
 */
#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/sdl/BakedTextures.h"
#include "engine/sdl/FontCache.h"

namespace Engine::Sdl {
namespace {

std::uint8_t Byte(float unit) { return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f); }

// Copies the glyphs into the picture where they are more opaque than what
// is there already: overlapping lines keep each other's strokes, and no
// colour is darkened by blending into transparent pixels.
void BlitMoreOpaque(const SDL_Surface& glyphs, SDL_Surface& picture, int left, int top) {
    for (int y = 0; y < glyphs.h; ++y) {
        const int row = top + y;
        if (row < 0 || row >= picture.h) continue;
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs.pixels) +
                                                                  y * glyphs.pitch);
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture.pixels) + row * picture.pitch);
        for (int x = 0; x < glyphs.w; ++x) {
            const int column = left + x;
            if (column < 0 || column >= picture.w) continue;
            // The top byte is alpha in ARGB8888, so both surfaces must have that format. On a tie
            // the pixel already there stays.
            if ((from[x] >> 24) > (to[column] >> 24)) to[column] = from[x];
        }
    }
}

}  // namespace

TextTextures::~TextTextures() {
    for (auto& [text, entry] : entries_) Free(entry);
}

void TextTextures::Free(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.pixels) SDL_FreeSurface(entry.pixels);
    // Cleared so that a second Free does no harm and Get can tell that there is nothing to draw.
    entry.texture = nullptr;
    entry.pixels = nullptr;
}

std::optional<TextTextures::Block> TextTextures::Get(const Text& text, float pixelScale) {
    if (text.text.empty() || !(text.fontSize > 0) || !(pixelScale > 0)) return std::nullopt;
    const LocalRect rect = text.GetTransform().GetRect();
    // Everything the picture depends on. The colour's alpha is left out on purpose, so a fading
    // text keeps its texture. Font size 20 at scale 1.5 gives 30 pixels.
    Shape shape{text.text,
                text.font,
                text.fontSize,
                rect.width,
                text.lineSpacing,
                std::max(1, static_cast<int>(std::lround(text.fontSize * pixelScale))),
                text.alignment,
                text.wrap,
                text.richText,
                text.color.r,
                text.color.g,
                text.color.b};
    Entry& entry = entries_[&text];
    entry.used = true;
    // Entries are keyed by address, and a new Text may sit where a destroyed one was; the weak
    // reference tells them apart.
    if (entry.owner.Get() != &text || !(entry.shape == shape)) {
        entry.owner = WeakRef<const Text>(&text);
        entry.shape = std::move(shape);
        Render(text, entry);
    }
    // The shape is stored even when rendering failed, so a failure is not retried until the shape
    // changes.
    if (!entry.texture) return std::nullopt;
    const Vector2 fraction = AlignmentFraction(text.alignment);
    // Dividing by the drawing scale makes the texture land at its own size: 150 pixels at scale
    // 1.5 are 100 units, drawn as 150 pixels again.
    const Vector2 size{static_cast<float>(entry.pixels->w) / pixelScale,
                       static_cast<float>(entry.pixels->h) / pixelScale};
    return Block{entry.texture, entry.pixels, entry.picture,
                 {rect.x + (rect.width - size.x) * fraction.x, rect.y + (rect.height - size.y) * fraction.y, size.x,
                  size.y}};
}

void TextTextures::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.used) {
            // Resets the mark for the next frame; an entry not asked for by then is freed.
            it->second.used = false;
            ++it;
            continue;
        }
        Free(it->second);
        it = entries_.erase(it);
    }
}

void TextTextures::Render(const Text& text, Entry& entry) const {
    // The old picture goes first, so every early return below leaves the entry empty.
    Free(entry);
    TTF_Font* font = fonts_->Get(text.font, entry.shape.pixelSize);
    if (!font) return;

    const std::vector<Text::Line> lines = text.Layout(entry.shape.width);
    const float lineHeight = text.GetLineHeight();
    float widest = 0;
    for (const Text::Line& line : lines) widest = std::max(widest, line.width);
    const float scale = static_cast<float>(entry.shape.pixelSize) / text.fontSize;  // pixels per local unit
    const Vector2 size{std::max(entry.shape.width, widest), static_cast<float>(lines.size()) * lineHeight};
    const int width = static_cast<int>(std::ceil(size.x * scale));
    const int height = static_cast<int>(std::ceil(size.y * scale));
    if (width <= 0 || height <= 0) return;

    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return;
    SDL_Surface* glyphs = nullptr;
    const float alignX = AlignmentFraction(text.alignment).x;
    const float lineHeightPixels = lineHeight * scale;
    // Centres the font in its line: a 30-pixel line and a 24-pixel font leave 3 above. A font
    // taller than the line gives a negative value, and rows outside the picture are dropped.
    const float glyphTop = (lineHeightPixels - static_cast<float>(TTF_FontHeight(font))) / 2;
    const float textAlpha = text.color.a;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text::Line& line = lines[i];
        // Each line is aligned within the block: 200 wide, a line of 120, centred at scale 1.5,
        // starts at pixel 60.
        int x = static_cast<int>(std::lround((size.x - line.width) * alignX * scale));
        const int top = static_cast<int>(std::lround(static_cast<float>(i) * lineHeightPixels + glyphTop));
        for (const Text::Run& run : line.runs) {
            if (run.text.empty()) continue;
            // The text colour's alpha is applied when drawing; a tag keeps its own.
            const float runAlpha = textAlpha > 0 ? run.color.a / textAlpha : 1.0f;
            // Dividing by the text's alpha avoids applying it twice: a run that inherits 0.5 is
            // stored opaque and drawn at 0.5.
            const SDL_Color colour{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(runAlpha)};
            glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), colour);
            if (!glyphs) continue;
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            if (!converted) continue;
            BlitMoreOpaque(*converted, *picture, x, top);
            // The next run starts where this one's pixels end.
            x += converted->w;
            SDL_FreeSurface(converted);
        }
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, picture);
    if (!entry.texture) {
        SDL_FreeSurface(picture);
        return;
    }
    // From here the entry owns the surface, and Free releases it.
    entry.pixels = picture;
    // New pixels get a new identity, so copies baked from the old picture are not taken for this
    // one.
    entry.picture = BakedTextures::NewPicture();
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
}

}  // namespace Engine::Sdl
