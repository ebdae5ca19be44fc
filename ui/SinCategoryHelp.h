#pragma once
// The help overlay of one sin category: its name, its synonyms, what too
// much forgiving and too much punishing lead to (each beside a gauge dressed
// for the category), and a copy of the top bar's gauge row in which the
// category shown stands out; tapping another gauge of the copy switches the
// help to that category.
//
// At most one help is open (Instance). It answers the back key like its
// close button. In its first frame it pauses the game clock when the clock
// runs; closing resumes the clock only when the help itself paused it, so a
// clock paused by someone else stays paused, also for a help closed before
// its first frame. Closing also completes the tutorial step TapOnCategory.
//
// The panel sits below the top bar and is scaled down evenly when the
// screen is too short for it (a landscape window), following the window.

#include <memory>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

class DeadlySinCategory;

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;
class SinCategoryThumb;
class SinCategoryView;

class SinCategoryHelp : public Engine::Component {
public:
    // The alpha of the copied gauges that do not show the category.
    static constexpr float kOtherCategoryAlpha = 0.25f;
    // The space kept above and below the panel.
    static constexpr float kPanelMargin = 18;

    SinCategoryHelp() : Component(kUpdateCall) {}

    // Template-set.
    Engine::WeakRef<Engine::Text> title;
    Engine::WeakRef<Engine::Text> synonymLine;
    Engine::WeakRef<Engine::Text> punishHint;
    Engine::WeakRef<SinCategoryThumb> punishThumb;
    Engine::WeakRef<Engine::Text> forgiveHint;
    Engine::WeakRef<SinCategoryThumb> forgiveThumb;
    Engine::WeakRef<Engine::Button> continueButton;  // the close button
    Engine::WeakRef<Engine::RectTransform> panel;     // pinned by its top centre
    // The copy of the top bar's row, made on first use.
    Engine::WeakRef<SinCategoryView> cloneView;

    // The open help, or null.
    static SinCategoryHelp* Instance();

    // Clones the help's template under the root canvas and shows the
    // category; null, with a warning, without a game, root canvas or template.
    static SinCategoryHelp* Spawn(DeadlySinCategory& category);

    // Shows the category's texts and dresses the two example gauges for it
    // (one at the sin limit, one at the virtue limit).
    void Populate(DeadlySinCategory& category);
    // Makes the copy of the row on first use; then only the copied gauge of
    // the category shown is fully opaque.
    void RefreshCategories();
    // Closes the help.
    void OnContinue();
    void AndroidBackKey() { OnContinue(); }

    DeadlySinCategory* displayed() const { return displayed_; }
    // Whether the help paused the clock and will resume it.
    bool timeWasRunning() const { return timeWasRunning_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SinCategoryHelp>(*this); }
    // Reads the references "title", "synonymLine", "punishHint",
    // "punishThumb", "forgiveHint", "forgiveThumb", "continueButton", "panel".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Forwards the back key to the help while it lives in a scene.
    using BackKey = Imbrel::BackKeyForwarder<SinCategoryHelp>;

    void CopyTopBarRow();
    // Places the panel below the top bar, scaled to fit the screen.
    void FitPanel();
    // Dresses an example gauge for the category shown, showing the value.
    void DressExample(SinCategoryThumb& gauge, float value) const;
    static void HideChains(SinCategoryThumb& gauge);

    DeadlySinCategory* displayed_ = nullptr;
    bool timeWasRunning_ = false;
    bool closed_ = false;
    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<Engine::Subscription> continueClicked_;
};

}  // namespace Vaskor
