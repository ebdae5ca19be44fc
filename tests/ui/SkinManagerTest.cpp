// The confessionary's skins through the shipped portrait templates: the
// skin a new confessionary gets, switching, refreshing (with the person in
// view), recording a skin for later, names, and the saved form.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Template.h"
#include "rules/IPerson.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/Confessionary.h"
#include "ui/ConfessionarySkin.h"
#include "ui/PersonSilhouette.h"
#include "ui/PersonView.h"
#include "ui/SkinManager.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::ConfessionarySkin;
using Vaskor::SkinID;
using Vaskor::SkinManager;

// The least a person needs to be shown here: a fixed portrait, whose sprite name the tests look
// for again in a rebuilt skin.
class Portrayed : public IPerson {
public:
    Sprite GetPortrait() const override { return "Portraits/Sprites/Miller_Female2"; }
    Engine::Json ToJSON() const override { return Engine::Json(); }
    void FromJSON(const Engine::Json& /*root*/) override {}
};

class SkinManagerTest : public TestSupport::SceneFixture {
protected:
    SkinManagerTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->Initialize(&game);
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        // The skin templates are loaded by a routine, which gets six frames to finish before the
        // skin manager is set up.
        host.Start(game.uiTemplates->LoadConfessionarySkins());
        for (int i = 0; i < 6; ++i) Frame();
        game.skins = std::make_unique<SkinManager>();
        game.skins->Initialize(&game);
        changed = game.skins->onSkinChanged.Subscribe([this](ConfessionarySkin* skin) { raised.push_back(skin); });
    }

    // The scene objects must go while the game still exists, and the members are destroyed only
    // after this body. Going from the last child keeps the remaining indices valid, and the frame
    // lets the scene remove what was destroyed.
    ~SkinManagerTest() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    void Spawn() {
        confessionary = Vaskor::Confessionary::Spawn(game);
        ASSERT_NE(confessionary, nullptr);
        ASSERT_NE(Skin(), nullptr);
    }

    // Asked anew at each call, because a switch or a refresh replaces the skin and leaves an
    // earlier pointer on the destroyed one.
    ConfessionarySkin* Skin() const { return confessionary ? confessionary->skin() : nullptr; }
    std::string SkinName() const { return Skin() ? Skin()->GetObject().GetName() : "none"; }

    // The person walks in and stands at the confessional.
    void PersonIn() {
        confessionary->RegisterCallback([](Vaskor::IConfessionary::Event) {});
        confessionary->BringIn(std::make_shared<Portrayed>());
        for (int i = 0; i < 120; ++i) Frame();
    }

    // Follows the links from the skin to the viewport to the silhouette and gives null when one is
    // missing or the silhouette is inactive, so a non-null result means a person in view.
    Vaskor::PersonSilhouette* ShownPerson() const {
        Vaskor::PersonView* view = Skin() ? Skin()->personViewport.Get() : nullptr;
        Vaskor::PersonSilhouette* person = view ? view->prevPerson.Get() : nullptr;
        return person && person->GetObject().IsActiveSelf() ? person : nullptr;
    }

    TestSupport::LogCapture log;
    std::vector<ConfessionarySkin*> raised;
    Engine::Subscription changed;
    Engine::RoutineHost host;
    Vaskor::Game game;
    Vaskor::Confessionary* confessionary = nullptr;
};

// The skin is set before Spawn because that is when it is read. This first dressing does not count
// as a change, so the listeners hear nothing.
TEST_F(SkinManagerTest, ANewConfessionaryIsDressedInTheActiveSkin) {
    game.skins->activeSkin = SkinID::Church;
    Spawn();
    EXPECT_EQ(SkinName(), "ChurchSkin");
    EXPECT_EQ(game.skins->currentSkin.Get(), Skin());
    EXPECT_EQ(Skin()->GetObject().GetParent(), confessionary->skinParent.Get());
    EXPECT_EQ(Skin()->personViewport->confessionary.Get(), confessionary);
    EXPECT_TRUE(raised.empty());
}

TEST_F(SkinManagerTest, SwitchingReplacesTheSkinAndTellsItsListenersOnce) {
    Spawn();
    ConfessionarySkin* house = Skin();
    game.skins->SetSkin(SkinID::Abbey);
    // No frame has run since the switch, so the old object can still be asked; the child count is
    // taken after a frame, when it has left the parent.
    EXPECT_TRUE(house->GetObject().IsDestroyed());
    EXPECT_EQ(SkinName(), "AbbeySkin");
    EXPECT_EQ(raised, std::vector<ConfessionarySkin*>{Skin()});

    // Setting the skin that is already active raises nothing; ForceRefresh is the way to rebuild
    // it.
    game.skins->SetSkin(SkinID::Abbey);
    EXPECT_EQ(raised.size(), 1u);
    Frame();
    EXPECT_EQ(confessionary->skinParent->GetChildCount(), 1u);
}

TEST_F(SkinManagerTest, ThePersonAtTheConfessionaryStaysInViewAcrossASwitch) {
    Spawn();
    PersonIn();
    // No frame runs before the checks, so the new skin's viewport must show the person as part of
    // the switch itself.
    game.skins->SetSkin(SkinID::Cathedral);
    ASSERT_NE(ShownPerson(), nullptr);
    EXPECT_EQ(ShownPerson()->icon->sprite, "Portraits/Sprites/Miller_Female2");
    EXPECT_NE(confessionary->current(), nullptr);
}

TEST_F(SkinManagerTest, ARefreshRebuildsTheSameSkinWithThePersonInView) {
    Spawn();
    PersonIn();
    ConfessionarySkin* before = Skin();
    game.skins->ForceRefresh();
    EXPECT_TRUE(before->GetObject().IsDestroyed());
    EXPECT_EQ(SkinName(), "HouseSkin");
    EXPECT_EQ(raised, std::vector<ConfessionarySkin*>{Skin()});
    ASSERT_NE(ShownPerson(), nullptr);
    EXPECT_EQ(ShownPerson()->icon->sprite, "Portraits/Sprites/Miller_Female2");
}

TEST_F(SkinManagerTest, ASilentlyRecordedSkinShowsAtTheNextRefresh) {
    Spawn();
    // With true the name is only recorded: the skin in view stays and no listener is told until a
    // refresh.
    game.skins->SetSkin("Cathedral", true);
    EXPECT_EQ(game.skins->activeSkin, SkinID::Cathedral);
    EXPECT_EQ(SkinName(), "HouseSkin");
    EXPECT_TRUE(raised.empty());
    game.skins->ForceRefresh();
    EXPECT_EQ(SkinName(), "CathedralSkin");

    game.skins->SetSkin("Church", false);
    EXPECT_EQ(SkinName(), "ChurchSkin");
}

TEST_F(SkinManagerTest, AReloadedConfessionaryGetsASkinOfItsOwn) {
    Spawn();
    Vaskor::Confessionary* old = confessionary;
    old->GetObject().Destroy();
    Spawn();
    EXPECT_NE(confessionary, old);
    EXPECT_EQ(Skin()->GetObject().GetParent(), confessionary->skinParent.Get());
    // Spawn raises nothing, so the one entry comes from this refresh, which must dress the new
    // confessionary and not the destroyed one.
    game.skins->ForceRefresh();
    EXPECT_EQ(Skin()->GetObject().GetParent(), confessionary->skinParent.Get());
    EXPECT_EQ(raised, std::vector<ConfessionarySkin*>{Skin()});
}

TEST_F(SkinManagerTest, ALoadedSkinIsShownAtOnce) {
    Spawn();
    game.skins->FromJSON(*Engine::Json::ParseText(R"({"activeSkin": 2})").value);
    EXPECT_EQ(SkinName(), "AbbeySkin");
    // An object without the field reads as House and replaces the Abbey just shown, rather than
    // leaving the current skin.
    game.skins->FromJSON(Engine::Json::MakeObject());
    EXPECT_EQ(SkinName(), "HouseSkin");
}

TEST(SkinManagerNames, OnlyTheFourExactNamesAreSkins) {
    struct Case {
        const char* name;
        SkinID skin;
        bool warns;
    };
    for (const Case& c : {Case{"House", SkinID::House, false}, Case{"Church", SkinID::Church, false},
                          Case{"Abbey", SkinID::Abbey, false}, Case{"Cathedral", SkinID::Cathedral, false},
                          Case{"church", SkinID::House, true}, Case{"", SkinID::House, true}}) {
        // Each case needs a fresh capture: the empty name is looked for by the bare message
        // prefix, which a warning left from the case before would also contain.
        TestSupport::LogCapture log;
        EXPECT_EQ(SkinManager::SkinFromString(c.name), c.skin) << c.name;
        EXPECT_EQ(log.Contains(std::string("[SkinManager] Incorrect skin id: ") + c.name), c.warns) << c.name;
    }
}

// Without a confessionary (headless) the skin is only recorded.
TEST(SkinManagerSave, RoundTripsAndReadsABadSkinAsHouse) {
    SkinManager skins;
    skins.SetSkin(SkinID::Cathedral);
    EXPECT_EQ(skins.ToJSON().ToText(), R"({"activeSkin":3})");
    SkinManager loaded;
    loaded.FromJSON(skins.ToJSON());
    EXPECT_EQ(loaded.activeSkin, SkinID::Cathedral);

    // Abbey is saved as 2 and Cathedral as 3, so 4 is one past the last; a name and a fraction are
    // no valid ids either. Church is set before each load, so House can only come from the load.
    for (const char* saved :
         {R"({"activeSkin": 4})", R"({"activeSkin": -1})", R"({"activeSkin": "Abbey"})", R"({"activeSkin": 1.5})"}) {
        TestSupport::LogCapture log;
        loaded.activeSkin = SkinID::Church;
        loaded.FromJSON(*Engine::Json::ParseText(saved).value);
        EXPECT_EQ(loaded.activeSkin, SkinID::House) << saved;
        EXPECT_EQ(log.Warnings(), 1u) << saved;
    }
    TestSupport::LogCapture log;
    loaded.activeSkin = SkinID::Church;
    // An empty value is read as a save without a skin: House again, but with no warning, unlike a
    // bad id.
    loaded.FromJSON(Engine::Json());
    EXPECT_EQ(loaded.activeSkin, SkinID::House);
    EXPECT_EQ(log.Warnings(), 0u);
}

}  // namespace
