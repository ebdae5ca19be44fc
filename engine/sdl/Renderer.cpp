/*
 * Walks a scene's object trees and turns each visible graphic into SDL texture copies. Draw fills
 * the render targets first and then the screen, both through DrawTree, which gathers an object's
 * alpha, dissolve and clipping before its graphics are drawn. Images, raw images and texts go
 * through DrawQuad to CopyQuad, which converts y-up world space to SDL's pixels; a partial radial
 * fill goes to DrawRadial as triangles instead. The helpers rely on the output size that Draw
 * stores at its start, and clips form a stack whose pushes and pops must pair up.
 */
#include "engine/sdl/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/scene/Camera.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/DissolveEffect.h"
#include "engine/scene/Image.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Text.h"
#include "engine/sdl/BakedTextures.h"
#include "engine/sdl/TextTextures.h"
#include "engine/sdl/TextureCache.h"

namespace Engine::Sdl {
namespace {

constexpr float kPi = 3.14159265358979f;
// Side of a dissolve cell, in screen pixels.
constexpr float kDissolveCell = 12;
// How much of the factor's range one cell takes to fade out.
constexpr float kDissolveSoftness = 0.15f;

// Clamps first, so colours outside 0 to 1 cannot wrap around in the byte; adding 0.5 rounds to
// nearest, so 0.5 gives 128.
std::uint8_t Byte(float unit) { return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f); }

// A threshold from 0 to 1 for a dissolve cell, the same every frame.
float CellThreshold(int column, int row) {
    // The casts to unsigned make the multiplications wrap instead of overflowing a signed int. The
    // result depends on column and row alone, which keeps the pattern still while the factor
    // moves.
    std::uint32_t h = static_cast<std::uint32_t>(column) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Dividing 16 bits by 65536 keeps the threshold below 1, so every cell is fully shown when the
    // factor reaches 1.
    return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// A point of the unit square's edge in the direction of the angle, seen from its centre.
Vector2 SquareEdge(float degrees) {
    const float radians = degrees * kPi / 180;
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    // Stretches the direction until its longer component is 0.5, which puts the point on the edge:
    // 0 degrees gives (1, 0.5) and 45 degrees gives the corner (1, 1). The longer component is at
    // least about 0.7, so the division is never by zero.
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

template <typename T>
const T* EnabledAs(const Component& component) {
    // A destroyed or disabled component counts as absent, so callers need no check of their own.
    if (component.IsDestroyed() || !component.IsEnabled()) return nullptr;
    return dynamic_cast<const T*>(&component);
}

// The camera that sends the root into a render target, if any.
const Camera* TargetCamera(const SceneObject& root) {
    const Camera* camera = root.GetComponent<Camera>();
    // With the camera disabled or no target named this is null, and Draw then puts the root on the
    // screen.
    return camera && camera->IsEnabled() && !camera->targetTexture.empty() ? camera : nullptr;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontCache& fonts)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer)),
      texts_(std::make_unique<TextTextures>(renderer, fonts)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // On other renderers baked_ stays null, and each use of it has to check for that.
        baked_ = std::make_unique<BakedTextures>(renderer);
    }
}

Renderer::~Renderer() {
    // The map holds raw textures, so they are destroyed by hand. The SDL renderer must still exist
    // at this point.
    for (auto& [name, target] : targets_) {
        if (target.texture) SDL_DestroyTexture(target.texture);
    }
}

Vector2 Renderer::GetOutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Draw(const Scene& scene) {
    // Taken once per Draw, so targets, clips and the y flip agree on one size for the whole frame.
    // Targets have the output's size, which lets the same flip serve both them and the screen.
    outputSize_ = GetOutputSize();
    outputHeight_ = outputSize_.y;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);

    // Render targets first, so the screen shows this frame's content of them.
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
        const SceneObject& root = *scene.GetRoot(i);
        const Camera* camera = TargetCamera(root);
        if (!camera) continue;
        SDL_Texture* target = RenderTarget(camera->targetTexture);
        // A root whose target cannot be made or selected is left out of the frame; the screen pass
        // below skips it as well.
        if (!target || SDL_SetRenderTarget(renderer_, target) != 0) continue;
        // Cleared before the tree is drawn, so an inactive root leaves its target transparent
        // rather than showing the last frame.
        ClearTarget();
        DrawTree(root, 1, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
    }

    SDL_SetRenderDrawColor(renderer_, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), Byte(clearColor.a));
    SDL_RenderClear(renderer_);
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
        const SceneObject& root = *scene.GetRoot(i);
        if (!TargetCamera(root)) DrawTree(root, 1, nullptr);
    }
    // Sweeping has to follow all drawing, because texts_ drops the entries that were not asked for
    // since the last sweep.
    texts_->Sweep();
    if (baked_) baked_->Sweep();
}

PixelImage Renderer::ReadPixels() const {
    PixelImage image;
    const Vector2 size = GetOutputSize();
    image.width = static_cast<int>(size.x);
    image.height = static_cast<int>(size.y);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // RGBA32 names the byte order in memory, red first on every platform, which is the layout
    // PixelImage expects. If reading fails, the picture keeps its size and is all zeros.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
        image.rgba.assign(image.rgba.size(), 0);
    }
    return image;
}

// Works in two passes over the components: the first collects what affects the whole object, the
// second draws. A CanvasGroup listed after an Image therefore still fades it. clipAt is the object
// further down at which a scroll view's clipping has to begin, or null when none is awaited.
void Renderer::DrawTree(const SceneObject& object, float parentAlpha, const SceneObject* clipAt) {
    if (!object.IsActiveInHierarchy()) return;
    float alpha = parentAlpha;
    Paint paint;
    const ScrollRect* scroll = nullptr;
    const std::size_t count = object.GetComponentCount();
    for (std::size_t i = 0; i < count; ++i) {
        const Component& component = object.GetComponentAt(i);
        if (const auto* group = EnabledAs<CanvasGroup>(component)) {
            // Groups multiply: a parent alpha of 0.5 and a group of 0.5 give 0.25, and a graphic
            // with colour alpha 0.8 is then drawn at 0.2.
            alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        } else if (const auto* dissolve = EnabledAs<DissolveEffect>(component)) {
            // At factor 1 the object is drawn as a plain quad. The paint is local to this call, so
            // children do not inherit the dissolve.
            if (dissolve->GetFactor() < 1) paint.dissolve = dissolve;
        } else if (const auto* scrollRect = EnabledAs<ScrollRect>(component)) {
            scroll = scrollRect;
        }
    }
    // Written as a negated comparison so that NaN is skipped too. It returns before PushClip,
    // which keeps the clip stack balanced.
    if (!(alpha > 0)) return;

    // A scroll view clips from its viewport down (its own rect without one).
    if (scroll) {
        const RectTransform* viewport = scroll->viewport.Get();
        clipAt = viewport ? &viewport->GetObject() : &object;
    }
    const bool clips = clipAt == &object;
    // Set before the object's own graphics, so the viewport's background is clipped along with its
    // content.
    if (clips) PushClip(object.GetTransform());

    for (std::size_t i = 0; i < count; ++i) {
        const Component& component = object.GetComponentAt(i);
        const auto* graphic = EnabledAs<Graphic>(component);
        if (!graphic) continue;
        paint.color = graphic->color;
        paint.color.a *= alpha;
        if (!(paint.color.a > 0)) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            DrawImage(*image, paint);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            DrawRawImage(*raw, paint);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            DrawText(*text, paint);
        }
    }
    // Once the clip is set, SDL applies it to everything below, so the children have no clip
    // object left to look for.
    const SceneObject* childClipAt = clips ? nullptr : clipAt;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) DrawTree(*object.GetChild(i), alpha, childClipAt);
    // Has to wait until the whole subtree is drawn. A return added between PushClip and here would
    // leave the clip on for later siblings.
    if (clips) PopClip();
}

void Renderer::DrawImage(const Image& image, const Paint& paint) {
    const RectTransform& transform = image.GetTransform();
    const LocalRect rect = transform.GetRect();
    const Matrix3x2& world = transform.GetWorldMatrix();
    // The length of the world x axis is the horizontal scale whatever the rotation, so a rect 100
    // wide at scale 2 asks the cache for a width of 200 pixels.
    const float drawnWidth = rect.width * std::hypot(world.a, world.b);
    const TextureCache::Texture* texture =
        image.sprite.empty() ? &textures_->White() : textures_->Get(image.sprite, drawnWidth);
    if (!texture || !texture->texture) return;
    const Source source{texture->texture, texture->pixels, texture->picture};

    // The fill amount counts only when a fill method is set; without one the image is whole.
    const float fill = image.fillMethod == Image::FillMethod::None ? 1.0f : std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (!(fill > 0)) return;
    switch (image.fillMethod) {
        case Image::FillMethod::None:
            DrawQuad(source, {}, rect, world, paint);
            break;
        // Rect and texture are cut by the same share, so the picture is cropped and not squeezed.
        // With x 10, width 200 and a fill of 0.25 from the right, the part starts at 160, is 50
        // wide and shows u from 0.75 to 1.
        case Image::FillMethod::Horizontal: {
            const bool fromRight = image.fillOrigin == 1;
            const LocalRect part{rect.x + (fromRight ? rect.width * (1 - fill) : 0), rect.y, rect.width * fill,
                                 rect.height};
            DrawQuad(source, {fromRight ? 1 - fill : 0, 0, fill, 1}, part, world, paint);
            break;
        }
        // Filled from the bottom by 0.25, the part keeps the rect's y and takes the texture's last
        // quarter, v from 0.75 to 1.
        case Image::FillMethod::Vertical: {
            const bool fromTop = image.fillOrigin == 1;
            const LocalRect part{rect.x, rect.y + (fromTop ? rect.height * (1 - fill) : 0), rect.width,
                                 rect.height * fill};
            // Texture rows run downwards, local y upwards.
            DrawQuad(source, {0, fromTop ? 0 : 1 - fill, 1, fill}, part, world, paint);
            break;
        }
        case Image::FillMethod::Radial360:
            // A full circle is the plain rectangle, so it takes the quad path with its whole-pixel
            // placement.
            if (fill >= 1) {
                DrawQuad(source, {}, rect, world, paint);
            } else {
                DrawRadial(texture->texture, image, fill, world, paint.color);
            }
            break;
    }
}

void Renderer::DrawRawImage(const RawImage& image, const Paint& paint) {
    const RectTransform& transform = image.GetTransform();
    Source source;
    // A render target wins over a texture file when both are named. Its source has no pixels in
    // memory, so pixels stays null and picture 0.
    if (!image.renderTarget.empty()) {
        source.texture = RenderTarget(image.renderTarget);
    } else if (!image.texture.empty()) {
        const LocalRect rect = transform.GetRect();
        const Matrix3x2& world = transform.GetWorldMatrix();
        if (const auto* file = textures_->Get(image.texture, rect.width * std::hypot(world.a, world.b))) {
            source = {file->texture, file->pixels, file->picture};
        }
    }
    // With nothing named, or a texture that could not be had, the source stays empty and nothing
    // is drawn.
    if (source.texture) DrawQuad(source, {}, transform.GetRect(), transform.GetWorldMatrix(), paint);
}

void Renderer::DrawText(const Text& text, const Paint& paint) {
    const Matrix3x2& world = text.GetTransform().GetWorldMatrix();
    // The square root of the area scale serves as one size for both axes: scales of 2 and 2 give
    // 2, and so do 1 and 4. Any uneven stretch is left to CopyQuad.
    const auto block = texts_->Get(text, std::sqrt(std::abs(world.Determinant())));
    if (!block) return;
    Paint white = paint;
    // The glyphs already carry their colours in the texture, so a tint here would apply them
    // twice. Only the alpha is still to be applied.
    white.color = {1, 1, 1, paint.color.a};
    DrawQuad({block->texture, block->pixels, block->picture}, {}, block->local, world, white);
}

// Without a dissolve this is a single copy that may be baked. With one, the quad is split into a
// grid, and every cell gets its own alpha and its matching piece of the texture.
void Renderer::DrawQuad(Source source, TextureArea area, const LocalRect& local, const Matrix3x2& world,
                        const Paint& paint) {
    if (!paint.dissolve) {
        CopyQuad(source, area, local, world, paint.color, true);
        return;
    }
    // Dissolving: cells of about kDissolveCell screen pixels, each fading out
    // as the factor passes its threshold.
    const float factor = paint.dissolve->GetFactor();
    const float pixelsX = local.width * std::hypot(world.a, world.b);
    const float pixelsY = local.height * std::hypot(world.c, world.d);
    // A quad 100 pixels wide gives 9 columns of about 11 pixels. The limits keep at least one cell
    // and stop a huge quad from producing an unbounded number of copies.
    const int columns = std::clamp(static_cast<int>(std::ceil(pixelsX / kDissolveCell)), 1, 512);
    const int rows = std::clamp(static_cast<int>(std::ceil(pixelsY / kDissolveCell)), 1, 512);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The factor is stretched by the softness so that both ends are exact: at 0 no cell
            // shows, and at 1 every margin exceeds 0.15, so all show fully. At factor 0.5, a cell
            // with threshold 0.5 has margin 0.075 and is half shown.
            const float margin = factor * (1 + kDissolveSoftness) - CellThreshold(column, row);
            const float shown = std::clamp(margin / kDissolveSoftness, 0.0f, 1.0f);
            if (!(shown > 0)) continue;
            const float fx = static_cast<float>(column) / columns;
            // With four rows, row 0 is the bottom quarter of the rect and takes v from 0.75 to 1.
            const float fy = static_cast<float>(row) / rows;
            const LocalRect cell{local.x + local.width * fx, local.y + local.height * fy, local.width / columns,
                                 local.height / rows};
            // Rows count upwards in local space and downwards in the texture.
            const TextureArea part{area.u + area.width * fx, area.v + area.height * (1 - fy - 1.0f / rows),
                                   area.width / columns, area.height / rows};
            Color color = paint.color;
            color.a *= shown;
            // Cells are not baked, since their alpha changes with the factor and such draws seldom
            // repeat.
            CopyQuad(source, part, cell, world, color, false);
        }
    }
}

// Splits the matrix into angle, scale and flip, then takes one of two paths: turned or mirrored
// quads go to SDL with float coordinates, upright ones are snapped to whole pixels and may come
// from BakedTextures.
void Renderer::CopyQuad(Source source, TextureArea part, const LocalRect& local, const Matrix3x2& world, Color color,
                        bool bake) {
    // The world matrix as rotation, mirroring and scale: a mirrored matrix
    // is drawn flipped horizontally, with the angle of its negated x axis.
    const float determinant = world.Determinant();
    const float scaleX = std::hypot(world.a, world.b);
    // A matrix that collapses the quad to a line or point, or holds values that are not finite,
    // leaves nothing to draw and would spoil the divisions below.
    if (!(scaleX > 0) || determinant == 0 || !std::isfinite(determinant)) return;
    const bool mirrored = determinant < 0;
    // The determinant is the product of both scales, so scales 2 and 3 give 6 / 2 = 3.
    const float scaleY = std::abs(determinant) / scaleX;
    // For scale (-1, 1) the angle is 0 and the flip does all the work; for (1, -1) it is a half
    // turn, which together with the horizontal flip mirrors vertically.
    const float angle = mirrored ? std::atan2(-world.b, -world.a) : std::atan2(world.b, world.a);

    SDL_Texture* texture = source.texture;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // At least one texel each way, so a cell narrower than a texel still has something to copy.
    const SDL_Rect area{static_cast<int>(std::lround(part.u * textureWidth)),
                        static_cast<int>(std::lround(part.v * textureHeight)),
                        std::max(1, static_cast<int>(std::lround(part.width * textureWidth))),
                        std::max(1, static_cast<int>(std::lround(part.height * textureHeight)))};
    // SDL turns a copy around the centre of its destination, so the quad is placed by its centre
    // and not by a corner.
    const Vector2 center = world.Apply(local.Center());
    const float width = local.width * scaleX;
    const float height = local.height * scaleY;
    // Flips y: with an output 600 high, a centre at y 500 and a height of 100, the top edge lies
    // at 50.
    const SDL_FRect destination{center.x - width / 2, outputHeight_ - center.y - height / 2, width, height};
    // World angles run counterclockwise, SDL's clockwise, hence the minus sign.
    const double degrees = -angle * 180.0 / kPi;
    const std::uint8_t tint[] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};

    // The small tolerance keeps rounding errors in the angle from sending an upright quad down the
    // unsnapped path.
    if (mirrored || std::abs(degrees) >= 0.01) {
        // The modulation is stored on the texture and shared by all its draws, so it is set anew
        // before each copy.
        SDL_SetTextureColorMod(texture, tint[0], tint[1], tint[2]);
        SDL_SetTextureAlphaMod(texture, tint[3]);
        SDL_RenderCopyExF(renderer_, texture, &area, &destination, degrees, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // Upright: on whole pixels, so a texture drawn at its own size is copied pixel for pixel.
    const int left = static_cast<int>(std::lround(destination.x));
    const int top = static_cast<int>(std::lround(destination.y));
    const SDL_Rect pixels{left, top, static_cast<int>(std::lround(destination.x + destination.w)) - left,
                          static_cast<int>(std::lround(destination.y + destination.h)) - top};
    if (pixels.w <= 0 || pixels.h <= 0) return;
    // An untinted copy at the texture's own size has no scaling or tinting to save, so it skips
    // the baked path.
    const bool plain = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255 && pixels.w == area.w &&
                       pixels.h == area.h;
    if (bake && baked_ && !plain) {
        // The request names all that the result depends on: the picture, the area, the final size
        // and the tint packed as red, green, blue, alpha. Tint 255, 128, 0, 255 becomes
        // 0xFF8000FF. The first cast matters, as shifting an int by 24 could overflow.
        const BakedTextures::Request request{source.picture,
                                             source.pixels,
                                             area.x,
                                             area.y,
                                             area.w,
                                             area.h,
                                             pixels.w,
                                             pixels.h,
                                             static_cast<std::uint32_t>(tint[0]) << 24 | tint[1] << 16 | tint[2] << 8 |
                                                 tint[3]};
        // Null means no baked version is to be had, and the ordinary copy below does the work.
        if (SDL_Texture* ready = baked_->Get(request)) {
            SDL_RenderCopy(renderer_, ready, nullptr, &pixels);
            return;
        }
    }
    SDL_SetTextureColorMod(texture, tint[0], tint[1], tint[2]);
    SDL_SetTextureAlphaMod(texture, tint[3]);
    SDL_RenderCopy(renderer_, texture, &area, &pixels);
}

// Builds the visible sector from triangles around the centre. Angles are measured in the unit
// square and stretched with the rect, so 45 degrees meets the corner of a wide rect as well.
void Renderer::DrawRadial(SDL_Texture* texture, const Image& image, float fill, const Matrix3x2& world, Color color) {
    // The fan's edge points in the unit square, from the origin's direction
    // around by fill * 360 degrees, with a point at every corner passed.
    static constexpr float kOriginAngles[] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kOriginAngles[std::clamp(image.fillOrigin, 0, 3)];
    // Angles grow counterclockwise with y up, so going clockwise means subtracting.
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    const float sweep = fill * 360;
    // Room for the start, up to four corners and the end.
    std::array<float, 6> offsets{};
    std::size_t count = 0;
    offsets[count++] = 0;
    std::array<float, 4> corners{};
    // How far each corner lies from the start along the direction of travel. Adding 720 keeps the
    // value positive for fmod. From the bottom the offsets are 45, 135, 225 and 315 either way
    // round.
    for (int k = 0; k < 4; ++k) corners[k] = std::fmod(direction * (45.0f + 90.0f * k - start) + 720.0f, 360.0f);
    std::sort(corners.begin(), corners.end());
    for (const float corner : corners) {
        // Without the corners a triangle would cut straight across them. A fill of 0.5 from the
        // bottom gives offsets 0, 45, 135 and 180, so three triangles. The strict comparisons
        // avoid triangles of no width at the ends.
        if (corner > 0 && corner < sweep) offsets[count++] = corner;
    }
    offsets[count++] = sweep;

    const LocalRect rect = image.GetTransform().GetRect();
    const SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const auto vertex = [&](Vector2 unit) {
        const Vector2 point = world.Apply({rect.x + unit.x * rect.width, rect.y + unit.y * rect.height});
        return SDL_Vertex{{point.x, outputHeight_ - point.y}, tint, {unit.x, 1 - unit.y}};
    };
    // Six offsets make at most five triangles of three vertices each.
    std::array<SDL_Vertex, 15> vertices{};
    int used = 0;
    const SDL_Vertex centre = vertex({0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < count; ++i) {
        vertices[used++] = centre;
        vertices[used++] = vertex(SquareEdge(start + direction * offsets[i]));
        vertices[used++] = vertex(SquareEdge(start + direction * offsets[i + 1]));
    }
    // The tint travels in the vertices, so the modulation an earlier CopyQuad may have left on the
    // texture is set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), used, nullptr, 0);
}

void Renderer::PushClip(const RectTransform& rect) {
    Clip previous{SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE, 0, 0, 0, 0};
    // With no clip set, the whole output is the area to narrow.
    SDL_Rect current{0, 0, static_cast<int>(outputSize_.x), static_cast<int>(outputSize_.y)};
    if (previous.enabled) {
        SDL_RenderGetClipRect(renderer_, &current);
        previous = {true, current.x, current.y, current.w, current.h};
    }
    // Saved even when clipping was off, so each PushClip has exactly one entry for its PopClip.
    clips_.push_back(previous);

    // The rect's bounds on screen, within the clip already set.
    const LocalRect local = rect.GetRect();
    // All four corners are needed because the rect may be turned. SDL clips only to upright
    // rectangles, so a turned rect is clipped to its bounding box.
    const Vector2 corners[] = {rect.TransformPoint(local.Min()), rect.TransformPoint(local.Max()),
                               rect.TransformPoint({local.x, local.y + local.height}),
                               rect.TransformPoint({local.x + local.width, local.y})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    // The top edge in world space becomes the SDL rectangle's y: with an output 600 high, a top of
    // 500 gives 100.
    const SDL_Rect bounds{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(outputHeight_ - top)),
                          static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(top - bottom))};
    SDL_Rect clip{};
    // Cutting with the current clip means a nested scroll view never shows outside the outer one.
    if (!SDL_IntersectRect(&bounds, &current, &clip)) clip = {0, 0, 0, 0};
    // An empty clip would switch clipping off; a one-pixel clip off screen hides everything.
    if (clip.w <= 0 || clip.h <= 0) clip = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::PopClip() {
    // Needs a matching PushClip, since reading the back of an empty vector is undefined.
    const Clip previous = clips_.back();
    clips_.pop_back();
    if (!previous.enabled) {
        // A null rectangle turns clipping off altogether, the state before the outermost push.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect{previous.x, previous.y, previous.w, previous.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Renderer::ClearTarget() {
    // Transparent white: blending into it keeps light colours light, so the
    // soft edges of rain and snow do not darken (blending into transparent
    // black would darken every half-transparent pixel).
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
    // Clears whatever target is selected, so the caller has to select it first.
    SDL_RenderClear(renderer_);
}

// Looks up or creates the entry by name; the map keeps ownership of the texture. Draw calls it
// before filling a target and DrawRawImage when showing one, so a target no camera fills still
// exists and is transparent.
SDL_Texture* Renderer::RenderTarget(const std::string& name) {
    Target& target = targets_[name];
    const int width = static_cast<int>(outputSize_.x);
    const int height = static_cast<int>(outputSize_.y);
    // After a change of output size the old texture no longer fits and is remade below. An output
    // of size zero yields null.
    if (target.texture && (target.width != width || target.height != height)) {
        SDL_DestroyTexture(target.texture);
        target.texture = nullptr;
    }
    if (!target.texture && width > 0 && height > 0) {
        target.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (target.texture) {
            // A new target starts transparent, also when nothing draws into it.
            SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_BLEND);
            // DrawRawImage can get here in the middle of drawing, so the current target is put
            // back afterwards; otherwise the rest of the frame would land in the new texture.
            SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
            SDL_SetRenderTarget(renderer_, target.texture);
            ClearTarget();
            SDL_SetRenderTarget(renderer_, drawingInto);
        }
        target.width = width;
        target.height = height;
    }
    return target.texture;
}

}  // namespace Engine::Sdl
