// The tavern page over the shipped templates and tables: the rows it makes
// from the whispers (and their indexes in the fetched list), what it says
// when nobody whispers, the potion tutorial's two looks, preempting with a
// draught (and the saved game), the first visit's salesman, the ambience on
// entering and leaving, and the back key.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/SaveManager.h"
#include "core/Tutorials.h"
#include "engine/DataFolder.h"
#include "engine/Settings.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "foundation/BackStack.h"
#include "foundation/DataEncoder.h"
#include "support/DealerParish.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"
#include "ui/DayEndView.h"
#include "ui/Sounds.h"
#include "ui/TavernView.h"
#include "ui/TavernWhisperView.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Step = Vaskor::Tutorials::Step;
using Vaskor::ISituation;
using Vaskor::TavernView;
using Vaskor::TavernWhisperView;

// Opens the tavern page over a dealer whose situation queue the tests fill by hand, then presses
// its buttons or calls its handlers and checks the rows, purse, queue, sounds and save file. A row
// carries its whisper's index in the fetched list, and that index leads a confirmed draught back
// to the situation to remove, after which the page fills its rows again. Several tests change the
// queue or purse while the page is open, to see that the handlers check the present state and not
// the one the row was built from. Screens must be destroyed before the game they point to.
class TavernViewTest : public TestSupport::SceneFixture {
protected:
    TavernViewTest() {
        // Comes first so that whatever is saved lands in this test's own folder, which also lets
        // Saved() start out false.
        Engine::DataFolder::SetPath(data.Path());
        Imbrel::DataEncoder::InitializePattern(Engine::Settings::ScramblePattern());
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->TavernViewTemplate.Load();
        sounds = Vaskor::Sounds::Spawn(canvas);
        if (sounds) sounds->SetGame(&game);
        game.purse->chloroform = 2;
        // Drops what the setup logged, so a test that expects no warnings counts only its own.
        parish.log.Clear();
    }
    ~TavernViewTest() override {
        // The canvas belongs to the base class and outlives the members here, so screens left on
        // it are destroyed now, while the game they refer to still exists. Going from the last
        // child down keeps the remaining indexes valid even if a child leaves the list at once.
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
        Engine::DataFolder::SetPath({});
    }

    void SetUp() override { ASSERT_NE(sounds, nullptr); }

    // The dealer's live queue, not a copy, so a test can change it underneath an open page.
    std::deque<Vaskor::SituationPtr>& Queue() { return parish.dealer().situationBuffer().queue; }
    // A villager of the season's pool, queued with his deed; his whisper.
    std::string QueueConfession() {
        std::shared_ptr<Vaskor::RandomSituation> confession = parish.parish.Deal();
        EXPECT_NE(confession, nullptr);
        if (!confession) return "";
        Queue().push_back(confession);
        return confession->GetTavernWhisper();
    }
    // A queued situation the tavern cannot tell of.
    void QueueUntold() { Queue().push_back(std::make_shared<TestSupport::StandInSituation>(ISituation::Type::Story)); }

    TavernView* Open() {
        // Expects without aborting, because a fatal assertion cannot return a value. Callers
        // therefore assert on the result themselves.
        TavernView* page = TavernView::Spawn(game, canvas);
        EXPECT_NE(page, nullptr);
        return page;
    }
    static std::string TextOf(const TavernWhisperView& row) { return row.whisper.Get()->text; }
    static bool Shown(const Engine::WeakRef<Engine::SceneObject>& object) {
        // Asks for the whole hierarchy, so an object that is active under a hidden parent counts
        // as not shown, as does one that is gone.
        return object.Get() && object.Get()->IsActiveInHierarchy();
    }
    static Engine::SceneObject& Child(const Engine::WeakRef<Engine::SceneObject>& parent, const char* name) {
        // Neither the parent nor the child is checked, so both must exist.
        return *parent.Get()->Find(name);
    }
    static float Height(const Engine::Component& component) {
        return component.GetObject().GetTransform().GetSize().y;
    }
    int Count(const char* name) const {
        int count = 0;
        for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
            // A destroyed object may stay in the child list until the next frame, so it is
            // skipped. Only direct children of the canvas are counted.
            if (canvas.GetChild(i)->GetName() == name && !canvas.GetChild(i)->IsDestroyed()) ++count;
        }
        return count;
    }
    bool Saved() const { return Engine::DataFolder::Exists(Vaskor::SaveManager::saveFile); }
    // The queued situations held by the save file.
    std::size_t SavedQueue() const {
        const auto bytes = Engine::DataFolder::ReadAllBytes(Vaskor::SaveManager::saveFile);
        // Zero also stands for a missing or undecodable file, so a test that expects an empty
        // queue should check Saved() as well.
        if (!bytes) return 0;
        const auto tree = Vaskor::SaveManager::DecodeFile(*bytes);
        return tree ? (*tree)["situations"]["buffer"]["buffer"].Count() : 0;
    }

    // Declared before the parish so that it is destroyed after it, and the folder outlasts the
    // game.
    TestSupport::TempFolder data;
    TestSupport::DealerParish parish;
    // A second name for the parish's game, so it has to be declared after the parish.
    Vaskor::Game& game = parish.game;
    Vaskor::Sounds* sounds = nullptr;
};

TEST_F(TavernViewTest, EachToldWhisperGetsARowNamingItsPlaceInTheFetchedList) {
    // Takes index 0 without getting a row, so the two confessions must report 1 and 2. Numbering
    // the rows themselves would give 0 and 1.
    QueueUntold();
    const std::string first = QueueConfession();
    const std::string second = QueueConfession();
    QueueUntold();

    TavernView* page = Open();
    ASSERT_NE(page, nullptr);
    // A set of pairs ties each text to its index without fixing the order in which the rows are
    // listed.
    std::set<std::pair<int, std::string>> rows;
    for (const TavernWhisperView* row : page->Rows()) rows.insert({row->index, TextOf(*row)});
    EXPECT_EQ(rows, (std::set<std::pair<int, std::string>>{{1, first}, {2, second}}));
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(page->whisperContainer.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(Shown(page->noWhispersContent));
    EXPECT_EQ(parish.log.Warnings(), 0u);
}

TEST_F(TavernViewTest, TheRowsStackInsideAContainerAsTallAsThey) {
    for (int i = 0; i < 4; ++i) QueueConfession();
    TavernView* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<TavernWhisperView*> rows = page->Rows();
    ASSERT_EQ(rows.size(), 4u);
    float total = 0;
    float previousBottom = 0;
    for (const TavernWhisperView* row : rows) {
        const Engine::RectTransform& rect = row->GetObject().GetTransform();
        // An edge is the local position plus the rect's own edge, and y falls down the page. With
        // the row above ending at -80, this top must lie below -79.5, the half unit being slack.
        const float top = rect.GetLocalPosition().y + rect.GetRect().Max().y;
        EXPECT_LT(top, previousBottom + 0.5f);  // no row overlaps the one above
        previousBottom = rect.GetLocalPosition().y + rect.GetRect().Min().y;
        total += Height(*row);
    }
    EXPECT_GT(page->whisperContainer.Get()->GetSize().y, total);
}

TEST_F(TavernViewTest, WithNobodyToTellOfThePageSaysWhy) {
    struct Case {
        const char* name;
        bool seasonOver, untoldQueued;
        bool endSeason, empty;
    };
    for (const Case& c : {Case{"another day", false, false, false, true},
                          Case{"only untold situations", false, true, false, true},
                          Case{"the season's end", true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        Queue().clear();
        if (c.seasonOver) {
            // Draws without queueing, so the deck runs out while the queue stays empty. The limit
            // of 100 keeps a deck that never completes from hanging the test. The deck stays used
            // up, which is why this case comes last.
            for (int drawn = 0; drawn < 100 && !game.decks->confessions->IsCompleted(); ++drawn) parish.parish.Deal();
            ASSERT_TRUE(game.decks->confessions->IsCompleted());
        }
        // The queue is not empty here, yet the page must look as it does on a day without
        // whispers.
        if (c.untoldQueued) QueueUntold();
        TavernView* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->Rows().empty());
        EXPECT_FALSE(page->whisperContainer.Get()->GetObject().IsActiveSelf());
        ASSERT_TRUE(Shown(page->noWhispersContent));
        EXPECT_EQ(Child(page->noWhispersContent, "EndSeason").IsActiveSelf(), c.endSeason);
        EXPECT_EQ(Child(page->noWhispersContent, "Empty").IsActiveSelf(), c.empty);
        page->GetObject().Destroy();
        Frame();
    }
}

TEST_F(TavernViewTest, ThePotionTutorialStepBringsTheDraughtsAndTheirButtons) {
    struct Case {
        const char* name;
        bool played;
        int potions;
        bool startPressable;
    };
    for (const Case& c : {Case{"before the step", false, 2, false}, Case{"with draughts", true, 2, true},
                          Case{"with none left", true, 0, false}}) {
        SCOPED_TRACE(c.name);
        // Fresh tutorials undo the step completed in an earlier case.
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        if (c.played) game.tutorials->Complete(Step::Chloroform);
        game.purse->chloroform = c.potions;
        Queue().clear();
        QueueConfession();
        TavernView* page = Open();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->Rows().size(), 1u);
        TavernWhisperView& row = *page->Rows().front();

        EXPECT_EQ(Shown(page->preemptionParent), c.played);
        if (c.played) {
            EXPECT_EQ(Child(page->preemptionParent, "Number").GetComponent<Engine::Text>()->text,
                      std::to_string(c.potions));
        }
        EXPECT_EQ(Shown(row.takeActionParent), c.played);
        EXPECT_FALSE(Shown(row.questionParent));
        // Before the step the button is locked even with 2 potions, so the purse alone does not
        // decide it.
        EXPECT_EQ(row.startPreemptionBtn.Get()->IsInteractable(), c.startPressable);
        if (c.played) {
            EXPECT_FLOAT_EQ(row.startPreemptionBtn.Get()->GetComponent<Engine::CanvasGroup>()->alpha,
                            c.startPressable ? 1.0f : TavernWhisperView::kLockedAlpha);
        }
        const float text = Height(*row.whisper.Get());
        EXPECT_FLOAT_EQ(text, row.whisper.Get()->GetPreferredHeight() + TavernWhisperView::kTextMargin);
        // The row's height follows its text. A text 100 high gives a row of 250 once the step is
        // played, with room for the buttons, and 125 before it.
        EXPECT_FLOAT_EQ(Height(row), text + (c.played ? 150.0f : 25.0f));
        page->GetObject().Destroy();
        Frame();
    }
}

TEST_F(TavernViewTest, ADraughtPouredRemovesTheSituationSpendsItAndSaves) {
    game.tutorials->Complete(Step::Chloroform);
    QueueUntold();
    QueueConfession();
    QueueConfession();
    // Holding the pointers lets the test check afterwards which situations stayed, and not just
    // how many.
    const Vaskor::SituationPtr untold = Queue()[0];
    TavernView* page = Open();
    ASSERT_NE(page, nullptr);
    TavernWhisperView* row = nullptr;
    for (TavernWhisperView* candidate : page->Rows()) {
        // Picks the last of three queued situations, which is the second row. Removing by row
        // position would take the wrong one.
        if (candidate->index == 2) row = candidate;
    }
    ASSERT_NE(row, nullptr);
    const Vaskor::SituationPtr kept = Queue()[1];

    // Start, think better of it, start again.
    row->startPreemptionBtn.Get()->onClick.Invoke();
    EXPECT_FALSE(Shown(row->takeActionParent));
    EXPECT_TRUE(Shown(row->questionParent));
    row->cancelBtn.Get()->onClick.Invoke();
    EXPECT_TRUE(Shown(row->takeActionParent));
    EXPECT_FALSE(Shown(row->questionParent));
    EXPECT_EQ(sounds->buttons->clip, sounds->onButtonTap);
    row->startPreemptionBtn.Get()->onClick.Invoke();
    // Opening the question, even twice, costs nothing and writes nothing; only the confirmation
    // does.
    EXPECT_FALSE(Saved());

    // Confirming fills the list again, so the row must not be used after this. The rows are read
    // afresh from the page below.
    row->confirmBtn.Get()->onClick.Invoke();
    EXPECT_EQ(sounds->coin->clip, sounds->magicPotion);
    EXPECT_EQ(game.purse->chloroform, 1);
    ASSERT_EQ(Queue().size(), 2u);
    EXPECT_EQ(Queue()[0], untold);
    EXPECT_EQ(Queue()[1], kept);
    // The list is filled again from what is left.
    ASSERT_EQ(page->Rows().size(), 1u);
    // The confession that is left still stands behind the untold situation, so its index stays 1
    // although it is the only row.
    EXPECT_EQ(page->Rows().front()->index, 1);
    EXPECT_EQ(Child(page->preemptionParent, "Number").GetComponent<Engine::Text>()->text, "1");
    EXPECT_TRUE(Saved());
    // Two, not three, shows that the file was written after the situation had left the queue.
    EXPECT_EQ(SavedQueue(), 2u);
}

TEST_F(TavernViewTest, WithoutADraughtNothingIsPreempted) {
    game.tutorials->Complete(Step::Chloroform);
    game.purse->chloroform = 1;
    QueueConfession();
    TavernView* page = Open();
    ASSERT_NE(page, nullptr);
    TavernWhisperView& row = *page->Rows().front();
    game.purse->chloroform = 0;  // spent elsewhere while the row was shown

    // Called directly because the row was built while a draught was left. The handler must look at
    // the purse again and keep the question closed.
    row.OnInitPreemption();
    EXPECT_TRUE(Shown(row.takeActionParent));
    EXPECT_FALSE(Shown(row.questionParent));

    row.OnPreemptDeed();
    // The potion sound is played even when no draught is left, so it does not show that one was
    // spent.
    EXPECT_EQ(sounds->coin->clip, sounds->magicPotion);
    EXPECT_EQ(game.purse->chloroform, 0);
    EXPECT_EQ(Queue().size(), 1u);
    EXPECT_EQ(page->Rows().size(), 1u);
    EXPECT_FALSE(Saved());
}

// A row whose whisper is no longer in the list (the queue changed under the
// page) keeps the priest's draught.
TEST_F(TavernViewTest, AStaleRowKeepsTheDraught) {
    game.tutorials->Complete(Step::Chloroform);
    QueueConfession();
    TavernView* page = Open();
    ASSERT_NE(page, nullptr);
    TavernWhisperView& row = *page->Rows().front();
    // The row still carries index 0 while the list now holds nothing, which is the "0 of 0" in the
    // message.
    Queue().clear();

    row.OnPreemptDeed();
    EXPECT_TRUE(parish.log.Contains("[IWhisper] No whisper to preempt at index 0 of 0."));
    EXPECT_EQ(game.purse->chloroform, 2);
    // A refused draught still refreshes the page: the stale row goes and the notice for no
    // whispers takes its place.
    EXPECT_TRUE(page->Rows().empty());
    EXPECT_TRUE(Shown(page->noWhispersContent));
}

TEST_F(TavernViewTest, TheFirstVisitBringsTheSalesmanOnce) {
    struct Case {
        const char* name;
        bool whispers;
    };
    for (const Case& c : {Case{"a tavern full of talk", true}, Case{"a silent tavern", false}}) {
        SCOPED_TRACE(c.name);
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        // Starts the second case from a new bucket, so the salesman added in the first does not
        // blur the count taken below.
        parish.dealer().RecreateBucket(false);
        Queue().clear();
        if (c.whispers) QueueConfession();
        const std::size_t entries = parish.dealer().bucket().Data().size();

        // Two visits must add a single entry. If the first visit were not recorded as played, the
        // bucket would grow by 2.
        for (int visit = 0; visit < 2; ++visit) {
            TavernView* page = Open();
            ASSERT_NE(page, nullptr);
            page->OnExitTavern();
            Frame();
        }
        EXPECT_TRUE(game.tutorials->IsPlayed(Step::FirstEnterTavern));
        EXPECT_EQ(parish.dealer().bucket().Data().size(), entries + 1);
        EXPECT_EQ(parish.WeightOf(ISituation::Type::Story, TavernView::kSalesmanId), TavernView::kSalesmanWeight);
        const Vaskor::SituationRef salesman = parish.dealer().bucket().Get(
            [](const Vaskor::SituationRef& entry) { return entry->id == TavernView::kSalesmanId; });
        ASSERT_NE(salesman, nullptr);
        EXPECT_EQ(salesman->deckID, "Chloroform");
        EXPECT_EQ(salesman->payload, "Initial");
        EXPECT_EQ(salesman->baseWeight, 100);
    }
}

TEST_F(TavernViewTest, TheTavernHasItsOwnAmbienceUntilThePriestLeaves) {
    // Sets the evening ambience the priest arrives with, which must also be the one heard after he
    // leaves.
    sounds->PlayEnvironment(Vaskor::GameEnvironment::EndOfDay);
    TavernView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sounds->environment->clip, sounds->tavernLoop);
    EXPECT_TRUE(sounds->environment->IsPlaying());

    page->exitBtn.Get()->onClick.Invoke();
    EXPECT_EQ(sounds->buttons->clip, sounds->onButtonTap);
    EXPECT_EQ(sounds->environment->clip, sounds->endOfDayLoop);
    EXPECT_TRUE(sounds->environment->IsPlaying());
    Frame();
    EXPECT_EQ(Count("TavernView"), 0);
}

// Opened from the end-of-day menu the way the menu opens it: the back key
// leaves the tavern, and the next one reaches the menu again.
TEST_F(TavernViewTest, TheBackKeyLeavesTheTavernForTheMenu) {
    // The fixture loads only the tavern's template, so the menu and its exit popup are loaded
    // here.
    game.uiTemplates->DayEndTemplate.Load();
    game.uiTemplates->VayaConDios.Load();
    game.tutorials->Complete(Step::Tavern);
    Vaskor::DayEndView* menu = Vaskor::DayEndView::Spawn(game, false);
    ASSERT_NE(menu, nullptr);
    // The page hangs under the menu and not directly on the canvas, so Count() would miss it. The
    // check below counts the children of the submenu parent.
    TavernView* page = TavernView::Spawn(game, menu->submenusParent.Get()->GetObject());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sounds->environment->clip, sounds->tavernLoop);

    // The tavern opened last and must take the key alone. If the menu answered too, the exit popup
    // would already be there.
    Imbrel::BackStack::Trigger();
    EXPECT_EQ(sounds->environment->clip, sounds->endOfDayLoop);
    Frame();
    EXPECT_EQ(menu->submenusParent.Get()->GetObject().GetChildCount(), 0u);
    EXPECT_EQ(Count("ExitConfirmationPopup"), 0);
    EXPECT_EQ(parish.log.Warnings(), 0u);

    Imbrel::BackStack::Trigger();
    Frame();
    // The second press reaches the menu, which asks before leaving and stays open behind the
    // popup.
    EXPECT_EQ(Count("ExitConfirmationPopup"), 1);
    EXPECT_EQ(Count("DayEndView"), 1);
}

TEST_F(TavernViewTest, WithoutTemplatesNoPageOpens) {
    game.uiTemplates.reset();
    // The refusal has to come before anything is put on the canvas, so no half-built page remains.
    EXPECT_EQ(TavernView::Spawn(game, canvas), nullptr);
    EXPECT_TRUE(parish.log.Contains("[TavernView] No templates to open the tavern with."));
    EXPECT_EQ(Count("TavernView"), 0);
}

}  // namespace
