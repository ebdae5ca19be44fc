#pragma once
// The story test harness's page: choosers for a deck and for one of its
// stories or special persons, the bare card display with a punish and a
// forgive button, the list of the story engine's values and the log of
// what the graph raised.
//
// Idle: the idle panel shows a message, and its play button once a
// dialogue is chosen. Playing: the card area shows and the answer buttons
// act; when the flow ends the page is back to ready ("Try to play again?").
// Choosing another deck or dialogue while playing changes only the choice:
// the graph in play runs on until it ends.

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "ui/harness/ITestDisplay.h"

namespace Engine {
class CloneMap;
class SceneObject;
class TemplateFields;
}  // namespace Engine
namespace Yarrik {
class Story;
}

namespace Vaskor {

class CardGraph;
class GameDeckDefinition;
class TestCardView;
class TestChoice;
class TestData;
class TestRunner;

class TestView : public Engine::Component, public ITestDisplay {
public:
    TestView() : Component(kNoFrameCalls) {}
    TestView(const TestView& other);
    ~TestView() override;

    Engine::WeakRef<Engine::RectTransform> contentParent;
    Engine::WeakRef<TestCardView> card;
    Engine::WeakRef<TestChoice> deckSelect;
    Engine::WeakRef<TestChoice> dialogueSelect;
    Engine::WeakRef<Engine::RectTransform> argumentList;
    Engine::WeakRef<Engine::Text> argumentEntryTemplate;
    Engine::WeakRef<Engine::RectTransform> logList;
    Engine::WeakRef<Engine::Text> logEntryTemplate;
    Engine::WeakRef<Engine::ScrollRect> logScroller;
    Engine::WeakRef<Engine::RectTransform> notPlayingParent;
    Engine::WeakRef<Engine::Button> notPlayingDrawButton;
    Engine::WeakRef<Engine::Text> notPlayingMessage;
    Engine::WeakRef<Engine::Button> punishButton;
    Engine::WeakRef<Engine::Button> forgiveButton;

    TestData* data = nullptr;
    TestRunner* runner = nullptr;
    std::shared_ptr<GameDeckDefinition> selectedDeck;
    std::shared_ptr<CardGraph> selectedCard;
    std::shared_ptr<Yarrik::Story> selectedStory;

    // Fills the deck chooser and shows the idle message; the runner shows here from now.
    void Initialize(TestData& testData, TestRunner& testRunner);
    // 0: no deck; k: the k-th deck by name, whose dialogues fill the second chooser.
    void OnDeckSelected(int option);
    // 0: nothing; k: the (k-1)-th story, then the special persons after the stories.
    void OnDialogueSelected(int option);
    void SetNotPlayingEnabledStatus(bool enabled, const std::string& message);
    // Plays the chosen special person, else the chosen story, from a fresh log.
    void StartPlaying();
    // right = forgive.
    void OnDecision(bool right);
    void OnResetVariables() { ShowVariables(nullptr); }
    void CleanLogs();

    void DoLog(const std::string& message) override;
    void ShowVariables(const Yarrik::EvalEngine* engine) override;
    void SetPerson(const IPerson* person) override;
    void Populate(const IPerson* person, const ContentNodes::CardNode& node) override;
    void OnPlayEnded() override;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TestView>(*this); }
    // References: every WeakRef field above, by its name.
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void SetCardAreaShown(bool shown);
    // A row cloned from the template's object under the list, showing the text in the colour.
    static void AddRow(Engine::RectTransform* list, const Engine::Text* rowTemplate, const std::string& text,
                       const Engine::Color& color);
    static void RemoveRows(Engine::RectTransform* list, const Engine::Text* rowTemplate);

    Engine::NotCloned<std::vector<Engine::Subscription>> clicks_;
};

}  // namespace Vaskor
