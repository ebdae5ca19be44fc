#pragma once
// A scene with a game built from the shipped tables the way a first run
// builds it (the decks with their people, the season's confession pool,
// the parish missions over the shipped quest lines, the tutorial flags),
// with the root canvas and the template registry, for the pages of the
// end-of-day menu; a test may add the sound player (Listen). The test loads the templates it needs.

#include <memory>
#include <string>

#include "core/GameDecks.h"
#include "core/Tutorials.h"
#include "engine/scene/Template.h"
#include "rules/Missions.h"
#include "story/Story.h"
#include "support/Parish.h"
#include "support/SceneFixture.h"
#include "ui/Sounds.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace TestSupport {

class VillagePageFixture : public SceneFixture {
protected:
    VillagePageFixture() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        parish.NewGame();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.missions = std::make_unique<Vaskor::Missions>();
        game.missions->Initialize(&game);
    }
    ~VillagePageFixture() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    // Marks a shipped story completed, as playing it through would.
    void CompleteStory(const std::string& deck, const std::string& story) {
        const auto found = game.decks->GetStoryById(story, deck);
        ASSERT_TRUE(found) << deck << "/" << story;
        found->SetCompleted(true);
    }
    // The hamlet's quest line played through: its three quests claimed, which
    // builds the hamlet, the apothecary's draught and the wooden church.
    void ClaimTheHamletLine() {
        for (const char* story : {"WifeTutorial", "Jack of Spades"}) CompleteStory("Tutorial", story);
        for (const char* story : {"WashingDay", "MillersThumb"}) CompleteStory("Hamlet", story);
        game.missions->Recheck(false);
    }
    // Every quest line played through: the parish has grown into the city
    // and no mission is left.
    void ClaimEveryLine() {
        ClaimTheHamletLine();
        for (const char* story : {"CandleForTheFeast", "GravediggersTally"}) CompleteStory("Church", story);
        for (const char* story : {"MillersLoan", "BurnedPage"}) CompleteStory("Town", story);
        CompleteStory("City", "QuayThief");
        game.missions->Recheck(false);
        ASSERT_EQ(game.missions->activeQuestIdx(), 4);
    }
    // The shipped sound player, playing for the game.
    Vaskor::Sounds* Listen() {
        Vaskor::Sounds* sounds = Vaskor::Sounds::Spawn(canvas);
        if (sounds) sounds->SetGame(&game);
        return sounds;
    }
    // Whether the button tap is playing (a source plays until stopped).
    static bool Tapped(const Vaskor::Sounds& sounds) {
        const Engine::AudioSource* buttons = sounds.buttons.Get();
        return buttons && buttons->IsPlaying() && buttons->clip == sounds.onButtonTap;
    }
    // A tap through the pointer in the middle of the object.
    void Tap(const Engine::SceneObject& object) {
        const Engine::RectTransform& rect = object.GetTransform();
        const Engine::Vector2 centre = rect.TransformPoint(rect.GetRect().Center());
        app.GetInput().PointerDown(centre);
        Frame();
        app.GetInput().PointerUp(centre);
        Frame();
    }

    Parish parish;
    Vaskor::Game& game = parish.game;
};

}  // namespace TestSupport
