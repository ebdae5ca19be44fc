// The family page over a family read from the shipped table: a row per
// joined member in the family's order (the first row being the template
// row itself), the silhouettes, the state colours, the charged upkeep, the
// allowance switch (taps, sounds, the total, what the save keeps), the
// switch's breathing, the tutorial hint, the list fitted to its rows, the
// back key and the close button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Tutorials.h"
#include "engine/Json.h"
#include "engine/scene/Template.h"
#include "foundation/BackStack.h"
#include "rules/BonusManager.h"
#include "rules/Family.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/SceneFixture.h"
#include "ui/FamilyView.h"
#include "ui/FamilyViewEntry.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::FamilyMember;
using Vaskor::FamilyView;
using Vaskor::FamilyViewEntry;
using State = FamilyMember::State;
using Step = Vaskor::Tutorials::Step;

// The tests share one game, which belongs to the MetersGame support object, and open the page on
// the fixture's canvas. A test sets up the family first and opens the page afterwards, because the
// rows show the state they find when the page is spawned; later changes go through taps on the
// switches.
class FamilyViewTest : public TestSupport::SceneFixture {
protected:
    // The component types are registered and the template cache emptied before the page's template
    // is loaded, so a template cached by an earlier test cannot be reused here.
    FamilyViewTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->FamilyViewTemplate.Load();
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
    }
    ~FamilyViewTest() override {
        // Counting down keeps the index valid whether or not a destroyed child leaves the canvas
        // at once. The frame that follows lets the destruction finish before the cache is emptied.
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // A failed EXPECT does not stop the test, so callers still assert that the page is not null
    // before they use it.
    FamilyView* Open() {
        FamilyView* page = FamilyView::Spawn(game, canvas);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The page's rows from top to bottom.
    static std::vector<FamilyViewEntry*> Rows(const FamilyView& page) {
        std::vector<FamilyViewEntry*> rows;
        Engine::SceneObject& list = page.scrollContainer.Get()->GetObject();
        for (std::size_t i = 0; i < list.GetChildCount(); ++i) {
            Engine::SceneObject* row = list.GetChild(i);
            // Destroyed rows can stay in the child list until a frame has run, and inactive ones
            // take no place on the page, so both are left out.
            if (row->IsActiveSelf() && !row->IsDestroyed()) rows.push_back(row->GetComponent<FamilyViewEntry>());
        }
        return rows;
    }
    static std::string Text(const Engine::WeakRef<Engine::Text>& field) { return field.Get()->text; }
    // A tap through the pointer in the middle of the row's switch.
    void TapSwitch(const FamilyViewEntry& row) {
        const Engine::RectTransform& rect = row.toggle.Get()->GetTransform();
        // The centre is in the switch's own space, and TransformPoint carries it to the space of
        // the pointer. This also takes in the switch's current scale, which changes while it
        // breathes.
        const Engine::Vector2 centre = rect.TransformPoint(rect.GetRect().Center());
        app.GetInput().PointerDown(centre);
        // Press and release get a frame of their own, so a tap moves time on by two frames. Tests
        // that count frames have to allow for them.
        Frame();
        app.GetInput().PointerUp(centre);
        Frame();
    }
    // The members' last states as a save would restore them.
    void SetStates(const std::vector<int>& states) {
        // Builds the save text by hand. SetStates({0, 3, 0}) gives three active members who all
        // have their allowance, the second with lastState 3, and a nextMember of 3, so the family
        // has as many joined members as there are states.
        std::string members;
        for (int state : states) {
            if (!members.empty()) members += ",";
            members += R"({"hasAllowance":true,"active":true,"neglectPoints":0,"decayAcuum":0,"lastState":)" +
                       std::to_string(state) + "}";
        }
        auto parsed = Engine::Json::ParseText(R"({"nextMember":)" + std::to_string(states.size()) +
                                              R"(,"members":[)" + members + "]}");
        ASSERT_TRUE(parsed);
        family().FromJSON(*parsed.value);
    }
    Vaskor::Family& family() { return *game.family; }
    // The pointer is dereferenced unchecked, so the id must belong to a member the family has.
    FamilyMember& Member(Vaskor::Family::MemberID id) { return *family().GetMember(id); }

    TestSupport::MetersGame meters;
    // A reference into meters, which therefore has to be declared before it.
    Vaskor::Game& game = meters.game;
};

TEST_F(FamilyViewTest, ARowStandsForEachJoinedMemberInTheFamilysOrder) {
    struct Case {
        int joined;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {1, {"You"}},
        {3, {"You", "Hedda", "Liss"}},
        {6, {"You", "Hedda", "Liss", "Little Oskel", "Old Maren", "Jorrit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined);
        family().Reset();
        // A reset family starts with three joined members, and each successful TryIncreaseUpkeep
        // adds the next one, so six joined takes three calls. For fewer than three, the loop below
        // switches members off instead: with one joined, members 1 and 2 become inactive. With
        // exactly three, neither loop runs.
        for (int i = 3; i < c.joined; ++i) family().TryIncreaseUpkeep();
        for (int i = c.joined; i < 3; ++i) family().GetMember(static_cast<Vaskor::Family::MemberID>(i))->active = false;

        FamilyView* page = Open();
        ASSERT_NE(page, nullptr);
        const std::vector<FamilyViewEntry*> rows = Rows(*page);
        ASSERT_EQ(rows.size(), c.names.size());
        EXPECT_EQ(rows[0], page->entryTemplate.Get());  // the first member fills the template row
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Text(rows[i]->nameField), c.names[i]);
            // Compares pointers: a row works on the family's own member and not on a copy, which
            // is how a tap on its switch reaches the family.
            EXPECT_EQ(rows[i]->member, family().GetMember(static_cast<Vaskor::Family::MemberID>(i)));
        }
        page->GetObject().Destroy();
        Frame();
    }
}

TEST_F(FamilyViewTest, RowsShowTheSilhouetteOfTheGenderAndWhatTheMemberCosts) {
    for (int i = 3; i < 6; ++i) family().TryIncreaseUpkeep();
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<FamilyViewEntry*> rows = Rows(*page);
    ASSERT_EQ(rows.size(), 6u);
    const char* sprites[] = {"Male", "Female", "Female", "Male", "Female", "Male"};
    const char* costs[] = {"-1", "-1", "-1", "-1", "-2", "-2"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->silhouette.Get()->sprite, std::string("UI/Sprites/Family/") + sprites[i]);
        EXPECT_EQ(Text(rows[i]->costField), costs[i]);
    }
    // The total is the sum of the rows: 1 + 1 + 1 + 1 + 2 + 2 = 8, shown with a minus sign like
    // the single costs.
    EXPECT_EQ(Text(page->upkeepCostLabel), "-8");
}

TEST_F(FamilyViewTest, RowsAndTotalShowTheUpkeepAnEndingsRewardMadeOfTheCost) {
    // The bonus replaces the member's usual cost of 1 and is not added to it: the row reads 3, not
    // 4, and the total is 1 + 3 + 1 = 5.
    game.bonuses->familyUpkeeps[Vaskor::Family::MemberID::Spouse] = 3;
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<FamilyViewEntry*> rows = Rows(*page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[1]->costField), "-3");
    EXPECT_EQ(Text(page->upkeepCostLabel), "-5");
    EXPECT_EQ(game.family->ComputeUpkeep(), 5);
}

TEST_F(FamilyViewTest, TheAuraTakesTheColourOfTheMembersState) {
    // Four states also make four joined members, so a single page shows all the colours. State 3
    // is the dead one.
    SetStates({0, 1, 2, 3});
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<FamilyViewEntry*> rows = Rows(*page);
    ASSERT_EQ(rows.size(), 4u);
    const Engine::Color expected[] = {{45 / 255.0f, 170 / 255.0f, 95 / 255.0f, 1},
                                      {255 / 255.0f, 209 / 255.0f, 19 / 255.0f, 1},
                                      {224 / 255.0f, 75 / 255.0f, 104 / 255.0f, 1},
                                      {44 / 255.0f, 41 / 255.0f, 48 / 255.0f, 1}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->aura.Get()->color, expected[i]);
        EXPECT_EQ(rows[i]->toggle.Get()->IsInteractable(), i != 3);  // the dead member's switch takes no taps
    }
}

TEST_F(FamilyViewTest, ADeadMembersSwitchIgnoresTaps) {
    SetStates({0, 3, 0});
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    FamilyViewEntry* dead = Rows(*page)[1];
    TapSwitch(*dead);
    EXPECT_TRUE(Member(Vaskor::Family::MemberID::Spouse).hasAllowance);
    EXPECT_TRUE(meters.presentation->sounds.empty());
    // The dead member's cost of 1 still counts in the total, because the allowance was not
    // withdrawn: 1 + 1 + 1 = 3.
    EXPECT_EQ(Text(page->upkeepCostLabel), "-3");
}

TEST_F(FamilyViewTest, TheSwitchWithholdsAndPaysTheAllowanceAndTheTotalFollows) {
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    FamilyViewEntry* spouse = Rows(*page)[1];
    // The switch works in reverse: on means the allowance is withheld, off means it is paid. A new
    // page therefore starts with the spouse's switch off.
    EXPECT_FALSE(spouse->toggle.Get()->IsOn());
    EXPECT_EQ(Text(page->upkeepCostLabel), "-3");

    TapSwitch(*spouse);
    EXPECT_FALSE(Member(Vaskor::Family::MemberID::Spouse).hasAllowance);
    EXPECT_TRUE(spouse->toggle.Get()->IsOn());
    EXPECT_FLOAT_EQ(spouse->toggleAlpha.Get()->alpha, FamilyViewEntry::kWithheldAlpha);
    EXPECT_EQ(Text(page->upkeepCostLabel), "-2");
    EXPECT_EQ(meters.presentation->sounds, std::vector<bool>{false});  // coins kept: the gained sound

    TapSwitch(*spouse);
    EXPECT_TRUE(Member(Vaskor::Family::MemberID::Spouse).hasAllowance);
    EXPECT_FALSE(spouse->toggle.Get()->IsOn());
    EXPECT_FLOAT_EQ(spouse->toggleAlpha.Get()->alpha, 1);
    EXPECT_EQ(Text(page->upkeepCostLabel), "-3");
    // The recorded flag is false for coins kept and true for coins paid out again, in the order of
    // the taps.
    EXPECT_EQ(meters.presentation->sounds, (std::vector<bool>{false, true}));
}

TEST_F(FamilyViewTest, AWithheldAllowanceIsWhatTheNightChargesAndWhatTheSaveKeeps) {
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<FamilyViewEntry*> rows = Rows(*page);
    // Withholding the first and third allowances leaves one member at a cost of 1. The label, the
    // gold taken by ChargeUpkeep and the reloaded family must all agree on that 1.
    TapSwitch(*rows[0]);
    TapSwitch(*rows[2]);
    EXPECT_EQ(Text(page->upkeepCostLabel), "-1");

    const int gold = game.purse->goldCoins;
    family().ChargeUpkeep();
    EXPECT_EQ(game.purse->goldCoins, gold - 1);

    const Engine::Json saved = family().ToJSON();
    Vaskor::Family reloaded;
    // The new family is initialized with the game before it reads the save, so that it has its
    // members to restore into.
    reloaded.Initialize(&game);
    reloaded.FromJSON(saved);
    const bool allowances[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(saved["members"][i]["hasAllowance"].AsBool(), allowances[i]);
        EXPECT_EQ(reloaded.GetMember(static_cast<Vaskor::Family::MemberID>(i))->hasAllowance, allowances[i]);
    }
    EXPECT_EQ(reloaded.ComputeUpkeep(), 1);
}

TEST_F(FamilyViewTest, WithEveryAllowanceWithheldTheTotalReadsAPlainZero) {
    // The allowances are withheld before the page opens, so this also checks that the switches
    // take their first position from the members. The label must not become "-0".
    for (int i = 0; i < 3; ++i) Member(static_cast<Vaskor::Family::MemberID>(i)).hasAllowance = false;
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(page->upkeepCostLabel), "0");
    for (FamilyViewEntry* row : Rows(*page)) EXPECT_TRUE(row->toggle.Get()->IsOn());
}

TEST_F(FamilyViewTest, TheBreathingCurveEasesDownAndBackUp) {
    struct Case {
        float seconds, scale;
    };
    const float half = FamilyViewEntry::kPulseSeconds;
    // One breath lasts two halves, so three halves are at the bottom again. The curves are cubic:
    // half way down the scale has covered 1 - 0.5^3 = 0.875 of the drop, half way up 0.5^3 = 0.125
    // of the rise, and both come to 0.86875.
    for (const Case& c : {Case{0, 1}, Case{half, 0.85f}, Case{2 * half, 1}, Case{3 * half, 0.85f},
                          // Ease-out on the way down: past halfway in scale at half time; ease-in on the way up.
                          Case{half / 2, 1 - 0.15f * 0.875f}, Case{half * 1.5f, 0.85f + 0.15f * 0.125f}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_NEAR(FamilyViewEntry::PulseScale(c.seconds), c.scale, 1e-4f);
    }
}

TEST_F(FamilyViewTest, ThePaidSwitchBreathesWhileTheWithheldOneStandsStill) {
    Member(Vaskor::Family::MemberID::Daughter).hasAllowance = false;
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<FamilyViewEntry*> rows = Rows(*page);
    auto scale = [](const FamilyViewEntry* row) { return row->toggle.Get()->GetTransform().GetLocalScale().x; };
    Frames(80);  // 1.33 s: the bottom of the breath
    EXPECT_NEAR(scale(rows[0]), 0.85f, 0.01f);
    EXPECT_FLOAT_EQ(scale(rows[2]), 1);
    Frames(80);
    EXPECT_NEAR(scale(rows[0]), 1, 0.01f);

    // Withholding mid-breath stops it at full size; paying again starts it over.
    Frames(40);
    TapSwitch(*rows[0]);
    EXPECT_FLOAT_EQ(scale(rows[0]), 1);
    Frames(40);
    EXPECT_FLOAT_EQ(scale(rows[0]), 1);
    TapSwitch(*rows[0]);
    // With the tap's last frame this is about 80 frames after paying again, the bottom of a fresh
    // breath. A breath that had run on unseen would be near full size by now, and one resumed from
    // where it stopped would be on its way up, at about 0.87.
    Frames(78);
    EXPECT_NEAR(scale(rows[0]), 0.85f, 0.01f);
}

TEST_F(FamilyViewTest, TheHintStandsUntilTheFirstUseOfASwitch) {
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->tutorialHint.Get()->IsActiveSelf());
    TapSwitch(*Rows(*page)[1]);
    // The first tap completes the tutorial step in the game and not in the page, so a page opened
    // later starts without the hint.
    EXPECT_TRUE(game.tutorials->IsPlayed(Step::FamilyView));
    EXPECT_FALSE(page->tutorialHint.Get()->IsActiveSelf());
    page->GetObject().Destroy();
    Frame();

    FamilyView* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->tutorialHint.Get()->IsActiveSelf());
}

TEST_F(FamilyViewTest, TheScrollAreaShrinksToAShortListAndKeepsItsSizeForALongOne) {
    struct Case {
        bool landscape;
        int joined;
        bool shrinks;
    };
    for (const Case& c : {Case{false, 3, true}, Case{false, 6, true}, Case{true, 3, true}, Case{true, 6, false}}) {
        SCOPED_TRACE(std::to_string(c.landscape) + " " + std::to_string(c.joined));
        // The screen size comes first, so that the template is loaded again under the orientation
        // of the case.
        scene.SetScreenSize(c.landscape ? Engine::Vector2{1366, 768} : Engine::Vector2{768, 1366});
        Engine::Template::ClearCache();
        game.uiTemplates->FamilyViewTemplate.Load();
        family().Reset();
        for (int i = 3; i < c.joined; ++i) family().TryIncreaseUpkeep();

        FamilyView* page = Open();
        ASSERT_NE(page, nullptr);
        const std::vector<FamilyViewEntry*> rows = Rows(*page);
        // Rows and list have different local spaces, so the last row's lower corner goes through
        // world space into the list's own space before its height is compared with the list's
        // lower edge.
        const Engine::RectTransform& list = *page->scrollContainer.Get();
        const Engine::RectTransform& area = *page->scrollParent.Get();
        // The list is as tall as its rows, which stand one under the other.
        const float listBottom = list.InverseTransformPoint(
            rows.back()->GetTransform().TransformPoint(rows.back()->GetTransform().GetRect().Min())).y;
        EXPECT_NEAR(list.GetRect().Min().y, listBottom - 6, 0.5f);  // the list's bottom padding
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // The y axis points up, so a row further down the list has the smaller y.
            EXPECT_LT(rows[i]->GetTransform().GetPosition().y, rows[i - 1]->GetTransform().GetPosition().y);
        }
        if (c.shrinks) {
            // A list that fits sets the height of the scroll area. In landscape six rows do not
            // fit, so the area stays shorter than the list, which then has to scroll.
            EXPECT_FLOAT_EQ(area.GetSize().y, list.GetSize().y);
        } else {
            EXPECT_GT(area.GetSize().y, 0);
            EXPECT_LT(area.GetSize().y, list.GetSize().y);
        }
        page->GetObject().Destroy();
        Frame();
    }
}

// Counts the back presses that reach it. Being constructed is enough to put it on the back stack,
// so it must be created before the page to lie beneath it.
class BackProbe : public Imbrel::BackKeyReceiver {
public:
    void AndroidBackKey() override { ++presses; }
    int presses = 0;
};

TEST_F(FamilyViewTest, TheBackKeyAndTheCloseButtonCloseThePage) {
    BackProbe below;  // the end-of-day menu under the page
    FamilyView* page = Open();
    ASSERT_NE(page, nullptr);
    Imbrel::BackStack::Trigger();
    EXPECT_TRUE(page->GetObject().IsDestroyed());
    EXPECT_EQ(below.presses, 0);
    // The page is marked destroyed at once, but the test runs a frame before the next press so
    // that the destruction is complete and the press goes to the probe.
    Frame();
    Imbrel::BackStack::Trigger();  // the page has left the stack
    EXPECT_EQ(below.presses, 1);

    FamilyView* again = Open();
    ASSERT_NE(again, nullptr);
    again->closeBtn.Get()->onClick.Invoke();
    EXPECT_TRUE(again->GetObject().IsDestroyed());
    Frame();
    Imbrel::BackStack::Trigger();
    // One press from the first round and one from this round; neither page let its own closing
    // through to the probe.
    EXPECT_EQ(below.presses, 2);
}

TEST_F(FamilyViewTest, WithoutAFamilyNothingOpens) {
    TestSupport::LogCapture logs;
    game.family.reset();
    // Calls Spawn directly, because Open expects a page and would fail the test on the null that
    // is wanted here.
    EXPECT_EQ(FamilyView::Spawn(game, canvas), nullptr);
    EXPECT_TRUE(logs.Contains("[FamilyView]"));
}

}  // namespace
