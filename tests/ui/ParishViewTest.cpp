// The parish page over a game built from the shipped content: the parish
// being built up and the season's confessions, the buildings the parish
// owns in the decks table's order (the first row being the template row
// itself), a building's tap opening its dry improvement popup, the
// employees button waiting for its tutorial step, the buildings list and
// the page closed by the close button and the back key, one step at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "foundation/BackStack.h"
#include "rules/ConfessionPool.h"
#include "support/LogCapture.h"
#include "ui/ImprovementPopup.h"
#include "ui/ParishView.h"
#include "VillagePageFixture.h"

namespace {

using Vaskor::ParishView;

class ParishViewTest : public TestSupport::VillagePageFixture {
protected:
    ParishViewTest() {
        game.uiTemplates->ParishViewTemplate.Load();
        game.uiTemplates->ImprovementPopupTemplate.Load();
    }

    ParishView* Open() {
        ParishView* page = ParishView::Spawn(game, canvas);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The building rows from top to bottom: their texts and sprites.
    struct Row {
        std::string text, sprite;
        Engine::SceneObject* object;
    };
    static std::vector<Row> Rows(const ParishView& page) {
        std::vector<Row> rows;
        Engine::SceneObject& list = page.buildingContainer.Get()->GetObject();
        for (std::size_t i = 0; i < list.GetChildCount(); ++i) {
            Engine::SceneObject* row = list.GetChild(i);
            if (!row->IsActiveSelf() || row->IsDestroyed()) continue;
            rows.push_back({row->Find("Text")->GetComponent<Engine::Text>()->text,
                            row->Find("Sprite")->GetComponent<Engine::Image>()->sprite, row});
        }
        return rows;
    }
    static bool Shown(const Engine::SceneObject* object) { return object && object->IsActiveInHierarchy(); }
    static bool Shown(const Engine::Component* component) { return component && Shown(&component->GetObject()); }
    std::string ConfessionsText(const ParishView& page) const { return page.confessionsLabel.Get()->text; }
    Vaskor::ImprovementPopup* Popup() const {
        for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
            Engine::SceneObject* child = canvas.GetChild(i);
            if (child->IsDestroyed()) continue;
            if (auto* popup = child->GetComponent<Vaskor::ImprovementPopup>()) return popup;
        }
        return nullptr;
    }

    TestSupport::LogCapture logs;
};

TEST_F(ParishViewTest, AFreshGameShowsTheHamletToBuildAndNoBuildingsYet) {
    ParishView* page = Open();
    ASSERT_NE(page, nullptr);
    const Vaskor::DeckPtr hamlet = game.decks->FindDeck("Hamlet");
    ASSERT_TRUE(hamlet);

    EXPECT_TRUE(Shown(page->parishIcon.Get()));
    EXPECT_EQ(page->parishIcon.Get()->sprite, hamlet->header);
    EXPECT_EQ(page->title.Get()->text, hamlet->progressViewName);
    int total = 0;
    int confessed = 0;
    game.ComputeSeasonCompletedPercent(total, confessed);
    ASSERT_GT(total, 0);
    EXPECT_EQ(ConfessionsText(*page), "0/" + std::to_string(total) + " people confessed");
    // Only the confessional is in use, and it is no improvement to list.
    EXPECT_FALSE(Shown(page->buildingsBtn.Get()));
    EXPECT_FALSE(Shown(page->employeesBtn.Get()));
    EXPECT_FALSE(Shown(page->buildingsPanel.Get()));
    EXPECT_TRUE(Shown(page->rootParent.Get()));
    EXPECT_EQ(logs.Warnings(), 0u);
}

TEST_F(ParishViewTest, AGrownParishListsItsImprovementsInTheTablesOrder) {
    ClaimTheHamletLine();
    ASSERT_EQ(game.missions->activeQuestIdx(), 1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.decks->confessions->Draw(nullptr));
    ParishView* page = Open();
    ASSERT_NE(page, nullptr);

    // The church is being built up now.
    const Vaskor::DeckPtr church = game.decks->FindDeck("Church");
    EXPECT_EQ(page->parishIcon.Get()->sprite, church->header);
    EXPECT_EQ(page->title.Get()->text, church->progressViewName);
    int total = 0;
    int confessed = 0;
    game.ComputeSeasonCompletedPercent(total, confessed);
    EXPECT_EQ(confessed, 3);
    EXPECT_EQ(ConfessionsText(*page), "3/" + std::to_string(total) + " people confessed");

    std::vector<Vaskor::DeckPtr> expected;
    for (const Vaskor::DeckPtr& deck : game.decks->decks) {
        if (deck->ShouldDisplay()) expected.push_back(deck);
    }
    ASSERT_EQ(expected.size(), 3u);  // the hamlet, the church and the draught
    const std::vector<Row> rows = Rows(*page);
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_EQ(rows[0].object, page->buildingEntry.Get());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].text, expected[i]->improvementName);
        EXPECT_EQ(rows[i].sprite, expected[i]->icon);
    }
    // The list is as tall as its rows, so that scrolling reaches the last.
    const Engine::RectTransform& list = *page->buildingContainer.Get();
    const Engine::RectTransform& last = rows.back().object->GetTransform();
    const float lastBottom = last.GetLocalPosition().y + last.GetRect().Min().y;
    EXPECT_GE(list.GetSize().y, list.GetRect().Max().y - lastBottom);
    EXPECT_GT(list.GetSize().y, 2.5f * last.GetSize().y);
    EXPECT_TRUE(Shown(page->buildingsBtn.Get()));
    EXPECT_FALSE(Shown(page->buildingsPanel.Get()));
}

TEST_F(ParishViewTest, ABuildingsTapOpensItsImprovementAgainInSilence) {
    ClaimTheHamletLine();
    ParishView* page = Open();
    ASSERT_NE(page, nullptr);
    Tap(page->buildingsBtn.Get()->GetObject());
    ASSERT_TRUE(Shown(page->buildingsPanel.Get()));
    EXPECT_FALSE(Shown(page->rootParent.Get()));

    const std::vector<Row> rows = Rows(*page);
    ASSERT_EQ(rows.size(), 3u);
    Tap(*rows[1].object);
    Vaskor::ImprovementPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->dryRun);
    EXPECT_EQ(popup->title.Get()->text, rows[1].text);
    EXPECT_EQ(popup->icon.Get()->sprite, rows[1].sprite);
    EXPECT_EQ(&popup->GetObject(), canvas.GetChild(canvas.GetChildCount() - 1));  // over the page
}

TEST_F(ParishViewTest, TheEmployeesButtonWaitsForItsTutorialStep) {
    for (bool played : {false, true}) {
        SCOPED_TRACE(played);
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        if (played) game.tutorials->Complete(Vaskor::Tutorials::Step::Employees);
        ParishView* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Shown(page->employeesBtn.Get()), played);
        if (played) {
            Tap(page->employeesBtn.Get()->GetObject());
            EXPECT_TRUE(Shown(page->rootParent.Get()));  // it only taps
        }
        page->GetObject().Destroy();
        Frame();
    }
}

TEST_F(ParishViewTest, CloseAndTheBackKeyFirstLeaveTheBuildingsThenThePage) {
    ClaimTheHamletLine();
    struct Case {
        const char* how;
        bool backKey;
    };
    Vaskor::Sounds* sounds = Listen();
    ASSERT_NE(sounds, nullptr);
    for (const Case& c : {Case{"close button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.how);
        ParishView* page = Open();
        ASSERT_NE(page, nullptr);
        const Engine::SceneHandle handle = page->GetObject().GetHandle();
        // Each step taps first.
        auto close = [&] {
            sounds->buttons.Get()->Stop();
            if (c.backKey) {
                Imbrel::BackStack::Trigger();
                Frame();
            } else {
                Tap(page->closeBtn.Get()->GetObject());
            }
            EXPECT_TRUE(Tapped(*sounds));
        };
        Tap(page->buildingsBtn.Get()->GetObject());
        ASSERT_TRUE(Shown(page->buildingsPanel.Get()));

        close();
        ASSERT_TRUE(handle);
        EXPECT_FALSE(Shown(page->buildingsPanel.Get()));
        EXPECT_TRUE(Shown(page->rootParent.Get()));

        close();
        Frame();
        EXPECT_FALSE(handle);
    }
    // Gone from the back stack too: the key now reaches nobody.
    Imbrel::BackStack::Trigger();
    EXPECT_EQ(logs.Warnings(), 0u);
}

TEST_F(ParishViewTest, WithoutAParishToBuildTheBannerIsHidden) {
    struct Case {
        const char* what;
        bool allClaimed;  // else the parish being built has no banner
    };
    // The second case builds on the first.
    for (const Case& c : {Case{"a deck without a banner", false}, Case{"every mission claimed", true}}) {
        SCOPED_TRACE(c.what);
        if (c.allClaimed) {
            ClaimEveryLine();
        } else {
            game.decks->FindDeck("Hamlet")->header.clear();
        }
        ASSERT_EQ(game.missions->GetActiveMacroDeck() == nullptr, c.allClaimed);
        ParishView* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Shown(page->parishIcon.Get()));
        EXPECT_TRUE(Shown(page->title.Get()));
        page->GetObject().Destroy();
        Frame();
    }
}

}  // namespace
