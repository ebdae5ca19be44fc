#pragma once
// What the confession card shows: the card's colour by the kind of
// situation, the suit decoration, the person's name and profession, the
// deed as paragraphs shrunk to fit, the priest's two answers, the show
// animation with the swipe tutorial, and the preview of how the answer
// under the finger would move the seven sin gauges.
//
// Promises:
// - A deed is split at line feeds (empty lines dropped), one paragraph per
//   piece with a spacer between two; a deed taller than the deed area is
//   scaled down to fit it, a shorter (or empty) one keeps scale 1.
// - The preview gives gauge i the shown side's modifier i: the active
//   decision node's when there is one, else the shown sin row's (a list
//   shorter than the row of gauges reads 0 for the rest); leaving a zone
//   or a reset returns every marker to rest. With neither, nothing moves.
// - Reset leaves the view idle: animator off, no tutorial, answers away,
//   markers at rest, no active node or row.
//
// Template fields (paths from the template root):
//   "card" (ConfessionCard), "animator" (Animator), "background" (RawImage,
//   tinted by "tutorialColor", "regularColor", "storyColor",
//   "specialEventColor"), "decoration" (RawImage, showing "neutralFaction",
//   "spadesFaction", "heartsFaction", "clubsFaction", "diamondsFaction": image
//   paths), "personName", "personProfession" (Texts), "deedParent" (the deed
//   area), "answerView" (PriestAnswersView), "paragraphTemplate" (an inactive
//   object with a Text, cloned per paragraph), "spaceTemplate" (an inactive
//   spacer object), "categoryView" (SinCategoryView; when left out, the top
//   bar's gauge row is taken on first use).

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "rules/Faction.h"
#include "rules/IPerson.h"
#include "rules/SinData.h"
#include "story/CardGraph.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine
namespace ContentNodes {
class CardNode;
}
namespace Yarrik::Nodes {
class IDecisionNode;
}

namespace Vaskor {

class ConfessionCard;
class ISituation;
class PriestAnswersView;
class SinCategoryView;

// The look of the confession card.
using CardViewType = CardGraph::ViewType;

class ConfessionCardView : public Engine::Component {
public:
    // The name that starts the swipe tutorial.
    static constexpr const char* kTutorialName = "Jack of Spades";
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kTutorialState = "Tutorial";

    ConfessionCardView() : Component(kNoFrameCalls) {}

    Engine::WeakRef<ConfessionCard> card;
    Engine::WeakRef<Engine::Animator> animator;
    Engine::WeakRef<Engine::RawImage> background;
    Engine::Color tutorialColor;
    Engine::Color regularColor;
    Engine::Color storyColor;
    Engine::Color specialEventColor;
    Engine::WeakRef<Engine::RawImage> decoration;
    std::string neutralFaction;
    std::string spadesFaction;
    std::string heartsFaction;
    std::string clubsFaction;
    std::string diamondsFaction;
    Engine::WeakRef<Engine::Text> personName;
    Engine::WeakRef<Engine::Text> personProfession;
    Engine::WeakRef<Engine::RectTransform> deedParent;
    Engine::WeakRef<PriestAnswersView> answerView;
    Engine::WeakRef<Engine::SceneObject> paragraphTemplate;
    Engine::WeakRef<Engine::SceneObject> spaceTemplate;
    Engine::WeakRef<SinCategoryView> categoryView;

    // A story card node: its line and answers after wildcard expansion; the
    // node becomes the active one. A null node warns and shows nothing.
    void Show(const ContentNodes::CardNode* node, const std::shared_ptr<IPerson>& person);
    // The main show: card type from the active situation, the card reset
    // when it is not hidden and put in Showing, header, deed, answers, the
    // card-showing sound and the "Show" animation from its first pose.
    void Show(const std::shared_ptr<IPerson>& person, const std::string& line, const std::string& leftText,
              const std::string& rightText);
    // The decision node whose modifiers the preview shows; null for none.
    void SetActiveCard(const Yarrik::Nodes::IDecisionNode* node) { activeNode_ = node; }
    // The sin row whose modifiers the preview shows when no node is active.
    void SetActiveSin(SinDataPtr row) { activeSin_ = std::move(row); }
    void SetAnswerColor(Engine::Color left, Engine::Color right);
    // The show animation ended (from the card).
    void OnShowFinished();
    void Reset();

    // The drop zones' status handlers: the answer box and the preview.
    void OnPunishZone(bool inside);
    void OnForgiveZone(bool inside);

    // The gauge preview of one side.
    void SetCategoryDisplay(bool forgive, bool display);
    // Gauge i gets values[i] (0 past the end of the list), or 0 when not
    // displayed.
    void ShowValues(const std::vector<int>& values, bool display);

    // The card type and suit of the situation: an ordinary (random or
    // challenge) one is Regular and Neutral; a scripted person's takes its
    // card graph's look and faction; a story is Tutorial, SpecialEvent or
    // Story with its story person's faction (any other person: a warning and
    // Neutral); a story character's is Regular with the character's faction;
    // anything else, or none, is Regular and Neutral with a warning.
    void SetCardType(const ISituation* situation);
    // A type outside the enum leaves the tint, a faction outside it the decoration.
    void SetCardType(CardViewType type, Faction faction);
    void SetHeader(const IPerson* person);
    void SetContent(const std::string& fullDeed);

    // The swipe tutorial is running.
    bool IsDragTutorial() const { return dragTutorial_; }
    // Ends the swipe tutorial as the player takes the card: the face back at
    // the animation's first pose, the animator off, the top bar's hint
    // hidden, the tutorial step complete.
    void EndDragTutorial();
    const Yarrik::Nodes::IDecisionNode* GetActiveNode() const { return activeNode_; }
    // The deed area's height when the view was created.
    float GetBaseHeight() const { return baseHeight_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ConfessionCardView>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    SinCategoryView* Gauges();
    std::vector<int> PreviewValues(bool forgive) const;
    void SetAnimatorEnabled(bool enabled);
    void HideTutorialHint();

    bool dragTutorial_ = false;
    const Yarrik::Nodes::IDecisionNode* activeNode_ = nullptr;
    SinDataPtr activeSin_;
    float baseHeight_ = 0;
};

}  // namespace Vaskor
