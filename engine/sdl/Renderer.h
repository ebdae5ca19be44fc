#pragma once
// Draws a scene into an SDL renderer (a window's, or the offscreen one of
// the screenshot mode).
//
// Every frame the output is cleared and each root is drawn, in root order,
// depth first in sibling order, so later siblings cover earlier ones. What
// is drawn for an object active in the hierarchy:
//   Image     its sprite (PNG or SVG; none: a plain rectangle) over its
//             rect, tinted by its colour, cut by its fill (horizontal and
//             vertical fills cut the rect, a radial fill is a fan)
//   RawImage  its texture file, or the render target it names
//   Text      its laid-out lines (see TextTextures)
// in component order, then its children. Alpha is the graphic's colour
// alpha times every enabled CanvasGroup's alpha from the object up; a
// subtree under a group of alpha 0 is skipped. Rotation and scale come from
// the object's world matrix (a negative scale mirrors). A DissolveEffect
// below 1 draws the object's graphics dissolved. The content of an enabled
// ScrollRect is clipped to its viewport. A root with an enabled Camera is
// drawn into that camera's render target, before the screen, not onto it;
// a target starts each frame transparent.
//
// World space is the screen in pixels with y up; the renderer flips it to
// SDL's y down. Missing sprites are logged once (by the caches) and skipped.
// Upright draws land on whole pixels; on the software renderer the ones
// that repeat from frame to frame go through BakedTextures.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Matrix3x2.h"
#include "engine/scene/RectTransform.h"
#include "engine/sdl/PixelImage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {
class DissolveEffect;
class Image;
class RawImage;
class Scene;
class SceneObject;
class Text;
}  // namespace Engine

namespace Engine::Sdl {

class BakedTextures;
class FontCache;
class TextTextures;
class TextureCache;

class Renderer {
public:
    // The renderer is not owned; the fonts are shared with the font metrics.
    Renderer(SDL_Renderer* renderer, FontCache& fonts);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // What shows where nothing is drawn.
    Color clearColor{0.09f, 0.075f, 0.06f, 1};

    void Draw(const Scene& scene);
    // The output as it stands (after Draw: the frame just drawn).
    PixelImage ReadPixels() const;
    // The output's size in pixels.
    Vector2 GetOutputSize() const;

private:
    // A part of a texture, in fractions of its width and height from its top left.
    struct TextureArea {
        float u = 0, v = 0, width = 1, height = 1;
    };
    struct Paint {
        Color color;                              // tint, alpha included
        const DissolveEffect* dissolve = nullptr;  // set while it is below 1
    };
    // What is drawn: a texture, and its picture in memory when there is one.
    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
        std::uint64_t picture = 0;  // the identity of pixels for BakedTextures
    };

    void DrawTree(const SceneObject& object, float parentAlpha, const SceneObject* clipAt);
    void DrawImage(const Image& image, const Paint& paint);
    void DrawRawImage(const RawImage& image, const Paint& paint);
    void DrawText(const Text& text, const Paint& paint);
    // Draws an area of a texture over a rect in the object's local space.
    void DrawQuad(Source source, TextureArea area, const LocalRect& local, const Matrix3x2& world, const Paint& paint);
    // bake: whether the draw may come from BakedTextures.
    void CopyQuad(Source source, TextureArea part, const LocalRect& local, const Matrix3x2& world, Color color,
                  bool bake);
    void DrawRadial(SDL_Texture* texture, const Image& image, float fill, const Matrix3x2& world, Color color);
    // Narrows the clip to the rect's bounds on screen until PopClip.
    void PushClip(const RectTransform& rect);
    void PopClip();
    // The named render target, made (transparent) or remade at the output's size when needed.
    SDL_Texture* RenderTarget(const std::string& name);
    void ClearTarget();

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextTextures> texts_;
    std::unique_ptr<BakedTextures> baked_;  // only for a software renderer
    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::string, Target> targets_;
    struct Clip {
        bool enabled;
        int x, y, w, h;
    };
    std::vector<Clip> clips_;  // the clips to restore
    float outputHeight_ = 0;
    Vector2 outputSize_;
};

}  // namespace Engine::Sdl
