#pragma once
// One gauge of the top bar's row: the meter of one deadly-sin category.
//
// The fill (of the icon and of the letter alike) runs between the category's
// two limits; an empty gauge still shows a sliver (0.04) and a full one stops
// short of the frame (0.95); values beyond the limits, and limits that are
// equal, are clamped to that range. The fill warms from amber to red as the
// meter leaves the middle. Every frame, after the others' updates, a bound
// gauge that is not frozen notices a changed meter and animates to it (up
// to one second, with a pulse of scale and frame colour); it always comes to
// rest at scale 1, the normal frame colour and exactly the new value.
//
// SetMarker previews a choice under the player's finger: from insight
// Category the frame is highlighted, from Direction the content moves up or
// down by 20, at Values the label shows the scaled change. A tap on the
// gauge opens the category help, or switches the one it drives.
//
// The gauge is unbound (shows nothing new, ignores taps but closing) until
// the skin binds it; it unbinds when it is destroyed. Everything works
// without a skin: only the sprites stay the template's.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

class DeadlySinCategory;

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;
class SinCategoryHelp;

class SinCategoryThumb : public Engine::Component {
public:
    // The gauge's colours.
    static constexpr Engine::Color normal{1, 1, 1, 1};
    static constexpr Engine::Color highlight{204 / 255.0f, 81 / 255.0f, 43 / 255.0f, 1};
    static constexpr Engine::Color midColor{1, 193 / 255.0f, 84 / 255.0f, 1};
    static constexpr Engine::Color limitColor{234 / 255.0f, 102 / 255.0f, 84 / 255.0f, 1};
    // The fill of an empty and of a full gauge.
    static constexpr float kEmptyFill = 0.04f;
    static constexpr float kFullFill = 0.95f;
    // How far the marker moves the content, and how long it takes.
    static constexpr float kMarkerOffset = 20;
    static constexpr float kMarkerSeconds = 0.2f;
    // The child hidden in the help's copies of the row.
    static constexpr const char* kChainsName = "Chains";

    SinCategoryThumb() : Component(kLateUpdateCall) {}

    // Template-set parts.
    Engine::WeakRef<Engine::Image> frame;              // pulses on a change, highlights under a marker
    Engine::WeakRef<Engine::Animator> displaySwapper;  // "Swap" (to letters), "SwapBack" (to icons)
    Engine::WeakRef<Engine::Image> icon;
    Engine::WeakRef<Engine::Image> iconFill;
    Engine::WeakRef<Engine::Image> letter;
    Engine::WeakRef<Engine::Image> letterFill;
    Engine::WeakRef<Engine::RectTransform> contentParent;  // moved up or down by the marker
    Engine::WeakRef<Engine::Image> insightBackground;
    Engine::WeakRef<Engine::Text> insightLabel;  // its parent is shown or hidden with it
    Engine::WeakRef<Engine::Animator> limitAnimation;  // "Death" (the ending screen), "Idle"
    Engine::WeakRef<Engine::Button> button;            // the tap that opens the help

    // Value changes are not picked up while set (the ending screen's death
    // animation); they are animated once it is cleared.
    bool frozen = false;

    // Binds the gauge to the meter: reads the limits, shows the value at
    // rest, clears the label and follows the meter's reloads.
    void Initialize(Game& game, DeadlySinCategory& category);
    // Forgets the meter (also when the gauge is destroyed).
    void Unbind();
    // The meter was reloaded: shows its value at once and at rest, stopping
    // a value animation under way.
    void OnValueReloaded();

    // Shows a value at rest: fill colour, fill amount and label.
    void SetForValue(float value);
    // The fill amount of a value between the limits, clamped to the gauge.
    static float FillFor(float value, float minimum, float maximum);
    // The fill colour of a value: amber in the middle, red at 0 and 100.
    static Engine::Color FillColorFor(float value);

    // Animates from one value to another (routine of the gauge).
    Engine::Routine SetValue(int startValue, int endValue);

    // Previews a choice's change of this meter (0: no change) at the game's
    // insight level; nothing at insight None.
    void SetMarker(int delta);
    // Moves the marker toward the target over 0.2 s (routine of the gauge).
    Engine::Routine LerpMarker(float target, bool active);

    // Plays "Swap" (letters) or "SwapBack" (icons), from its start or, when
    // instant, at its end.
    void SetDisplayType(bool letters, bool instant);

    // Back to the living look after the death animation ("Idle").
    void ResetDeathGraphics();

    // The help this gauge drives (null: none); with a category the skin in
    // use dresses the gauge for it.
    void TutorialSet(DeadlySinCategory* category, SinCategoryHelp* help);
    // The gauge's tap: opens or switches the help (bound gauge), or closes
    // the one it drives (unbound gauge).
    void HandleTutorialScreen();

    Game* game() const { return game_; }
    DeadlySinCategory* category() const { return category_; }
    // Whether a value animation is running.
    bool changing() const { return changing_.IsRunning(); }
    // Whether a marker animation is running.
    bool marking() const { return marking_.IsRunning(); }
    int lastValue() const { return lastValue_; }
    float minimumValue() const { return minimumValue_; }
    float maximumValue() const { return maximumValue_; }
    SinCategoryHelp* SinHelper() const { return sinHelper_.Get(); }

    // A copy starts unbound, with no help.
    std::unique_ptr<Engine::Component> Clone() const override;
    // Reads the references "frame", "displaySwapper", "icon", "iconFill",
    // "letter", "letterFill", "contentParent", "insightBackground",
    // "insightLabel", "limitAnimation", "button".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void ReadLimits();
    void SetScale(float scale);
    void SetFrameColor(Engine::Color color);
    void ShowLabel(bool shown);
    // The game's insight level as a number (None 0 ... Values 3).
    int InsightLevel() const;
    static Engine::Routine ValueSteps(Engine::WeakRef<SinCategoryThumb> thumb, int startValue, int endValue);
    static Engine::Routine MarkerSteps(Engine::WeakRef<SinCategoryThumb> thumb, float target, bool active);

    Game* game_ = nullptr;
    DeadlySinCategory* category_ = nullptr;
    int lastValue_ = 0;
    float minimumValue_ = 0;
    float maximumValue_ = 100;
    Engine::WeakRef<SinCategoryHelp> sinHelper_;
    Engine::NotCloned<Engine::Subscription> reloaded_;
    Engine::NotCloned<Engine::Subscription> tapped_;
    Engine::NotCloned<Engine::RoutineHandle> changing_;
    Engine::NotCloned<Engine::RoutineHandle> marking_;
    Engine::NotCloned<Engine::RoutineHost> routines_;
};

}  // namespace Vaskor
