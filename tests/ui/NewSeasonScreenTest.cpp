// The new-season page over a game built from the shipped tables: what its
// blocks show (the season, the member who joins with the upkeep before and
// after, the coming season, a finished mission, a parish growth, a bad
// omen), the scroll content fitted to the shown blocks, and the fade in and
// out around the continue button.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "core/Settlement.h"
#include "core/StringManager.h"
#include "engine/Tween.h"
#include "engine/scene/Text.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"
#include "story/QuestNodes.h"
#include "support/LogCapture.h"
#include "ui/NewSeasonScreen.h"
#include "VillagePageFixture.h"

namespace {

using Vaskor::NewSeasonScreen;
using MemberID = Vaskor::Family::MemberID;
using Wealth = IPerson::Wealth;

class NewSeasonScreenTest : public TestSupport::VillagePageFixture {
protected:
    NewSeasonScreenTest() {
        game.strings = std::make_unique<Vaskor::StringManager>();
        game.strings->Initialize(game);
    }

    NewSeasonScreen* Open() {
        NewSeasonScreen* page = NewSeasonScreen::Spawn(canvas, game);
        EXPECT_NE(page, nullptr);
        return page;
    }
    static std::string TextOf(const Engine::WeakRef<Engine::SceneObject>& block, const char* path) {
        const Engine::SceneObject* child = block.Get()->Find(path);
        return child ? child->GetComponent<Engine::Text>()->text : "(none)";
    }
    static bool Shown(const Engine::WeakRef<Engine::SceneObject>& block) { return block.Get()->IsActiveSelf(); }
    static float Alpha(const NewSeasonScreen& page) { return page.selfCG.Get()->alpha; }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
    }
    // The visible lines of the growth block, in order.
    static std::vector<const Engine::Text*> Lines(const NewSeasonScreen& page) {
        std::vector<const Engine::Text*> lines;
        const Engine::SceneObject* joins = page.improveParent.Get()->Find("Joins");
        for (std::size_t i = 0; i < joins->GetChildCount(); ++i) {
            const Engine::SceneObject* line = joins->GetChild(i);
            if (line->IsActiveSelf() && !line->IsDestroyed()) lines.push_back(line->GetComponent<Engine::Text>());
        }
        return lines;
    }

    TestSupport::LogCapture log;
    Engine::Tweens tweens{app};
};

TEST_F(NewSeasonScreenTest, ShowsTheSeasonTheJoiningMemberAndTheComingSeason) {
    game.time->season = 2;  // the priest's third season: global season 2, a Summer
    NewSeasonScreen* page = Open();
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(page->seasonLabel.Get()->text, "Season 3");
    EXPECT_EQ(TextOf(page->nextSeason, "Title"), "Next Season: Summer");
    // The three first members live there from the start; the infant joins.
    EXPECT_TRUE(Shown(page->upkeepParent));
    EXPECT_EQ(TextOf(page->upkeepParent, "Message"), game.strings->GetString("family_infant_join"));
    EXPECT_EQ(TextOf(page->upkeepParent, "Upkeep/Old"), "3");
    EXPECT_EQ(TextOf(page->upkeepParent, "Upkeep/New"), "4");
    EXPECT_TRUE(game.family->GetMember(MemberID::Infant)->active);
    for (const auto* hidden : {&page->allGoodParent, &page->missionParent, &page->improveParent, &page->omenParent}) {
        EXPECT_FALSE(Shown(*hidden));
    }
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(NewSeasonScreenTest, TheOldUpkeepIsWhatTheFamilyCostBeforeTheMemberJoined) {
    // An upkeep bonus on the joining member: his share is not his table cost.
    game.bonuses->familyUpkeeps[MemberID::Infant] = 4;
    NewSeasonScreen* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->upkeepParent, "Upkeep/Old"), "3");
    EXPECT_EQ(TextOf(page->upkeepParent, "Upkeep/New"), "7");
}

TEST_F(NewSeasonScreenTest, NoUpkeepBlockOnceTheWholeFamilyHasJoined) {
    while (game.family->TryIncreaseUpkeep()) {
    }
    NewSeasonScreen* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->upkeepParent));
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(NewSeasonScreenTest, TheScrollContentFitsTheShownBlocks) {
    NewSeasonScreen* page = Open();
    ASSERT_NE(page, nullptr);
    Engine::RectTransform& content = *page->scroller.Get()->content.Get();
    const float view = page->scroller.Get()->GetTransform().GetSize().y;
    // Two blocks fit: the content is centred in the view and does not scroll.
    EXPECT_LT(content.GetSize().y, view);
    EXPECT_EQ(content.GetPivot().y, 0.5f);
    EXPECT_FALSE(page->scroller.Get()->vertical);

    // Blocks shown later make it taller than the view: pinned at the top.
    Vaskor::GameDeckDefinition deck("Mill");
    deck.wealthTiers[Wealth::Poor] = {{"Miller", 2, 1}};
    page->PopulateImprove(deck);
    QuestNodes::QuestNode quest;
    quest.questCompleted = "The well is dug.";
    page->PopulateMission(quest);
    const float before = content.GetSize().y;
    game.settlement->SetBadOmen(game.sins->categories()[0].get());
    page->PopulateBadOmen();
    // Taller by the omen block and one spacing of the list (20).
    EXPECT_FLOAT_EQ(content.GetSize().y, before + page->omenParent.Get()->GetTransform().GetSize().y + 20);
    EXPECT_GT(content.GetSize().y, view);
    EXPECT_EQ(content.GetPivot().y, 1.0f);
    EXPECT_TRUE(page->scroller.Get()->vertical);
    // The first shown block starts at the top of the view.
    const Engine::RectTransform& viewRect = page->scroller.Get()->GetTransform();
    const Engine::RectTransform& first = page->missionParent.Get()->GetTransform();
    const float viewTop = viewRect.TransformPoint({0, viewRect.GetRect().y + viewRect.GetRect().height}).y;
    const float firstTop = first.TransformPoint({0, first.GetRect().y + first.GetRect().height}).y;
    EXPECT_LT(firstTop, viewTop);
    EXPECT_GT(firstTop, viewTop - 40);
}

TEST_F(NewSeasonScreenTest, TheMissionBlockShowsTheQuestsCompletionText) {
    NewSeasonScreen* page = Open();
    ASSERT_NE(page, nullptr);
    QuestNodes::QuestNode quest;
    quest.questCompleted = "The chapel bell rings again.";
    page->PopulateMission(quest);
    EXPECT_TRUE(Shown(page->missionParent));
    EXPECT_EQ(TextOf(page->missionParent, "Label"), "The chapel bell rings again.");
}

TEST_F(NewSeasonScreenTest, TheGrowthBlockListsTheProfessionsThatMoveInByWealth) {
    NewSeasonScreen* page = Open();
    ASSERT_NE(page, nullptr);
    Vaskor::GameDeckDefinition deck("Market");
    deck.unlockMessage = "Stalls along the square, and a scale nobody trusts.";
    deck.wealthTiers[Wealth::Beggar] = {{"Rag Picker", 1, 0}};
    deck.wealthTiers[Wealth::Wealthy] = {{"Merchant", 2, 2}, {"Moneylender", 0, 0}};
    deck.wealthTiers[Wealth::Commoner] = {{"Fishwife", 0, 3}};
    page->PopulateImprove(deck);

    EXPECT_TRUE(Shown(page->improveParent));
    EXPECT_EQ(TextOf(page->improveParent, "Reason"), deck.unlockMessage);
    const auto lines = Lines(*page);
    ASSERT_EQ(lines.size(), 3u);
    const std::pair<const char*, Wealth> expected[] = {
        {"Rag Picker", Wealth::Beggar}, {"Fishwife", Wealth::Commoner}, {"Merchant", Wealth::Wealthy}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->text, expected[i].first);
        EXPECT_EQ(lines[i]->color, NewSeasonScreen::WealthColor(expected[i].second));
    }
    EXPECT_NE(NewSeasonScreen::WealthColor(Wealth::Beggar), NewSeasonScreen::WealthColor(Wealth::Wealthy));
    EXPECT_TRUE(log.Contains("[NewSeasonScreen] Profession Moneylender has 0 count in deck Market"));

    // Filled again, the block lists the new deck only.
    Vaskor::GameDeckDefinition other("Quay");
    other.wealthTiers[Wealth::Poor] = {{"Docker", 3, 0}};
    page->PopulateImprove(other);
    Frame();
    ASSERT_EQ(Lines(*page).size(), 1u);
    EXPECT_EQ(Lines(*page)[0]->text, "Docker");
}

TEST_F(NewSeasonScreenTest, TheBadOmenNamesBothEndsOfItsCategory) {
    NewSeasonScreen* page = Open();
    ASSERT_NE(page, nullptr);
    page->PopulateBadOmen();
    EXPECT_FALSE(Shown(page->omenParent));

    const DeadlySinCategory& omen = *game.sins->categories()[0];
    game.settlement->SetBadOmen(game.sins->categories()[0].get());
    page->PopulateBadOmen();
    EXPECT_TRUE(Shown(page->omenParent));
    EXPECT_EQ(TextOf(page->omenParent, "Label"), "People will lose the balance between <color=#00B283>" +
                                                     omen.heavenlyVirtue + "</color> and <color=#00B283>" +
                                                     omen.deadlySin + "</color>.");
    EXPECT_EQ(omen.heavenlyVirtue, "Humility");
}

TEST_F(NewSeasonScreenTest, FadesInBeforeItTakesTheButtonAndOutBeforeItGoes) {
    bool gone = false;
    game.Start([](Vaskor::Game& owner, Engine::SceneObject& parent, bool& done) -> Engine::Routine {
        co_await NewSeasonScreen::DoRoutine(parent, owner);
        done = true;
    }(game, canvas, gone));
    NewSeasonScreen* page = nullptr;
    for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
        if (auto* found = canvas.GetChild(i)->GetComponent<NewSeasonScreen>()) page = found;
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Alpha(*page), 0.0f);

    // Halfway through the quadratic ease-out: 0.75.
    Seconds(0.33f);
    EXPECT_NEAR(Alpha(*page), 0.75f, 0.03f);
    EXPECT_FALSE(page->IsAdvanceBound());
    Tap(page->continueBtn.Get()->GetObject());  // too early: nothing happens
    EXPECT_FALSE(page->IsClosing());

    Seconds(0.4f);
    EXPECT_EQ(Alpha(*page), 1.0f);
    ASSERT_TRUE(page->IsAdvanceBound());
    Tap(page->continueBtn.Get()->GetObject());
    ASSERT_TRUE(page->IsClosing());
    page->OnAdvance();  // a second press changes nothing
    // Halfway through the fade-out (the quadratic ease-in): 1 - 0.25.
    Seconds(0.33f - 1.0f / 60);
    EXPECT_NEAR(Alpha(*page), 0.75f, 0.03f);
    EXPECT_FALSE(gone);
    Seconds(0.4f);
    EXPECT_TRUE(gone);
    for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
        EXPECT_EQ(canvas.GetChild(i)->GetComponent<NewSeasonScreen>(), nullptr);
    }
}

}  // namespace
