#pragma once
// The title screen, on screen whenever no priest is alive: the graveyard of
// past priests (a horizontal strip of pages, seven stones a page, oldest
// first, scrolled to the newest), and the buttons for a new priest, the
// achievements, sound, the credits, the social links and quitting.
//
// The strip is framed by blank pages, one on each side in portrait and
// three in landscape, whose width the layout's negative padding takes back
// (768 a page), so the scroll range covers the priests' pages only. Page
// templates alternate over the whole strip, blank pages included.
//
// A new game starts the priest at once and fades the screen out over
// 0.66 s; from the press on the screen takes no input (buttons, stones,
// the back key). The screen destroys itself when the fade ends and then
// restarts the clock. Muting here, and achievements marked seen in the
// browser opened from here, are saved at once: the title screen is the one
// place a change would otherwise wait for the next priest's save.
//
// It answers the device back key (the quit confirmation) from its creation
// to its destruction.

#include <memory>
#include <string>
#include <vector>

#include "core/GameHistory.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

namespace Engine {
class CloneMap;
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class DeathPage;
class EndingManager;
class Game;

class MainMenu : public Engine::Component {
public:
    static constexpr std::size_t kStonesPerPage = 7;
    static constexpr float kFadeSeconds = 0.66f;
    static constexpr float kBlankPageWidth = 768;
    // The quit button, hidden on a phone.
    static constexpr const char* kExitButtonPath = "Viewport/Top/ExitGame";

    MainMenu() : Component(kNoFrameCalls) {}
    MainMenu(const MainMenu& other);
    ~MainMenu() override;

    // The page templates by resource path: PageOdd at even positions of the
    // strip (0, 2, ...), PageEven at odd ones.
    std::string PageOdd;
    std::string PageEven;
    Engine::WeakRef<Engine::CanvasGroup> group;
    Engine::WeakRef<Engine::ScrollRect> scroller;
    Engine::WeakRef<Engine::RectTransform> pageParent;
    Engine::WeakRef<Engine::HorizontalLayoutGroup> contentLayout;
    Engine::WeakRef<Engine::Image> soundSprite;
    std::string soundEnabled;
    std::string soundMuted;
    Engine::WeakRef<Engine::SceneObject> notifications;
    Engine::WeakRef<Engine::Button> newGameBtn;
    Engine::WeakRef<Engine::Button> achievementsBtn;
    Engine::WeakRef<Engine::Button> soundBtn;
    Engine::WeakRef<Engine::Button> creditsBtn;
    Engine::WeakRef<Engine::Button> socialBtn;
    Engine::WeakRef<Engine::Button> exitBtn;

    Game* game = nullptr;
    const GameHistory* history = nullptr;
    // The game's endings table, which the stones read their reasons from;
    // none: "Unknown".
    const EndingManager* endings = nullptr;

    // Cloned under the parent (the root canvas) and filled; nullptr (with a
    // warning) without its template.
    static MainMenu* Spawn(Game& game, Engine::SceneObject& parent);

    void Populate(Game& game);
    // The pages of the strip, in order (blank ones included).
    std::vector<DeathPage*> pages() const;

    void OnNewGame();
    void OnAchievementsPressed();
    void OnRefreshNotifications();
    void OnSoundToggle();
    void OnCreditsPressed();
    void OnSocialPressed();
    void OnExitGame();
    void AndroidBackKey();
    // Whether the new-game fade is under way.
    bool IsStarting() const { return starting_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MainMenu>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<MainMenu>;

    // A page cloned at the strip's position p, filled with the entries.
    void AddPage(int position, const std::vector<GameHistory::Entry>& entries);
    void ShowSoundState();
    void PlayTap() const;
    Engine::Routine StartNewGame();

    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<Engine::RoutineHost> routines_;
    Engine::NotCloned<std::vector<Engine::Subscription>> clicks_;
    bool starting_ = false;
};

}  // namespace Vaskor
