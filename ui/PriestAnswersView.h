#pragma once
// The priest's two answer boxes of the confession card: the punish answer
// (left) and the forgive answer (right), shown while the card is inside
// the matching drop zone. A box either slides in from its side of the
// screen (circular ease-out in, quintic ease-out back) or, with
// useTransparency, fades in and out (linear); every move takes 0.3 s.
//
// Initialize hides both boxes at once (slid out by the left box's width, or
// faded to 0). Showing a box that is already in place and hiding one that is
// already away start nothing; a fading box fades in again from 0. The
// component cancels its tweens when it is destroyed.
//
// Template fields: "leftContainer", "rightContainer" (the boxes, moved by
// their anchored x), "leftAnswer", "rightAnswer" (their Texts), "leftGroup",
// "rightGroup" (their CanvasGroups, for fading), "useTransparency".

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class PriestAnswersView : public Engine::Component {
public:
    static constexpr float animDuration = 0.3f;

    PriestAnswersView() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::RectTransform> leftContainer;
    Engine::WeakRef<Engine::Text> leftAnswer;
    Engine::WeakRef<Engine::CanvasGroup> leftGroup;
    Engine::WeakRef<Engine::RectTransform> rightContainer;
    Engine::WeakRef<Engine::Text> rightAnswer;
    Engine::WeakRef<Engine::CanvasGroup> rightGroup;
    bool useTransparency = false;

    // Takes the left box's width and puts both boxes away at once.
    void Initialize();
    void SetLeft(bool enabled);
    void SetRight(bool enabled);
    void BindAnswers(const std::string& left, const std::string& right);
    void SetAnswerColor(Engine::Color left, Engine::Color right);

    float GetBoxWidth() const { return boxWidth_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PriestAnswersView>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // side: -1 for the left box, +1 for the right one.
    void SetBox(Engine::RectTransform* box, Engine::CanvasGroup* group, float side, bool enabled);

    float boxWidth_ = 0;
};

}  // namespace Vaskor
