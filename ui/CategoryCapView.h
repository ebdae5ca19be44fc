#pragma once
// The line of a category cap challenge drawn on its category's gauge in the
// top bar: a bar at the threshold's height with arrows pointing to the
// allowed side (turned half a turn for a keep-above challenge), in the
// skin's text colour. It plays "Show" when the challenge starts (not when
// it is restored from a save), and "Success" or "Failed" when it ends;
// the end of that animation destroys the line.
//
// activeAnimations counts the result animations playing; a person change
// waits for it to reach 0 (WaitForCapAnimations, AnimationWaiter). A line
// is counted at most once and taken out when its animation ends or when it
// is destroyed by anything else, so a line that dies mid-animation never
// holds the confessionary up. A line not shown when its challenge ends (the
// letter line while icons show), or whose challenge is dropped without a
// result, goes at once. Every subscription (skin, result, unbinding) ends
// with the line.

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class CategoryCapChallenge;
class ConfessionarySkin;

class CategoryCapView : public Engine::Component, public Engine::IAnimationEventHandler {
public:
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kSuccessState = "Success";
    static constexpr const char* kFailedState = "Failed";

    CategoryCapView() : Component(kNoFrameCalls) {}
    CategoryCapView(const CategoryCapView& other);

    // Template-set.
    Engine::WeakRef<Engine::Animator> animator;
    Engine::WeakRef<Engine::RectTransform> markerContainer;
    Engine::WeakRef<Engine::Image> arrowLeft;
    Engine::WeakRef<Engine::Image> arrowRight;
    Engine::WeakRef<Engine::Image> bar;

    // Result animations playing.
    static inline int activeAnimations = 0;

    // The two lines of the challenge's gauge in the live top bar: beside
    // its icon fill and beside its letter fill; only the one shown plays
    // its entrance (with doAnim). Empty without a top bar or gauge.
    static std::vector<CategoryCapView*> Spawn(CategoryCapChallenge& challenge, bool doAnim);
    // One line cloned beside the fill (under its parent, just before it).
    static CategoryCapView* Spawn(CategoryCapChallenge& challenge, Engine::RectTransform& relTransform, bool doAnim);
    // Colour, height, side, subscriptions, and "Show" with doAnim.
    void Initialize(CategoryCapChallenge& challenge, bool doAnim);

    void OnChallengeResult(bool success);
    void OnSkinChanged(const ConfessionarySkin* newSkin);
    bool OnAnimationEvent(const std::string& name, const std::string& argument) override;

    // Ends in the first frame in which no result animation plays.
    static Engine::Routine WaitForCapAnimations();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CategoryCapView>(*this); }
    // Reads the references "animator", "markerContainer", "arrowLeft",
    // "arrowRight" and "bar".
    void Read(Engine::TemplateFields& fields);

protected:
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void SetColor(Engine::Color color);
    void Uncount();
    void Unsubscribe();

    bool counted_ = false;
    Engine::NotCloned<Engine::Subscription> skinChanged_;
    Engine::NotCloned<Engine::Subscription> result_;
    Engine::NotCloned<Engine::Subscription> unbound_;
};

}  // namespace Vaskor
