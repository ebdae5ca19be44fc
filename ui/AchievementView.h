#pragma once
// The achievements browser: three pages of the page scroller (endings,
// story characters, parish improvements), each a grid of thumbnails, and a
// details panel for an unlocked achievement. Opened from the title screen
// and the pause screen under the root canvas.
//
// The pages are built once, in the browser's first frame. Opening the
// details of an unseen achievement marks it seen, clears its badges (the
// thumbnail's and the page's) and runs the opener's refresh callback once,
// so the screen below can clear its own badge. While the panel is open the
// pager neither turns nor shows its bullets, and its arrows take no taps,
// so the panel never slides away with its page.
//
// The back button and the device back key close the panel when it is open,
// else the browser. The browser answers the back key from its creation to
// its destruction. It writes nothing but the seen marks; saving them is the
// opener's business (the refresh callback).

#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"
#include "foundation/PageScroller.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class AchievementItemView;
class AchievementsPage;
class Game;
class IAchievable;

class AchievementView : public Engine::Component {
public:
    static constexpr int kPageCount = 3;
    // The scroll view in each page, above which the details panel is shown.
    static constexpr const char* kScrollName = "Scroll";
    // Where the details panel waits while it is closed.
    static constexpr const char* kPanelHomePath = "PageScroller/Scaler";

    AchievementView() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Imbrel::PageScrollerPanel> pageScroller;
    Engine::WeakRef<Engine::SceneObject> detailsPanel;
    Engine::WeakRef<Engine::Text> detailsTitle;
    Engine::WeakRef<Engine::Image> detailsIcon;
    Engine::WeakRef<Engine::Text> detailsDescription;
    Engine::WeakRef<Engine::Text> detailsReward;
    Engine::WeakRef<Engine::SceneObject> landscapeMargins;
    Engine::WeakRef<Engine::Button> backBtn;
    // Run when an achievement has just been seen; may be empty.
    Engine::NotCloned<std::function<void()>> refreshParentAchievementNotifications;
    Game* game = nullptr;

    // Cloned under the parent (the root canvas) with the opener's refresh
    // callback; nullptr (with a warning) without its template.
    static AchievementView* Spawn(Game& game, Engine::SceneObject& parent, std::function<void()> refresh);

    // Opens the details panel on an unlocked achievement of the current page.
    void OnShowDetails(IAchievable& achievement, AchievementItemView& thumbnail);
    // Closes the details panel when it is open, else the browser.
    void OnBackPressed();
    void AndroidBackKey() { OnBackPressed(); }
    bool IsShowingDetails() const;
    // The pages, in order (the one unfilled first page before the first frame).
    std::vector<AchievementsPage*> pages() const;
    void PlayTap() const;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AchievementView>(*this); }
    // Reads the references "pageScroller", "detailsPanel", "detailsTitle",
    // "detailsIcon", "detailsDescription", "detailsReward",
    // "landscapeMargins" and "backBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<AchievementView>;

    AchievementsPage* CurrentPage() const;
    // The pager's arrows go while the details panel is open.
    void HideArrows() const;

    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<Engine::Subscription> backClick_;
};

}  // namespace Vaskor
