#pragma once
// The tavern, a village page opened from the end-of-day menu: the whispers
// of the village, one row per whisper that has something to tell, in a new
// random order each time the list is filled. Each row tells of a situation
// that is coming (a villager drawn ahead, a pending preemption challenge).
//
// Once the potion tutorial step (Chloroform) has been played the page shows
// the priest's potions, and each row offers to spend one to preempt what it
// tells of; the list is then filled anew and the game saved. A preemption
// that finds nothing at its place (the whispers changed under the page)
// keeps the potion. Before that step the rows are text only.
//
// The first visit ever completes the tutorial step FirstEnterTavern and
// puts the potion salesman's story into the dealer's bucket, whether or not
// the tavern has anything to whisper that night.
//
// Opening the page starts the tavern's ambience; leaving it (the exit
// button or the back key) destroys the page and brings back the end-of-day
// ambience. The page answers the back key from its waking to its
// destruction.

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"
#include "rules/IWhisper.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;
class Purse;
class TavernWhisperView;

class TavernView : public Engine::Component {
public:
    // The salesman's story, added to the dealer on the first visit.
    static constexpr const char* kSalesmanDeck = "Chloroform";
    static constexpr const char* kSalesmanId = "Salesman";
    static constexpr const char* kSalesmanStage = "Initial";
    static constexpr int kSalesmanWeight = 100;

    TavernView() : Component(kNoFrameCalls) {}

    // The resource path of one row's template (a TavernWhisperView).
    std::string whisperTemplate;
    // Shown instead of the list when nothing is whispered; its children
    // "EndSeason" and "Empty" say why.
    Engine::WeakRef<Engine::SceneObject> noWhispersContent;
    // The rows' parent.
    Engine::WeakRef<Engine::RectTransform> whisperContainer;
    // The potion count; its child "Number" is the text.
    Engine::WeakRef<Engine::SceneObject> preemptionParent;
    Engine::WeakRef<Engine::Button> exitBtn;
    Game* game = nullptr;
    Purse* purse = nullptr;

    // Clones the page under the parent (the end-of-day menu's page parent)
    // and initialises it; nullptr, with a warning, without templates.
    static TavernView* Spawn(Game& game, Engine::SceneObject& parent);

    // Keeps the game and its purse, fills the page, starts the ambience.
    void Initialize(Game& game);
    // The list from the game's whispers, and the potion count.
    void Repopulate();
    // Destroys the rows and makes one per whisper with a message.
    void Populate(const std::vector<std::unique_ptr<IWhisper>>& whispers);
    // A row's confirmed preemption: removes what the whisper at that index
    // of the fetched list tells of, paying one potion, fills the page again
    // and saves. Nothing is paid when nothing is at the index.
    void OnDeedPreempted(int index);
    // The exit button and the back key.
    void OnExitTavern();

    // The rows now in the list, in their order.
    std::vector<TavernWhisperView*> Rows() const;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TavernView>(*this); }
    // Reads "whisperTemplate" (a resource path) and the references
    // "noWhispersContent", "whisperContainer", "preemptionParent", "exitBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    class BackKey : public Imbrel::BackKeyReceiver {
    public:
        explicit BackKey(TavernView& view) : view_(view) {}
        void AndroidBackKey() override { view_.OnExitTavern(); }

    private:
        TavernView& view_;
    };

    bool ChloroformPlayed() const;
    void ShowNoWhispers();
    // The potion tutorial's first step, once ever.
    void FirstVisit();
    // The container as tall as its rows, scrolled back to the top.
    void FitContainer();

    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<Engine::Subscription> exitClicked_;
};

}  // namespace Vaskor
