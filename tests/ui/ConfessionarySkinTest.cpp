// The confessionary's templates and skins: they load cleanly with every
// sprite in the content, the background covers any screen, and a skin
// dresses the top bar and the gauges, binding them for as long as it lives.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/scene/Image.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySins.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "ui/Clock.h"
#include "ui/ConfessionaryScene.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/TopPanel.h"
#include "ui/UIResources.h"

namespace {

// Sprites are named by their path under the content root without an extension, so
// "UI/Sprites/Skins/Church/TopBar" passes if either TopBar.svg or TopBar.png is in that folder.
bool SpriteExists(const std::string& sprite) {
    const std::filesystem::path root = Engine::Resources::ContentRoot();
    return std::filesystem::exists(root / (sprite + ".svg")) || std::filesystem::exists(root / (sprite + ".png"));
}

// Walks the object and then its children depth first, appending what it finds to the caller's
// list. Nothing is cleared or deduplicated, so a sprite used twice is checked twice.
void CollectSprites(const Engine::SceneObject& object, std::vector<std::string>& sprites) {
    // An image without a sprite is allowed in a template and is left out, as is a raw image
    // without a texture below.
    if (const auto* image = object.GetComponent<Engine::Image>(); image && !image->sprite.empty()) {
        sprites.push_back(image->sprite);
    }
    if (const auto* raw = object.GetComponent<Engine::RawImage>(); raw && !raw->texture.empty()) {
        sprites.push_back(raw->texture);
    }
    if (const auto* skin = object.GetComponent<Vaskor::ConfessionarySkin>()) {
        // The skin's own names are added without the check for empty that images get, so a field
        // left unset in a template goes to SpriteExists and fails there.
        for (const std::string* sprite : {&skin->topBar, &skin->clockBackground, &skin->clockFrame, &skin->clockMarkings,
                                          &skin->clockHand, &skin->insightThumb}) {
            sprites.push_back(*sprite);
        }
        for (const auto* list : {&skin->deadlySins, &skin->deadlySinsIconFills, &skin->deadlySinsLetterFills}) {
            // One entry for each of the top bar's seven gauges. The check does not stop the walk,
            // so a list of the wrong length is reported and its sprites are still collected.
            EXPECT_EQ(list->size(), 7u) << object.GetName();
            sprites.insert(sprites.end(), list->begin(), list->end());
        }
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) CollectSprites(*object.GetChild(i), sprites);
}

// Two layouts with five templates each, plus the silhouette they share, make eleven paths. The
// silhouette has neither a skin nor a confessionary at its root, so for it only the log and the
// sprites are checked.
TEST(ConfessionaryTemplatesTest, LoadCleanlyAndNameOnlySpritesThatExist) {
    Vaskor::UIComponents::Register();
    // With the cache emptied, a template loaded by an earlier test is read again here, and its
    // warnings are logged where they can be counted.
    Engine::Template::ClearCache();
    std::vector<std::string> paths{"UI/Confessionary/PersonSilhouette"};
    for (const char* layout : {Vaskor::UIResources::kPortraitFolder, Vaskor::UIResources::kLandscapeFolder}) {
        for (const char* name : {"Confessionary", "HouseSkin", "ChurchSkin", "AbbeySkin", "CathedralSkin"}) {
            paths.push_back(std::string(layout) + name);
        }
    }
    for (const std::string& path : paths) {
        // A new capture for each path, so that a warning is counted against the template that
        // caused it.
        TestSupport::LogCapture logs;
        const auto loaded = Engine::Template::Load(path);
        ASSERT_NE(loaded, nullptr) << path;
        EXPECT_EQ(logs.Warnings(), 0u) << path;
        const Engine::SceneObject& root = loaded->GetPrototype();
        if (const auto* skin = root.GetComponent<Vaskor::ConfessionarySkin>()) {
            // Stops the test on failure, because the next line reads through this pointer.
            ASSERT_NE(skin->personViewport.Get(), nullptr) << path;
            EXPECT_NE(skin->personViewport->prevPerson.Get(), nullptr) << path;
            EXPECT_NE(skin->background.Get(), nullptr) << path;
        } else if (const auto* confessionary = root.GetComponent<Vaskor::Confessionary>()) {
            EXPECT_NE(confessionary->card.Get(), nullptr) << path;
            EXPECT_NE(confessionary->skinParent.Get(), nullptr) << path;
        }
        std::vector<std::string> sprites;
        CollectSprites(root, sprites);
        for (const std::string& sprite : sprites) EXPECT_TRUE(SpriteExists(sprite)) << path << ": " << sprite;
    }
    Engine::Template::ClearCache();
}

class ConfessionarySkinTest : public TestSupport::ConfessionaryScene {
protected:
    // Looks the skin up on each call, so after a change it gives the new one. It needs a
    // confessionary with a skin set, which SetUp has checked.
    Vaskor::ConfessionarySkin& skin() const { return *confessionary->skin(); }
};

// The background is scaled evenly until it covers the screen, whatever its
// proportions, and one side fits exactly.
TEST_F(ConfessionarySkinTest, BackgroundCoversAnyScreen) {
    // Width over height runs from about 0.46 (540x1170) through 0.56 and 0.75 to 1.78 (960x540),
    // so both narrow and wide screens are tried.
    for (const Engine::Vector2 screen : {Engine::Vector2{768, 1366}, Engine::Vector2{540, 1170},
                                         Engine::Vector2{1200, 1600}, Engine::Vector2{960, 540}}) {
        scene.SetScreenSize(screen);
        // The new size reaches the background only when a frame runs; measuring before that would
        // see the previous screen's fit.
        Frame();
        Engine::RectTransform& rect = skin().background->GetTransform();
        // The corners are taken through the transform, so the scale counts. The lower one must be
        // at or before 0 and the upper one at or past the screen size, with half a unit allowed
        // for rounding.
        const Engine::Vector2 min = rect.TransformPoint(rect.GetRect().Min());
        const Engine::Vector2 max = rect.TransformPoint(rect.GetRect().Max());
        EXPECT_LE(min.x, 0.5f) << screen.x << "x" << screen.y;
        EXPECT_LE(min.y, 0.5f) << screen.x << "x" << screen.y;
        EXPECT_GE(max.x, screen.x - 0.5f) << screen.x << "x" << screen.y;
        EXPECT_GE(max.y, screen.y - 0.5f) << screen.x << "x" << screen.y;
        // Covering alone would also pass for a background that is far too large. A 768x1366
        // picture on a 960x540 screen, for example, needs a scale of 1.25: its width becomes 960
        // and fits, while its height of 1707.5 runs over.
        const bool widthFits = std::abs(max.x - min.x - screen.x) < 1;
        const bool heightFits = std::abs(max.y - min.y - screen.y) < 1;
        EXPECT_TRUE(widthFits || heightFits) << screen.x << "x" << screen.y;
        EXPECT_FLOAT_EQ(rect.GetLocalScale().x, rect.GetLocalScale().y);
    }
}

class SkinWithTopBarTest : public ConfessionarySkinTest {
protected:
    // The base constructor has already set the House skin while there was no top bar. The game's
    // data and bonuses are put in place before the sins are initialized with the game, and the
    // panel's template is loaded before the panel is spawned. A failed spawn leaves topBar null
    // for SetUp to report.
    SkinWithTopBarTest() {
        game->data = TestSupport::ShippedData();
        game->bonuses = std::make_unique<Vaskor::BonusManager>(game.get());
        game->sins = std::make_unique<Vaskor::DeadlySins>();
        game->sins->Initialize(game.get());
        game->uiTemplates = std::make_unique<Vaskor::UIResources>();
        game->uiTemplates->TopPanelTemplate.Load();
        topBar = Vaskor::TopPanel::Spawn(*game);
    }

    void SetUp() override {
        ConfessionarySkinTest::SetUp();
        ASSERT_NE(topBar, nullptr);
        ASSERT_NE(topBar->sinCategories.Get(), nullptr);
        // Gauge and AllGaugesBound index the thumbs from 0 to 6 without checking, so the count is
        // settled here.
        ASSERT_EQ(topBar->sinCategories->thumbs.size(), 7u);
        confessionary->SetSkin(&skin());  // dress the top bar that came after the skin
    }

    Vaskor::SinCategoryThumb& Gauge(std::size_t i) const { return *topBar->sinCategories->thumbs[i]; }

    // Compares pointers: gauge i must hold the very category the game keeps at i. An unbound gauge
    // holds null and so fails, and so does one bound to another sin.
    bool AllGaugesBound() const {
        for (std::size_t i = 0; i < 7; ++i) {
            if (Gauge(i).category() != game->sins->categories()[i].get()) return false;
        }
        return true;
    }

    // Destroys the current skin and sets the next one with no frame between, so a test that needs
    // the old skin fully gone must run a frame itself. References to the old skin must not be used
    // afterwards.
    Vaskor::ConfessionarySkin& Replace(const char* path) {
        skin().GetObject().Destroy();
        Engine::SceneObject* next = Engine::Template::Instantiate(path, confessionary->skinParent.Get());
        confessionary->SetSkin(next->GetComponent<Vaskor::ConfessionarySkin>());
        return skin();
    }

    Vaskor::TopPanel* topBar = nullptr;
};

TEST_F(SkinWithTopBarTest, DressesTheTopBarAndBindsTheGauges) {
    Vaskor::ConfessionarySkin& church = Replace("UI/Confessionary/Portrait/ChurchSkin");
    EXPECT_EQ(topBar->background->sprite, "UI/Sprites/Skins/Church/TopBar");
    EXPECT_EQ(topBar->iPhoneXBackground->sprite, "UI/Sprites/Skins/Church/TopBar");
    EXPECT_EQ(topBar->clock->canvas->sprite, "UI/Sprites/Skins/Church/ClockFrame");
    EXPECT_EQ(topBar->clock->fill->sprite, church.clockBackground);
    EXPECT_EQ(topBar->clock->markings->sprite, church.clockMarkings);
    EXPECT_EQ(topBar->clock->hand->sprite, church.clockHand);
    EXPECT_EQ(topBar->dayText->color, church.textColor);
    EXPECT_EQ(topBar->purseText->color, church.textColor);
    // Indices 3 and 6 pin the order of the sins in the skin's lists, 6 being the last valid one.
    EXPECT_EQ(Gauge(3).icon->sprite, "UI/Sprites/Gauges/Icons/Anger");
    EXPECT_EQ(Gauge(6).letterFill->sprite, "UI/Sprites/Gauges/Letters/Envy");
    EXPECT_TRUE(AllGaugesBound());
    EXPECT_EQ(church.personViewport->confessionary.Get(), confessionary);
}

// The old skin goes at the end of the frame in which the new one binds the
// gauges: they must stay bound.
TEST_F(SkinWithTopBarTest, GaugesStayBoundAcrossASkinChange) {
    Replace("UI/Confessionary/Portrait/AbbeySkin");
    Frame();
    EXPECT_TRUE(AllGaugesBound());
    // No frame runs before the check, so the gauge must be unbound by the time Destroy returns.
    skin().GetObject().Destroy();
    EXPECT_EQ(Gauge(0).category(), nullptr);
}

struct ThumbCase {
    int index;
    const char* icon;    // expected icon and icon fill; nullptr: left as it was
    const char* letter;  // expected letter and letter fill; nullptr: left as it was
};

class ThumbGraphicsTest : public SkinWithTopBarTest, public testing::WithParamInterface<ThumbCase> {};

// Indices within the lists replace all four sprites. Those outside must leave the sprites alone,
// yet the tint and the insight thumb are still expected to be applied.
TEST_P(ThumbGraphicsTest, DressesTheGaugeForTheIndexKeepingTheIconAlpha) {
    Vaskor::SinCategoryThumb& gauge = Gauge(0);
    // A marker no skin uses, so a sprite left untouched can be told from one that was set.
    for (Engine::Image* image : {gauge.icon.Get(), gauge.iconFill.Get(), gauge.letter.Get(), gauge.letterFill.Get()}) {
        image->sprite = "Before";
    }
    gauge.icon->color.a = 0.3f;
    skin().SetThumbGraphics(gauge, GetParam().index);
    const std::string icon = GetParam().icon ? GetParam().icon : "Before";
    const std::string letter = GetParam().letter ? GetParam().letter : "Before";
    EXPECT_EQ(gauge.icon->sprite, icon);
    EXPECT_EQ(gauge.iconFill->sprite, icon);
    EXPECT_EQ(gauge.letter->sprite, letter);
    EXPECT_EQ(gauge.letterFill->sprite, letter);
    // Red, green and blue come from the skin, while 0.3 is the alpha set on the icon above. The
    // letter is expected to have the same alpha, although the test set it only on the icon.
    const Engine::Color tint{skin().thumbColor.r, skin().thumbColor.g, skin().thumbColor.b, 0.3f};
    EXPECT_EQ(gauge.icon->color, tint);
    EXPECT_EQ(gauge.letter->color, tint);
    EXPECT_EQ(gauge.insightBackground->sprite, skin().insightThumb);
}

// 0 and 4 lie inside the seven entries, 7 is the first index past the end and -1 lies before the
// start.
INSTANTIATE_TEST_SUITE_P(
    Indices, ThumbGraphicsTest,
    testing::Values(ThumbCase{0, "UI/Sprites/Gauges/Icons/Boast", "UI/Sprites/Gauges/Letters/Boast"},
                    ThumbCase{4, "UI/Sprites/Gauges/Icons/Nonchalance", "UI/Sprites/Gauges/Letters/Nonchalance"},
                    ThumbCase{7, nullptr, nullptr}, ThumbCase{-1, nullptr, nullptr}));

}  // namespace
