/*
 * Builds the pause menu, ties its buttons to handlers and carries out what they ask. Spawn clones
 * the template, then Initialize stores the game, stops the clock and sets up the icons and locks,
 * and the resume callback is stored last. Awake does the wiring, which needs no game. The handlers
 * reach the clock, sounds, tutorials and loop through the game pointer and skip what is absent.
 * Those that leave the menu destroy its object first and still use its members afterwards, so they
 * count on the screen outliving Destroy until the handler returns.
 */
#include "ui/PauseScreen.h"

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/IConfessionCard.h"
#include "core/SaveManager.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/AchievementNotificationCounter.h"
#include "telemetry/Cheats.h"
#include "ui/AchievementView.h"
#include "ui/CheatsScreen.h"
#include "ui/ExitConfirmationPopup.h"
#include "ui/HardResetConfirmationPopup.h"
#include "ui/ScreenSpawn.h"
#include "ui/SocialPopup.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

// Copies only what the template sets. The callback, game, timeWasRunning, back key and click
// subscriptions take their defaults, so a clone starts unbound and wires itself in its own Awake.
// A new template field must be added here as well as in Read, and a reference also in
// RemapReferences.
PauseScreen::PauseScreen(const PauseScreen& other)
    : Component(other),
      devToolsPanel(other.devToolsPanel),
      flagASinBtn(other.flagASinBtn),
      cheatsBtn(other.cheatsBtn),
      soundSprite(other.soundSprite),
      soundEnabled(other.soundEnabled),
      soundMuted(other.soundMuted),
      notifications(other.notifications),
      resumeBtn(other.resumeBtn),
      achievementsBtn(other.achievementsBtn),
      socialBtn(other.socialBtn),
      soundBtn(other.soundBtn),
      exitBtn(other.exitBtn) {}

PauseScreen::~PauseScreen() = default;

PauseScreen* PauseScreen::Spawn(Game& game, Engine::SceneObject& parent, std::function<void()> onResume) {
    if (!game.uiTemplates) {
        Engine::Log::Warning("[PauseScreen] No game templates to open the pause screen with.");
        return nullptr;
    }
    // The caller gets nullptr as well when the template yields no screen, and then the clock has
    // not been touched and onResume is dropped.
    auto* screen = ScreenSpawn::Spawn<PauseScreen>(game.uiTemplates->PauseScreenTemplate, &parent);
    if (!screen) return nullptr;
    screen->Initialize(game);
    screen->callback = std::move(onResume);
    return screen;
}

void PauseScreen::Awake() {
    Instance = this;
    backKey_ = std::make_unique<BackKey>(*this);
    // Pairs each button reference with its handler. A button the template leaves out is skipped,
    // so the menu works with a partial set.
    const std::pair<Engine::WeakRef<Engine::Button>*, void (PauseScreen::*)()> bindings[] = {
        {&resumeBtn, &PauseScreen::OnResume},         {&achievementsBtn, &PauseScreen::OnAchievementsClicked},
        {&socialBtn, &PauseScreen::OnSocialButton},   {&soundBtn, &PauseScreen::OnSoundToggle},
        {&exitBtn, &PauseScreen::OnExitGame},         {&flagASinBtn, &PauseScreen::OnFlagASin},
        {&cheatsBtn, &PauseScreen::OnCheats},
    };
    for (const auto& [button, handler] : bindings) {
        if (Engine::Button* target = button->Get()) {
            // The handler is copied into the lambda because the table exists only during this
            // call, while clicks come later. clicks_ holds the subscriptions for the screen.
            clicks_.push_back(target->onClick.Subscribe([this, handler = handler] { (this->*handler)(); }));
        }
    }
    // These two buttons have no reference field, so they are looked up by their path below the
    // screen.
    const std::pair<const char*, void (PauseScreen::*)()> byPath[] = {
        {kSuicideButtonPath, &PauseScreen::CommitSuicide},
        {kHardResetButtonPath, &PauseScreen::OnHardReset},
    };
    for (const auto& [path, handler] : byPath) {
        const Engine::SceneObject* object = GetObject().Find(path);
        if (Engine::Button* target = object ? object->GetComponent<Engine::Button>() : nullptr) {
            clicks_.push_back(target->onClick.Subscribe([this, handler = handler] { (this->*handler)(); }));
        }
    }
    if (const Engine::SceneObject* decorator = GetObject().Find(kBottomDecoratorPath)) {
        // The label and the exit button trade places: mobile shows the label and hides the button,
        // other platforms do the reverse.
        const bool mobile = Engine::Platform::IsMobile();
        if (Engine::SceneObject* label = decorator->Find("GameLabel")) label->SetActive(mobile);
        if (Engine::SceneObject* exit = decorator->Find("ExitGameButton")) exit->SetActive(!mobile);
    }
}

void PauseScreen::OnDestroy() {
    // If another screen woke before this one went, Instance already points to the newer one and
    // must stay.
    if (Instance == this) Instance = nullptr;
    backKey_.reset();
}

void PauseScreen::Initialize(Game& root) {
    game = &root;
    if (root.time) {
        // timeWasRunning starts as true, so only a clock found paused changes it. Opened over a
        // paused game, it becomes false, and OnResume then leaves the clock stopped.
        if (root.time->isPaused) {
            timeWasRunning = false;
        } else {
            root.time->SetPaused(true);
        }
    }
    ShowSoundState();
    SetDeveloperStatus(Cheats::cheatMenu, Cheats::allowSinReporting);
    OnRefreshNotifications();
    // Without a tutorials object the step counts as not played, so the buttons stay locked unless
    // the cheat menu is on. This is checked once, at opening.
    const bool unlocked = Cheats::cheatMenu || (root.tutorials && root.tutorials->IsPlayed(Tutorials::Step::FirstNewSeason2));
    if (!unlocked) {
        for (const char* path : {kSuicideButtonPath, kHardResetButtonPath}) {
            const Engine::SceneObject* object = GetObject().Find(path);
            if (Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr) {
                // The button stays visible and only stops taking clicks.
                button->interactable = false;
            }
        }
    }
}

// With cheatMenu off and allowSinReporting on, the panel shows with the flag button alone. With
// both off only the panel is hidden, and the buttons keep their own state.
void PauseScreen::SetDeveloperStatus(bool cheatMenu, bool allowSinReporting) {
    Engine::RectTransform* panel = devToolsPanel.Get();
    if (!cheatMenu && !allowSinReporting) {
        if (panel) panel->GetObject().SetActive(false);
        return;
    }
    if (panel) panel->GetObject().SetActive(true);
    if (Engine::Button* cheats = cheatsBtn.Get()) cheats->GetObject().SetActive(cheatMenu);
    if (Engine::Button* flag = flagASinBtn.Get()) flag->GetObject().SetActive(allowSinReporting);
}

void PauseScreen::OnRefreshNotifications() {
    // Without a game the badge is hidden.
    if (Engine::SceneObject* badge = notifications.Get()) badge->SetActive(game && AchievementNotificationCounter::HasUnseenAchievements(*game));
}

bool PauseScreen::Close() {
    // A second press, or the back key after a click, finds the object already destroyed. The false
    // makes the caller stop, so the resume or the resignation runs only once.
    if (GetObject().IsDestroyed()) return false;
    PlayTap();
    GetObject().Destroy();
    return true;
}

void PauseScreen::OnResume() {
    if (!Close()) return;
    // The clock restarts before the callback, so the callback finds the game running again.
    if (game && game->time && timeWasRunning) game->time->SetPaused(false);
    // The local copy keeps the function alive while it runs, even if it replaces or clears the
    // member.
    const std::function<void()> resumed = static_cast<const std::function<void()>&>(callback);
    if (resumed) resumed();
    // The first resume completes the menu tutorial; resigning does not.
    if (game && game->tutorials && !game->tutorials->IsPlayed(Tutorials::Step::InGameMenuTutorial)) {
        game->tutorials->Complete(Tutorials::Step::InGameMenuTutorial);
    }
}

void PauseScreen::CommitSuicide() {
    if (!Close()) return;
    // The open confession card is reset before the game ends.
    if (IConfessionCard* card = ConfessionCardHost::Get()) card->Reset();
    if (game && game->loop) game->loop->EndGame("Suicide", nullptr);
}

void PauseScreen::OnAchievementsClicked() {
    PlayTap();
    if (!game || !game->rt) return;
    // The menu may be gone when the view calls back, so the lambda holds a weak reference and then
    // does nothing. Otherwise the badge is worked out afresh.
    AchievementView::Spawn(*game, *game->rt, [screen = Engine::WeakRef<PauseScreen>(this)] {
        if (PauseScreen* menu = screen.Get()) menu->OnRefreshNotifications();
    });
}

void PauseScreen::OnSocialButton() {
    PlayTap();
    if (game && game->rt) SocialPopup::Spawn(*game->rt);
}

void PauseScreen::OnSoundToggle() {
    // The switch is flipped before the tap, so the tap is played under the new setting.
    if (game && game->sounds) game->sounds->SetMuted(!game->sounds->muted);
    PlayTap();
    ShowSoundState();
}

void PauseScreen::OnHardReset() {
    PlayTap();
    if (!game || !game->rt) return;
    Engine::WeakRef<PauseScreen> self(this);
    // Nothing is erased until the popup calls back. The extra IsDestroyed check covers a screen
    // that the weak reference still finds although it has been destroyed already.
    HardResetConfirmationPopup::Spawn(*game->rt, [self] {
        if (PauseScreen* screen = self.Get(); screen && !screen->GetObject().IsDestroyed()) screen->DoHardReset();
    });
}

void PauseScreen::DoHardReset() {
    GetObject().Destroy();
    // The order matters: progress is erased first, then the routines stop, and only then does the
    // scene reload.
    Game* root = game;
    if (!root) return;
    SaveManager::HardReset(*root);
    // Nothing of the old game may run on into the new scene.
    root->StopAll();
    Engine::Platform::ReloadScene();
}

void PauseScreen::OnExitGame() {
    PlayTap();
    ExitConfirmationPopup::Spawn(GetObject());
}

void PauseScreen::OnFlagASin() {
    PlayTap();
    Engine::Log::Info("[PauseScreen] The sin report is not in this build yet; nothing opens.");
}

void PauseScreen::OnCheats() {
    PlayTap();
    if (game) CheatsScreen::Spawn(*game);
}

void PauseScreen::ShowSoundState() {
    // Missing game or sounds count as not muted, so the enabled picture is shown.
    const bool muted = game && game->sounds && game->sounds->muted;
    if (Engine::Image* picture = soundSprite.Get()) picture->sprite = muted ? soundMuted : soundEnabled;
}

void PauseScreen::PlayTap() const {
    if (game && game->sounds) game->sounds->PlayButtonTap();
}

void PauseScreen::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("devToolsPanel", devToolsPanel);
    fields.ReadRef("flagASinBtn", flagASinBtn);
    fields.ReadRef("cheatsBtn", cheatsBtn);
    fields.ReadRef("soundSprite", soundSprite);
    fields.Read("soundEnabled", soundEnabled);
    fields.Read("soundMuted", soundMuted);
    fields.ReadRef("notifications", notifications);
    fields.ReadRef("resumeBtn", resumeBtn);
    fields.ReadRef("achievementsBtn", achievementsBtn);
    fields.ReadRef("socialBtn", socialBtn);
    fields.ReadRef("soundBtn", soundBtn);
    fields.ReadRef("exitBtn", exitBtn);
}

// Points the clone's references at its own children instead of the original's. The two sound
// strings are resource names and need no remapping.
void PauseScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(devToolsPanel);
    map.Remap(flagASinBtn);
    map.Remap(cheatsBtn);
    map.Remap(soundSprite);
    map.Remap(notifications);
    map.Remap(resumeBtn);
    map.Remap(achievementsBtn);
    map.Remap(socialBtn);
    map.Remap(soundBtn);
    map.Remap(exitBtn);
}

}  // namespace Vaskor
