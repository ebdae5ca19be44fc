// The story test harness page on its own canvas, drawn offscreen: choosing
// a deck and a dialogue, playing a special person with the answer buttons'
// handler, and a picture of a card in play at 540x960.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameDecks.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "play/DrawnScreen.h"
#include "story/CardGraph.h"
#include "story/Story.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "ui/harness/Test.h"
#include "ui/harness/TestCardView.h"
#include "ui/harness/TestChoice.h"
#include "ui/harness/TestView.h"

namespace {

// Drives the page through its objects rather than by taps: the fixture opens it, looks an option
// up by its text and hands the index to a chooser's Select, and the tests read the outcome back
// from the view. The chosen deck decides which dialogues are offered, so the deck has to come
// first. The message, the draw button's visibility and the texts in the two row lists stand for
// what the player would see.
const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

// Gives -1 for a text that is not listed. The fixture passes the result straight to Select, so
// callers must spell an option exactly as it is listed, prefix included, as in "Special Town
// Crier".
int IndexOf(const std::vector<std::string>& options, const std::string& option) {
    const auto found = std::find(options.begin(), options.end(), option);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

// The texts of the active rows under the list.
std::vector<std::string> Rows(const Engine::RectTransform* list) {
    std::vector<std::string> rows;
    if (!list) return rows;
    const Engine::SceneObject& object = list->GetObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        const Engine::SceneObject* row = object.GetChild(i);
        // Destroyed rows can still hang under the list, so they are skipped like the hidden ones;
        // otherwise a cleared list could still look filled.
        if (!row || !row->IsActiveSelf() || row->IsDestroyed()) continue;
        if (const auto* text = row->GetComponent<Engine::Text>()) rows.push_back(text->text);
    }
    return rows;
}

std::string Message(const Vaskor::TestView& view) { return view.notPlayingMessage.Get()->text; }

// Looks at the parents as well, so a button that is active itself but sits in a hidden panel
// counts as not shown.
bool Shown(const Engine::WeakRef<Engine::Button>& button) { return button.Get()->GetObject().IsActiveInHierarchy(); }

class StoryHarnessTest : public TestSupport::DrawnScreen {
protected:
    void Open() {
        OpenScene(540, 960);
        harness = Vaskor::Test::Spawn(scene->GetCanvas());
        ASSERT_NE(harness, nullptr);
        Frames(2);
        view = harness->view.Get();
        ASSERT_NE(view, nullptr);
    }
    void ChooseDeck(const std::string& deck) {
        Vaskor::TestChoice* choice = view->deckSelect.Get();
        choice->Select(IndexOf(choice->options(), deck));
    }
    // Needs a deck chosen first, because the options searched here are those of the selected deck.
    void ChooseDialogue(const std::string& dialogue) {
        Vaskor::TestChoice* choice = view->dialogueSelect.Get();
        choice->Select(IndexOf(choice->options(), dialogue));
    }

    // Both stay null until Open has run, so each test calls it before anything else.
    Vaskor::Test* harness = nullptr;
    Vaskor::TestView* view = nullptr;
};

TEST_F(StoryHarnessTest, TheChoosersListDecksThenStoriesThenSpecialPersons) {
    Open();
    const std::vector<std::string>& decks = view->deckSelect.Get()->options();
    ASSERT_GE(decks.size(), 2u);
    EXPECT_EQ(decks[0], "Select Deck");
    // The placeholder at index 0 is left out of the sorting check: "Hamlet" sorts before "Select
    // Deck", so including it would fail.
    EXPECT_TRUE(std::is_sorted(decks.begin() + 1, decks.end()));
    EXPECT_EQ(Message(*view), "Select a deck and a dialogue to begin");
    EXPECT_FALSE(Shown(view->notPlayingDrawButton));

    // Hamlet: two stories, then its special persons.
    ChooseDeck("Hamlet");
    const std::vector<std::string>& dialogues = view->dialogueSelect.Get()->options();
    ASSERT_EQ(dialogues.size(), 1 + view->selectedDeck->stories.size() + view->selectedDeck->special.size());
    // The fixed indexes below rest on this count: 0 is the placeholder, 1 and 2 are the stories,
    // and 3 is the first special person.
    ASSERT_EQ(view->selectedDeck->stories.size(), 2u);
    EXPECT_EQ(dialogues[0], "Select Dialogue");
    EXPECT_EQ(dialogues[1], "Story " + view->selectedDeck->stories[0]->name);
    EXPECT_EQ(dialogues[3], "Special " + view->selectedDeck->special[0]->name);
    EXPECT_EQ(Message(*view), "Select a dialogue");

    view->dialogueSelect.Get()->Select(3);
    EXPECT_EQ(view->selectedCard, view->selectedDeck->special[0]);
    EXPECT_EQ(view->selectedStory, nullptr);
    EXPECT_EQ(Message(*view), "Card is ready to be played");
    EXPECT_TRUE(Shown(view->notPlayingDrawButton));

    view->dialogueSelect.Get()->Select(1);
    EXPECT_EQ(view->selectedStory, view->selectedDeck->stories[0]);
    EXPECT_EQ(Message(*view), "Story is ready to be played");

    // Returning to the deck placeholder must also drop the story picked under the old deck, and
    // with it the draw button.
    view->deckSelect.Get()->Select(0);
    EXPECT_EQ(view->selectedDeck, nullptr);
    EXPECT_EQ(view->selectedStory, nullptr);
    EXPECT_EQ(Message(*view), "Select a deck and a dialogue to begin");
    EXPECT_FALSE(Shown(view->notPlayingDrawButton));
}

TEST_F(StoryHarnessTest, APlayedSpecialPersonShowsItsCardValuesAndLogThenEnds) {
    Open();
    TestSupport::LogCapture logs;
    ChooseDeck("Hamlet");
    ChooseDialogue("Special Town Crier");
    view->StartPlaying();
    Frames(2);
    EXPECT_TRUE(view->contentParent.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(view->notPlayingParent.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(view->card.Get()->content.Get()->text.empty());
    EXPECT_EQ(view->card.Get()->pName.Get()->text, "Wendel Horn");
    const std::vector<std::string> values = Rows(view->argumentList.Get());
    EXPECT_NE(std::find(values.begin(), values.end(), "Coins: 25"), values.end());
    EXPECT_NE(std::find(values.begin(), values.end(), "stage: 0"), values.end());
    EXPECT_FALSE(Rows(view->logList.Get()).empty());
    // Taken before the dialogue is changed below, so the picture still shows the chooser on the
    // person being played.
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "StoryHarness");

    // Choosing another dialogue while playing changes only the choice.
    ChooseDialogue("Select Dialogue");
    EXPECT_TRUE(view->contentParent.Get()->GetObject().IsActiveSelf());

    // One answer ends this person's card: the runner stops and the values are cleared, while the
    // log keeps its rows so that the decision can still be read.
    view->OnDecision(true);
    Frames(1);
    EXPECT_FALSE(harness->runner.IsPlaying());
    EXPECT_FALSE(view->contentParent.Get()->GetObject().IsActiveSelf());
    EXPECT_TRUE(Rows(view->argumentList.Get()).empty());
    const std::vector<std::string> log = Rows(view->logList.Get());
    EXPECT_NE(std::find(log.begin(), log.end(), "Decision taken"), log.end());
    // Hamlet is still selected but the dialogue went back to its placeholder during play, so the
    // page asks for a dialogue only.
    EXPECT_EQ(Message(*view), "Select a dialogue");
}

}  // namespace
