#pragma once
// The in-game menu of a running priesthood: resume, resign, achievements,
// social links, sound, hard reset, quit, and a developer panel (sin reports
// and cheats) in developer builds only. It stops the clock while it is open
// and restarts it on resume only when it stopped it itself; resigning and
// the hard reset leave the clock to what follows.
//
// Instance is the open pause screen, set when its object wakes and cleared
// only when that same screen goes. Resigning and the hard reset are locked
// until the first seasons' tutorial is over (or the cheat menu is on). The
// screen answers the device back key (resume) from its creation to its
// destruction.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

namespace Engine {
class CloneMap;
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class PauseScreen : public Engine::Component {
public:
    static constexpr const char* kSuicideButtonPath = "CenterButtons/SuicideBtn";
    static constexpr const char* kHardResetButtonPath = "BottomButtons/HardResetBtn";
    static constexpr const char* kBottomDecoratorPath = "BottomDecorator";

    static inline PauseScreen* Instance = nullptr;

    PauseScreen() : Component(kNoFrameCalls) {}
    PauseScreen(const PauseScreen& other);
    ~PauseScreen() override;

    Engine::WeakRef<Engine::RectTransform> devToolsPanel;
    Engine::WeakRef<Engine::Button> flagASinBtn;
    Engine::WeakRef<Engine::Button> cheatsBtn;
    Engine::WeakRef<Engine::Image> soundSprite;
    std::string soundEnabled;
    std::string soundMuted;
    Engine::WeakRef<Engine::SceneObject> notifications;
    Engine::WeakRef<Engine::Button> resumeBtn;
    Engine::WeakRef<Engine::Button> achievementsBtn;
    Engine::WeakRef<Engine::Button> socialBtn;
    Engine::WeakRef<Engine::Button> soundBtn;
    Engine::WeakRef<Engine::Button> exitBtn;

    Engine::NotCloned<std::function<void()>> callback;  // run on resume; may be empty
    Game* game = nullptr;
    bool timeWasRunning = true;

    // Cloned under the parent (the root canvas), initialised, with the
    // resume callback; nullptr (with a warning) without its template.
    static PauseScreen* Spawn(Game& game, Engine::SceneObject& parent, std::function<void()> onResume);

    // Pauses the clock (noting whether it ran) and prepares the buttons.
    void Initialize(Game& game);
    // The developer panel shows when either switch is on, with the button of each switch that is on.
    void SetDeveloperStatus(bool cheatMenu, bool allowSinReporting);
    void OnRefreshNotifications();

    void OnResume();
    void CommitSuicide();
    void OnAchievementsClicked();
    void OnSocialButton();
    void OnSoundToggle();
    void OnHardReset();
    void OnExitGame();
    void OnFlagASin();
    void OnCheats();
    void AndroidBackKey() { OnResume(); }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PauseScreen>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<PauseScreen>;

    // Destroys the screen; false when it is closed already.
    bool Close();
    void ShowSoundState();
    void PlayTap() const;
    // What the agreed hard reset does: the screen goes, all progress is
    // erased, the game's routines stop, and the play scene starts afresh.
    void DoHardReset();

    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<std::vector<Engine::Subscription>> clicks_;
};

}  // namespace Vaskor
