/*
 * Draws small scenes offscreen and checks single pixels of the captured picture. Each test adds
 * roots to the fixture's one scene, steps the app a few frames and reads colours at scene points,
 * comparing them with a known colour or with the bare background taken before anything was added.
 * Within a test the scene lives on between draws, so a later step starts from what the earlier
 * ones set.
 */
#include "engine/sdl/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Text.h"
#include "engine/sdl/FrontEnd.h"
#include "engine/sdl/PixelImage.h"
#include "support/TempFolder.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Sdl::PixelImage;
using Rgb = std::array<int, 3>;

constexpr int kSize = 200;
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};

// A sprite whose left half is red and right half blue.
void WriteHalves(const std::filesystem::path& file) {
    PixelImage halves;
    halves.width = 32;
    halves.height = 16;
    for (int y = 0; y < halves.height; ++y) {
        for (int x = 0; x < halves.width; ++x) {
            const std::uint8_t pixel[] = {x < 16 ? std::uint8_t{255} : std::uint8_t{0}, 0,
                                          x < 16 ? std::uint8_t{0} : std::uint8_t{255}, 255};
            halves.rgba.insert(halves.rgba.end(), std::begin(pixel), std::end(pixel));
        }
    }
    ASSERT_TRUE(halves.SavePng(file.string()));
}

// The members are built in the order they are declared, before the constructor's body runs: the
// app comes before the front end and the scene, which are built from it, and they are torn down in
// reverse.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        std::filesystem::create_directories(content.Path() / "Sprites");
        WriteHalves(content.Path() / "Sprites" / "Halves.png");
        Engine::Resources::SetContentRoot(content.Path());
        frontEnd.Show(scene);
    }
    // The content root is set through a static call and would outlive the fixture, so it is reset
    // here, while the temporary folder still exists.
    ~RendererTest() override { Engine::Resources::SetContentRoot({}); }

    // A root whose world space is the screen: centred at the point, of the size.
    SceneObject& AddRoot(const std::string& name, Vector2 centre, Vector2 size) {
        SceneObject& root = scene.CreateRoot(name);
        root.GetTransform().SetAnchoredPosition(centre);
        root.GetTransform().SetSizeDelta(size);
        return root;
    }
    Engine::Image& AddHalves(SceneObject& object) {
        auto& image = object.AddComponent<Engine::Image>();
        image.sprite = "Sprites/Halves";
        return image;
    }

    // Draws a few frames (the later ones come from the baked copies) and reads the picture.
    PixelImage Draw(int frames = 3) {
        for (int i = 0; i < frames; ++i) app.Step(app.TargetFrameTime());
        return frontEnd.Capture();
    }
    // The colour at a screen point, y up from the bottom as in the scene.
    static Rgb At(const PixelImage& image, int x, int y) {
        // Row 0 is the top of the picture, so y is flipped: in a 200 by 200 picture (75, 100) is
        // row 99, byte (99 * 200 + 75) * 4 = 79500. The point must lie inside the picture.
        const std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    }
    // Compares channel by channel, not by a sum: with tolerance 3, 252 passes for 255 and 251
    // fails.
    static bool Near(Rgb a, Rgb b, int tolerance = 3) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::abs(a[i] - b[i]) > tolerance) return false;
        }
        return true;
    }
    // Reads the bottom left corner after one frame, so call it before adding anything that covers
    // that corner.
    Rgb Background() { return At(Draw(1), 0, 0); }

    TestSupport::TempFolder content;
    Engine::App app;
    Engine::Sdl::FrontEnd frontEnd{app, {.width = kSize, .height = kSize, .offscreen = true, .audio = false}};
    Engine::Scene scene{app, {kSize, kSize}};
};

struct Placement {
    Vector2 scale;
    float rotation;
    // Expected colours at (75, 100) and (125, 100), or at (100, 125) and (100, 75) when turned a quarter.
    Rgb first, second;
    bool quarter;
};

TEST_F(RendererTest, RotationAndMirroringTurnTheSprite) {
    SceneObject& sprite = AddRoot("Sprite", {100, 100}, {100, 100});
    AddHalves(sprite);
    // The last row shows that mirroring comes before the turn: mirrored, red is on the right, and
    // a quarter turn counter-clockwise lifts it to the top. Turned first, blue would be on top and
    // a left-right flip would leave it there.
    const Placement cases[] = {
        {{1, 1}, 0, kRed, kBlue, false},
        {{-1, 1}, 0, kBlue, kRed, false},
        {{1, 1}, 180, kBlue, kRed, false},
        {{1, -1}, 0, kRed, kBlue, false},
        {{1, 1}, 90, kBlue, kRed, true},   // counter-clockwise: the right half goes up
        {{-1, 1}, 90, kRed, kBlue, true},
    };
    for (const auto& c : cases) {
        sprite.GetTransform().SetLocalScale(c.scale);
        sprite.GetTransform().SetRotation(c.rotation);
        const PixelImage picture = Draw();
        const Rgb first = c.quarter ? At(picture, 100, 125) : At(picture, 75, 100);
        const Rgb second = c.quarter ? At(picture, 100, 75) : At(picture, 125, 100);
        EXPECT_TRUE(Near(first, c.first)) << "scale " << c.scale.x << "," << c.scale.y << " rotation " << c.rotation;
        EXPECT_TRUE(Near(second, c.second)) << "scale " << c.scale.x << "," << c.scale.y << " rotation " << c.rotation;
    }
}

TEST_F(RendererTest, TintAndGroupAlphaMultiply) {
    const Rgb background = Background();
    SceneObject& panel = AddRoot("Panel", {100, 100}, {100, 100});
    panel.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
    SceneObject& square = panel.CreateChild("Square");
    square.AddComponent<Engine::Image>().color = {1, 0, 0, 0.8f};
    const PixelImage first = Draw(1);  // drawn directly
    const PixelImage later = Draw(3);  // from the baked copy
    // The alphas multiply to 0.5 * 0.8 = 0.4, so red is 102 plus 0.6 of the background. The casts
    // drop fractions, which the tolerance of 4 absorbs.
    const Rgb expected{static_cast<int>(255 * 0.4 + background[0] * 0.6), static_cast<int>(background[1] * 0.6),
                       static_cast<int>(background[2] * 0.6)};
    EXPECT_TRUE(Near(At(first, 100, 100), expected, 4));
    EXPECT_TRUE(Near(At(later, 100, 100), expected, 4));

    panel.GetComponent<Engine::CanvasGroup>()->alpha = 0;
    EXPECT_EQ(At(Draw(), 100, 100), background);
}

TEST_F(RendererTest, FillsCutTheSprite) {
    const Rgb background = Background();
    SceneObject& sprite = AddRoot("Sprite", {100, 100}, {100, 100});
    Engine::Image& image = AddHalves(sprite);
    // The sprite covers 50 to 150 both ways; half of it from the left keeps x below 100, which is
    // the red half.
    image.fillMethod = Engine::Image::FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    PixelImage picture = Draw();
    EXPECT_TRUE(Near(At(picture, 75, 100), kRed));
    EXPECT_EQ(At(picture, 125, 100), background);

    // The amount is still 0.5, so the top half stays, from y = 100 up.
    image.fillMethod = Engine::Image::FillMethod::Vertical;
    image.fillOrigin = 1;  // from the top
    picture = Draw();
    EXPECT_TRUE(Near(At(picture, 75, 125), kRed));
    EXPECT_EQ(At(picture, 75, 75), background);

    image.fillMethod = Engine::Image::FillMethod::Radial360;
    image.fillOrigin = 2;  // from the top, clockwise: a quarter is the top right
    // A quarter of the circle covers only x and y above 100, where the sprite is blue; the top
    // left and bottom right points must be bare.
    image.fillAmount = 0.25f;
    picture = Draw();
    EXPECT_TRUE(Near(At(picture, 125, 125), kBlue));
    EXPECT_EQ(At(picture, 75, 125), background);
    EXPECT_EQ(At(picture, 125, 75), background);
}

TEST_F(RendererTest, AChangedTextUnderATranslucentGroupIsRedrawn) {
    SceneObject& panel = AddRoot("Panel", {100, 100}, {160, 80});
    panel.AddComponent<Engine::CanvasGroup>().alpha = 0.7f;
    auto& text = panel.AddComponent<Engine::Text>();
    text.fontSize = 48;
    text.text = "17";
    text.alignment = Engine::Alignment::MiddleCenter;
    const PixelImage seventeen = Draw();
    text.text = "71";
    const PixelImage changed = Draw();
    // A stale copy of the first text would make the pictures equal and this difference 0.
    EXPECT_GT(PixelImage::MeanChannelDifference(seventeen, changed), 0.1);
    text.text = "17";
    // Going back must give the very same pixels: the picture depends on the present text, not on
    // what was drawn before.
    EXPECT_EQ(PixelImage::MeanChannelDifference(seventeen, Draw()), 0);
}

TEST_F(RendererTest, ACameraRootDrawsIntoItsTargetWhichARawImageShows) {
    const Rgb background = Background();
    SceneObject& layer = AddRoot("Layer", {100, 100}, {kSize, kSize});
    layer.AddComponent<Engine::Camera>().targetTexture = "Weather";
    SceneObject& drop = layer.CreateChild("Drop");
    // Centred on the layer, the drop covers 80 to 120 both ways, so (40, 40) below is outside it.
    drop.GetTransform().SetSizeDelta({40, 40});
    drop.AddComponent<Engine::Image>().color = {0, 0, 1, 1};
    EXPECT_EQ(At(Draw(), 100, 100), background) << "the layer is not drawn on the screen";

    SceneObject& window = AddRoot("Window", {100, 100}, {kSize, kSize});
    window.AddComponent<Engine::RawImage>().renderTarget = "Weather";
    const PixelImage picture = Draw();
    EXPECT_TRUE(Near(At(picture, 100, 100), kBlue));
    EXPECT_EQ(At(picture, 40, 40), background) << "the target is transparent where nothing was drawn";
}

TEST_F(RendererTest, AScrollViewClipsItsContentToTheViewport) {
    const Rgb background = Background();
    SceneObject& view = AddRoot("View", {100, 100}, {100, 60});
    view.AddComponent<Engine::ScrollRect>();
    SceneObject& content = view.CreateChild("Content");
    // The view covers y from 70 to 130. Content 180 high and centred would cover 10 to 190, so the
    // points at 150 and 50 are bare only if it is clipped.
    content.GetTransform().SetSizeDelta({100, 180});
    content.AddComponent<Engine::Image>().color = {1, 0, 0, 1};
    const PixelImage picture = Draw();
    EXPECT_TRUE(Near(At(picture, 100, 100), kRed));
    EXPECT_EQ(At(picture, 100, 150), background);
    EXPECT_EQ(At(picture, 100, 50), background);
}

}  // namespace
