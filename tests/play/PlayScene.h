#pragma once
// The whole game as a player meets it: the scene and a game root started
// the way the game starts (a first run in a fresh data folder, seeded),
// driven with real pointer input through the App. Boot() runs it headless
// (fast, for long plays); BootDrawn() puts the SDL front end in front,
// drawing offscreen at phone size, for pictures.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/ISituation.h"
#include "core/ISituationHandler.h"
#include "core/SituationDealer.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/sdl/FrontEnd.h"
#include "foundation/UIModalStack.h"
#include "support/TempFolder.h"
#include "ui/ConfessionCard.h"
#include "ui/Confessionary.h"
#include "ui/DayEndView.h"
#include "ui/EndGameScreen.h"
#include "ui/GameBoot.h"
#include "ui/Letter.h"
#include "ui/MainMenu.h"
#include "ui/ModalPopup.h"
#include "ui/SeasonSubPage.h"
#include "ui/SinCategoryHelp.h"

namespace TestSupport {

class PlayScene : public testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 17;

    PlayScene() : random_(kSeed), drawRandom_(kSeed + 1) {
        Engine::DataFolder::SetPath(folder_.Path());
        Engine::Random::SetShared(&random_);
        Vaskor::SituationDealer::Bucket::SetRandom(&drawRandom_);
        Engine::Template::ClearCache();
    }
    ~PlayScene() override {
        scene_.reset();
        frontEnd.reset();
        Engine::Template::ClearCache();
        Vaskor::SituationDealer::Bucket::SetRandom(nullptr);
        Engine::Random::SetShared(nullptr);
        Engine::DataFolder::SetPath({});
    }

    void Boot() {
        scene_ = std::make_unique<Engine::Scene>(app);
        Vaskor::BootGame(game, *scene_);
    }
    void BootDrawn() {
        frontEnd = std::make_unique<Engine::Sdl::FrontEnd>(app, Engine::Sdl::FrontEnd::Options{.offscreen = true,
                                                                                                .audio = false});
        scene_ = std::make_unique<Engine::Scene>(app, frontEnd->GetScreenSize());
        frontEnd->Show(*scene_);
        Vaskor::BootGame(game, *scene_);
    }
    // Starts the game again from what it saved, as the game does when its
    // scene is reloaded: the scene and the root go, a new root starts in a
    // new scene (headless) with the same data folder.
    void Restart() {
        tweens.CancelAll();
        scene_.reset();
        std::destroy_at(&game);
        std::construct_at(&game);
        Boot();
    }
    Engine::Vector2 ScreenSize() const { return scene_->GetScreenSize(); }

    void Frame() { app.Step(app.TargetFrameTime()); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    Vaskor::ConfessionCard* Card() const {
        auto* confessionary = dynamic_cast<Vaskor::Confessionary*>(game.confessionary);
        return confessionary ? confessionary->card.Get() : nullptr;
    }
    bool CardWaits() const {
        const Vaskor::ConfessionCard* card = Card();
        return card && card->GetState() == Vaskor::ConfessionCard::State::WaitingInput;
    }
    // The button a player presses to go on when no card waits: a popup's,
    // letter's or sin category help's close button, going to sleep from the
    // end-of-day menu, a season-end page's Next, continuing from an ending,
    // or a new priest from the title screen; null when there is none.
    Engine::Button* PopupButton() const {
        if (auto* button = LiveButton<Vaskor::ModalPopup>([](auto& popup) { return popup.continueButton.Get(); })) {
            return button;
        }
        if (auto* button = LiveButton<Vaskor::Letter>([](auto& letter) { return letter.onExit.Get(); })) return button;
        if (auto* button = LiveButton<Vaskor::SinCategoryHelp>([](auto& help) { return help.continueButton.Get(); })) {
            return button;
        }
        if (auto* button = LiveButton<Vaskor::DayEndView>(
                [](auto& menu) { return menu.IsAsleep() ? nullptr : menu.sleepBtn.Get(); })) {
            return button;
        }
        if (auto* button = LiveButton<Vaskor::SeasonSubPage>([](auto& page) { return page.nextButton.Get(); })) {
            return button;
        }
        if (auto* button = LiveButton<Vaskor::EndGameScreen>([](auto& page) { return page.continueBtn.Get(); })) {
            return button;
        }
        return LiveButton<Vaskor::MainMenu>([](auto& title) { return title.newGameBtn.Get(); });
    }
    // The button the getter gives of the first live screen of that kind
    // whose button takes a tap now.
    template <typename Screen, typename Getter>
    Engine::Button* LiveButton(Getter button) const {
        std::vector<Screen*> screens;
        scene_->GetCanvas().GetComponentsInChildren(screens);
        for (Screen* screen : screens) {
            if (screen->GetObject().IsDestroyed()) continue;
            Engine::Button* found = button(*screen);
            if (found && found->IsInteractable()) return found;
        }
        return nullptr;
    }
    // Taps the button with the pointer once it is shown (after its opening animation).
    void Tap(Engine::Button& shown) {
        Engine::WeakRef<Engine::Button> alive(&shown);
        Frames(40);
        Engine::Button* button = alive.Get();
        if (!button || button->GetObject().IsDestroyed()) return;
        const Engine::RectTransform& rect = button->GetObject().GetTransform();
        const Engine::Vector2 centre = rect.TransformPoint(rect.GetRect().Center());
        app.GetInput().PointerDown(centre);
        Frame();
        app.GetInput().PointerUp(centre);
        Frame();
    }
    // Runs until the card waits for an answer, closing every popup on the way.
    bool RunToNextCard(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (CardWaits()) return true;
            if (Engine::Button* close = PopupButton()) Tap(*close);
            Frame();
        }
        return CardWaits();
    }

    // A villager's deed is on the card (not a story or a special person).
    bool VillagerConfesses() const {
        const Vaskor::ISituationHandler* handler = game.situationHandler;
        return handler && handler->active && handler->active->type == Vaskor::ISituation::Type::Random;
    }
    // Forgives card after card, closing what opens on the way, until a
    // villager's deed is on the card (past the tutorial's own stories).
    bool AnswerUntilAVillagerConfesses(int maxAnswers, int framesPerCard) {
        for (int answers = 0; answers < maxAnswers && !VillagerConfesses(); ++answers) {
            Swipe(true);
            if (!RunUntil([&] { return !CardWaits(); }, 5) || !RunToNextCard(framesPerCard)) return false;
        }
        return VillagerConfesses();
    }
    // What is on, for a message when play stalls.
    std::string Situation() const {
        const Vaskor::ISituationHandler* handler = game.situationHandler;
        const Vaskor::ConfessionCard* card = Card();
        std::string text = "card state " + std::to_string(card ? static_cast<int>(card->GetState()) : -1);
        text += Imbrel::UIModalStack::HasActiveWindows() ? ", a modal window open" : ", no modal window";
        text += game.time && game.time->isPaused ? ", clock paused" : ", clock running";
        if (game.time && !game.time->currentTry) text += ", no priest alive";
        if (handler && handler->active) {
            text += ", situation " + handler->active->GetID().value_or("?") + " of type " +
                    std::to_string(static_cast<int>(handler->active->type));
        } else {
            text += ", no situation";
        }
        return text;
    }
    // The card face's centre, in the screen's pixels (y up).
    Engine::Vector2 CardCentre() const {
        const Engine::RectTransform& face = *Card()->deedRT.Get();
        return face.TransformPoint(face.GetRect().Center());
    }

    // Presses on the card (unless the finger is down already) and moves the
    // pointer `dx` pixels sideways over `steps` frames; the finger stays down.
    void DragCard(float dx, int steps) {
        Engine::Input& input = app.GetInput();
        const Engine::Vector2 start = pointerDown_ ? dragEnd_ : CardCentre();
        if (!pointerDown_) {
            input.PointerDown(start);
            Frame();
        }
        pointerDown_ = true;
        for (int step = 1; step <= steps; ++step) {
            input.PointerMove(start + Engine::Vector2{dx * static_cast<float>(step) / static_cast<float>(steps), 0});
            Frame();
        }
        dragEnd_ = start + Engine::Vector2{dx, 0};
    }
    void Release() {
        app.GetInput().PointerUp(dragEnd_);
        pointerDown_ = false;
        Frame();
    }
    // A whole answer: drag two fifths of the screen's width and let go.
    void Swipe(bool forgive) {
        DragCard((forgive ? 0.4f : -0.4f) * ScreenSize().x, 8);
        Release();
    }

    TempFolder folder_;
    Engine::Random random_;
    Engine::Random drawRandom_;
    Engine::App app;
    std::unique_ptr<Engine::Sdl::FrontEnd> frontEnd;
    Engine::Tweens tweens{app};
    // Before the scene: the screens point to the root until they are freed.
    Vaskor::Game game;
    std::unique_ptr<Engine::Scene> scene_;

private:
    Engine::Vector2 dragEnd_;
    bool pointerDown_ = false;
};

}  // namespace TestSupport
