/*
 * Drives a test page that picks a deck, then a story or special person, and has a runner play it.
 * The two choosers set the selection, the play button hands it to the runner, and the runner
 * reports back through DoLog, ShowVariables, Populate and OnPlayEnded. The page is either idle or
 * playing, and it asks the runner which, keeping no flag of its own. Initialize must join page,
 * data and runner before a choice or a click has an effect. Each widget reference may be empty,
 * and the step that needs it is then skipped.
 */
#include "ui/harness/TestView.h"

#include <cmath>
#include <functional>
#include <utility>

#include "core/GameDecks.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "story/CardGraph.h"
#include "story/EvalEngine.h"
#include "story/Story.h"
#include "ui/harness/TestCardView.h"
#include "ui/harness/TestChoice.h"
#include "ui/harness/TestData.h"
#include "ui/harness/TestRunner.h"

namespace Vaskor {

namespace {

// Constants and variables share one list, so the colour is what tells their rows apart.
constexpr Engine::Color kConstantColor{0.16f, 0.45f, 0.2f, 1};
constexpr Engine::Color kVariableColor{0.1f, 0.08f, 0.06f, 1};
constexpr Engine::Color kLogColor{0.1f, 0.08f, 0.06f, 1};
// The gap between rows and the margin around them, as the lists' layout groups have them.
constexpr float kRowSpacing = 4;
constexpr float kListPadding = 8;

// Stretches the list's rectangle over its active rows, so that its scroll view can move it.
void FitHeight(Engine::RectTransform& list) {
    // Starts with the margin above and below. Three rows of height 20 give 16 + 60 + 2 * 4 = 84;
    // an empty list keeps just the 16.
    float height = 2 * kListPadding;
    int rows = 0;
    Engine::SceneObject& object = list.GetObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        const Engine::SceneObject* row = object.GetChild(i);
        // Hidden rows take no space, which covers a template kept inactive inside its own list.
        // Destroyed rows are skipped because they can still be children right after RemoveRows.
        if (!row || !row->IsActiveSelf() || row->IsDestroyed()) continue;
        height += row->GetTransform().GetSize().y;
        ++rows;
    }
    if (rows > 1) height += kRowSpacing * static_cast<float>(rows - 1);
    list.SetSize({list.GetSize().x, height});
}

}  // namespace

// Copies only the widget references. Data, runner, selection and click subscriptions start empty
// in the copy, so it needs its own Initialize and does not answer the source's buttons. A new
// reference field has to be added here, in Read and in RemapReferences.
TestView::TestView(const TestView& other)
    : Component(other),
      contentParent(other.contentParent),
      card(other.card),
      deckSelect(other.deckSelect),
      dialogueSelect(other.dialogueSelect),
      argumentList(other.argumentList),
      argumentEntryTemplate(other.argumentEntryTemplate),
      logList(other.logList),
      logEntryTemplate(other.logEntryTemplate),
      logScroller(other.logScroller),
      notPlayingParent(other.notPlayingParent),
      notPlayingDrawButton(other.notPlayingDrawButton),
      notPlayingMessage(other.notPlayingMessage),
      punishButton(other.punishButton),
      forgiveButton(other.forgiveButton) {}

TestView::~TestView() = default;

// Page, data and runner hold one another by plain pointer, so none may go away while another still
// uses it.
void TestView::Initialize(TestData& testData, TestRunner& testRunner) {
    data = &testData;
    runner = &testRunner;
    runner->view = this;
    if (TestChoice* choice = deckSelect.Get()) {
        // The prompt takes option 0, which is why the decks count from 1.
        std::vector<std::string> options{"Select Deck"};
        for (const auto& entry : data->decks) options.push_back(entry.first);
        choice->SetOptions(std::move(options), [this](int option) { OnDeckSelected(option); });
    }
    SetNotPlayingEnabledStatus(false, "Select a deck and a dialogue to begin");
}

void TestView::OnDeckSelected(int option) {
    if (option <= 0 || !data) {
        selectedDeck.reset();
        if (TestChoice* choice = dialogueSelect.Get()) choice->SetOptions({}, {});
        // Also sets the idle message to "Select a dialogue", so the deck message has to be set
        // after this call.
        OnDialogueSelected(0);
        // While a graph plays, only the choice changes.
        if (!runner || !runner->IsPlaying()) SetNotPlayingEnabledStatus(false, "Select a deck and a dialogue to begin");
        return;
    }
    auto deck = data->decks.begin();
    // Option 1 is the first entry and takes no step; option 3 takes two. An option past the last
    // deck stops at the end and leaves the earlier selection as it was.
    for (int i = 1; i < option && deck != data->decks.end(); ++i) ++deck;
    if (deck == data->decks.end()) {
        Engine::Log::Warning("[TestView] Broken!");
        return;
    }
    selectedDeck = deck->second;
    std::vector<std::string> options{"Select Dialogue"};
    for (const auto& story : selectedDeck->stories) options.push_back("Story " + story->name);
    for (const auto& graph : selectedDeck->special) options.push_back("Special " + graph->name);
    if (TestChoice* choice = dialogueSelect.Get()) {
        choice->SetOptions(std::move(options), [this](int chosen) { OnDialogueSelected(chosen); });
    }
    // A dialogue chosen from the previous deck must not stay selected once the list belongs to
    // another deck.
    OnDialogueSelected(0);
}

void TestView::OnDialogueSelected(int option) {
    // Both are cleared first and at most one is set below, so a story and a special person are
    // never selected together.
    selectedCard.reset();
    selectedStory.reset();
    if (option <= 0 || !selectedDeck) {
        if (!runner || !runner->IsPlaying()) SetNotPlayingEnabledStatus(false, "Select a dialogue");
        return;
    }
    // Stories come first, in the order OnDeckSelected listed them. With 3 stories and 2 special
    // persons, option 3 is story index 2, option 4 is special index 0, and option 6 falls outside
    // both.
    const auto index = static_cast<std::size_t>(option - 1);
    const std::size_t stories = selectedDeck->stories.size();
    if (index < stories) {
        selectedStory = selectedDeck->stories[index];
    } else if (index - stories < selectedDeck->special.size()) {
        selectedCard = selectedDeck->special[index - stories];
    } else {
        Engine::Log::Warning("[TestView] Broken!");
        return;
    }
    // While a graph plays, only the choice changes.
    if (runner && runner->IsPlaying()) return;
    SetCardAreaShown(false);
    SetNotPlayingEnabledStatus(true, selectedStory ? "Story is ready to be played" : "Card is ready to be played");
}

// The panel is shown in either case; the flag decides only whether the play button is offered.
void TestView::SetNotPlayingEnabledStatus(bool enabled, const std::string& message) {
    if (Engine::RectTransform* panel = notPlayingParent.Get()) panel->GetObject().SetActive(true);
    if (Engine::Button* button = notPlayingDrawButton.Get()) button->GetObject().SetActive(enabled);
    if (Engine::Text* text = notPlayingMessage.Get()) text->text = message;
}

void TestView::StartPlaying() {
    if (!runner || runner->IsPlaying()) return;
    // The page is switched and cleared before the runner starts, because the run plays up to its
    // first decision inside the call and already logs and shows cards here. Clearing afterwards
    // would wipe that output.
    if (Engine::RectTransform* panel = notPlayingParent.Get()) panel->GetObject().SetActive(false);
    SetCardAreaShown(true);
    CleanLogs();
    SetPerson(nullptr);
    if (selectedCard) {
        runner->RunSpecial(selectedCard);
    } else if (selectedStory) {
        runner->RunStory(selectedStory);
    } else {
        // Nothing was selected, so the switch to the card area is undone.
        SetCardAreaShown(false);
        SetNotPlayingEnabledStatus(false, "Invalid setup!");
    }
}

void TestView::OnDecision(bool right) {
    if (runner) runner->OnDecisionTaken(right);
}

void TestView::ShowVariables(const Yarrik::EvalEngine* engine) {
    Engine::RectTransform* list = argumentList.Get();
    const Engine::Text* row = argumentEntryTemplate.Get();
    // The list is rebuilt from nothing on each call, so a null engine simply empties it.
    RemoveRows(list, row);
    if (engine) {
        for (const Yarrik::NamedValue& value : engine->constants()) {
            AddRow(list, row, value.name + ": " + Engine::FormatDouble(value.value), kConstantColor);
        }
        for (const Yarrik::NamedValue& value : engine->variables()) {
            AddRow(list, row, value.name + ": " + Engine::FormatDouble(value.value), kVariableColor);
        }
    }
    if (list) FitHeight(*list);
}

void TestView::DoLog(const std::string& message) {
    Engine::RectTransform* list = logList.Get();
    AddRow(list, logEntryTemplate.Get(), message, kLogColor);
    if (!list) return;
    FitHeight(*list);
    // The layout has to take in the new row before the scroller is moved, or the position would be
    // worked out against the old height.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    if (Engine::ScrollRect* scroller = logScroller.Get()) scroller->SetNormalizedPosition({0, 0});
}

void TestView::CleanLogs() {
    Engine::RectTransform* list = logList.Get();
    RemoveRows(list, logEntryTemplate.Get());
    if (list) FitHeight(*list);
}

void TestView::SetPerson(const IPerson* person) {
    if (TestCardView* view = card.Get()) view->SetPerson(person);
}

void TestView::Populate(const IPerson* person, const ContentNodes::CardNode& node) {
    if (TestCardView* view = card.Get()) view->Populate(person, node);
}

void TestView::OnPlayEnded() {
    SetCardAreaShown(false);
    // Reads the selection as it is now, not what was just played. If another deck was picked
    // during play, no dialogue is selected and the play button stays hidden.
    const bool ready = selectedCard || selectedStory;
    SetNotPlayingEnabledStatus(ready, ready ? "Try to play again?" : "Select a dialogue");
}

void TestView::SetCardAreaShown(bool shown) {
    if (Engine::RectTransform* area = contentParent.Get()) area->GetObject().SetActive(shown);
}

void TestView::AddRow(Engine::RectTransform* list, const Engine::Text* rowTemplate, const std::string& text,
                      const Engine::Color& color) {
    if (!list || !rowTemplate) return;
    Engine::SceneObject* row = rowTemplate->GetObject().Clone(&list->GetObject());
    Engine::Text* label = row ? row->GetComponent<Engine::Text>() : nullptr;
    if (!label) return;
    label->text = text;
    label->color = color;
    row->SetActive(true);
    Engine::RectTransform& rect = row->GetTransform();
    // Measured only after the text is set, since the height depends on it. It is rounded up, so
    // 17.2 becomes 18, and the width is kept. Callers run FitHeight afterwards to fit the list
    // itself.
    rect.SetSize({rect.GetSize().x, std::ceil(label->GetPreferredHeight())});
}

void TestView::RemoveRows(Engine::RectTransform* list, const Engine::Text* rowTemplate) {
    if (!list) return;
    Engine::SceneObject& object = list->GetObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        Engine::SceneObject* row = object.GetChild(i);
        // The template is spared because AddRow clones later rows from it. The index moves on
        // without correction, which relies on Destroy leaving the row in the child list for now;
        // otherwise every second row would be missed.
        if (row && (!rowTemplate || row != &rowTemplate->GetObject())) row->Destroy();
    }
}

// The handlers look at the runner when clicked, not here, so buttons may be bound before
// Initialize.
void TestView::Awake() {
    const std::pair<Engine::WeakRef<Engine::Button>*, std::function<void()>> bindings[] = {
        {&notPlayingDrawButton, [this] { StartPlaying(); }},
        {&punishButton, [this] { OnDecision(false); }},
        {&forgiveButton, [this] { OnDecision(true); }},
    };
    for (const auto& [ref, handler] : bindings) {
        if (Engine::Button* button = ref->Get()) clicks_.push_back(button->onClick.Subscribe(handler));
    }
}

// The strings are the keys looked up in the template, so renaming a field here alone does not
// rename its key.
void TestView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("contentParent", contentParent);
    fields.ReadRef("card", card);
    fields.ReadRef("deckSelect", deckSelect);
    fields.ReadRef("dialogueSelect", dialogueSelect);
    fields.ReadRef("argumentList", argumentList);
    fields.ReadRef("argumentEntryTemplate", argumentEntryTemplate);
    fields.ReadRef("logList", logList);
    fields.ReadRef("logEntryTemplate", logEntryTemplate);
    fields.ReadRef("logScroller", logScroller);
    fields.ReadRef("notPlayingParent", notPlayingParent);
    fields.ReadRef("notPlayingDrawButton", notPlayingDrawButton);
    fields.ReadRef("notPlayingMessage", notPlayingMessage);
    fields.ReadRef("punishButton", punishButton);
    fields.ReadRef("forgiveButton", forgiveButton);
}

// A fresh copy still refers to the source page's widgets. Without this step, playing on the copy
// would change the original's panels and lists.
void TestView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(contentParent);
    map.Remap(card);
    map.Remap(deckSelect);
    map.Remap(dialogueSelect);
    map.Remap(argumentList);
    map.Remap(argumentEntryTemplate);
    map.Remap(logList);
    map.Remap(logEntryTemplate);
    map.Remap(logScroller);
    map.Remap(notPlayingParent);
    map.Remap(notPlayingDrawButton);
    map.Remap(notPlayingMessage);
    map.Remap(punishButton);
    map.Remap(forgiveButton);
}

}  // namespace Vaskor
