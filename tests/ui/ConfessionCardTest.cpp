/*
 * Drives the loaded confession card with simulated pointer and key input and checks its state,
 * face position, tilt and recorded decisions. A show passes from Showing to WaitingInput. A
 * release inside a zone then leads through Hiding to Hidden, while one outside the zones, or on a
 * blocked answer, leads through Recovering back to WaitingInput. Leftward travel punishes and
 * records false, rightward travel forgives and records true. Animations advance as frames are
 * stepped, so a check right after an input sees its immediate effect and a check after FramesFor
 * sees what the animation has done by then.
 */
#include "ui/ConfessionCard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/RoutineHost.h"
#include "story/CardNode.h"
#include "ui/ConfessionCardFixture.h"

namespace {

using State = Vaskor::ConfessionCard::State;
using ZoneState = Vaskor::ConfessionDragZone::State;
using TestSupport::kIntoZone;

class ConfessionCardTest : public TestSupport::ConfessionCardFixture {};

TEST_F(ConfessionCardTest, TheShippedCardLoadsHiddenAndIsTheCardInPlay) {
    EXPECT_EQ(logs.Warnings(), 0u);
    EXPECT_EQ(card->GetState(), State::Hidden);
    EXPECT_EQ(card->viewRT->GetLocalScale(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(Vaskor::ConfessionCardHost::Get(), card);
    // The zones are as wide as the canvas less 100 units.
    EXPECT_FLOAT_EQ(card->punishZone->self->GetSize().x, canvas.GetTransform().GetSize().x - 100);
    EXPECT_FLOAT_EQ(card->forgiveZone->self->GetSize().x, canvas.GetTransform().GetSize().x - 100);
}

TEST_F(ConfessionCardTest, ShowPlaysTheShowAnimationAndThenWaitsForTheSwipe) {
    card->Show(Row(0, 0), "I weighed the bread with my thumb.", Person("Hedda", "Lunn", "Baker"));
    EXPECT_EQ(card->GetState(), State::Showing);
    // Half a second is enough for the show animation to end; a drag begun before that would be
    // ignored.
    FramesFor(0.5f);
    EXPECT_EQ(card->GetState(), State::WaitingInput);
    EXPECT_EQ(card->viewRT->GetLocalScale(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(FacePosition(), Rest());
    EXPECT_EQ(view->personName->text, "Hedda Lunn");
    EXPECT_EQ(view->answerView->leftAnswer->text, "Ten prayers before the bread is weighed.");
    EXPECT_EQ(view->answerView->rightAnswer->text, "Go, and weigh it true.");
    EXPECT_FALSE(view->IsDragTutorial());  // only the Jack of Spades teaches the swipe
    EXPECT_EQ(logs.Warnings(), 0u);
}

// One swipe: dx is the pointer's horizontal travel, negative towards the punish zone, and decision
// is the value the listener must receive for it.
struct ZoneCase {
    const char* name;
    float dx;
    bool decision;
};

class ConfessionCardZoneTest : public TestSupport::ConfessionCardFixture,
                               public testing::WithParamInterface<ZoneCase> {};

TEST_P(ConfessionCardZoneTest, ReleaseInAZoneDecidesOnceAtTheStartOfTheFlyOff) {
    ShowRow(Row(-1, -1));
    Press();
    MoveTo(GetParam().dx / 2);
    MoveTo(GetParam().dx);
    Release();
    // Checked before the fly-off has been given its time, so the decision must reach the listener
    // with the release and not when the card is gone. The assert also stops the test here if the
    // count is already wrong.
    ASSERT_EQ(decisions, std::vector<bool>{GetParam().decision});
    EXPECT_EQ(card->GetState(), State::Hiding);
    // Both zones stop tracking on the release, whichever decided.
    EXPECT_EQ(card->punishZone->GetState(), ZoneState::NotTracking);
    EXPECT_EQ(card->forgiveZone->GetState(), ZoneState::NotTracking);

    FramesFor(0.35f);
    EXPECT_EQ(card->GetState(), State::Hidden);
    // Face and tilt are back at rest while the view is scaled to zero, so the next show starts
    // from a centred card.
    EXPECT_EQ(FacePosition(), Rest());
    EXPECT_EQ(card->deedRT->GetRotation(), 0);
    EXPECT_EQ(card->viewRT->GetLocalScale(), (Engine::Vector2{0, 0}));

    // The hidden card takes no second decision.
    Swipe(GetParam().dx);
    FramesFor(0.35f);
    EXPECT_EQ(decisions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Zones, ConfessionCardZoneTest,
                         testing::Values(ZoneCase{"Punish", -TestSupport::kIntoZone, false},
                                         ZoneCase{"Forgive", TestSupport::kIntoZone, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfessionCardTest, ReleaseOutsideTheZonesRecoversToRestInThreeTenths) {
    ShowRow(Row(0, 0));
    Press();
    MoveTo(60);
    // A travel of 100 units tilts the deed but stays short of both zones, so the release must not
    // decide.
    MoveTo(100);
    EXPECT_NE(card->deedRT->GetRotation(), 0);
    Release();
    EXPECT_TRUE(decisions.empty());
    EXPECT_EQ(card->GetState(), State::Recovering);
    // Recovery lasts 0.3 s: it is still running at 0.25 s and has ended at 0.25 + 0.06 = 0.31 s.
    FramesFor(0.25f);
    EXPECT_EQ(card->GetState(), State::Recovering);
    FramesFor(0.06f);
    EXPECT_EQ(card->GetState(), State::WaitingInput);
    EXPECT_EQ(FacePosition(), Rest());
    EXPECT_EQ(card->deedRT->GetRotation(), 0);
}

TEST_F(ConfessionCardTest, ReleaseAtRestRecoversWithoutEnteringAZone) {
    ShowRow(Row(0, 0));
    // The listeners write here by reference, so the vector is declared before the subscriptions
    // and destroyed after them.
    std::vector<bool> events;
    auto punish = card->punishZone->onStatusChanged.Subscribe([&](bool inside) { events.push_back(inside); });
    auto forgive = card->forgiveZone->onStatusChanged.Subscribe([&](bool inside) { events.push_back(inside); });
    Press();
    MoveTo(40);
    MoveTo(0);
    EXPECT_EQ(card->deedRT->GetRotation(), 0);
    Release();
    // Even with no distance to travel back, a release goes through Recovering and not straight to
    // WaitingInput.
    EXPECT_EQ(card->GetState(), State::Recovering);
    FramesFor(0.3f);
    EXPECT_EQ(card->GetState(), State::WaitingInput);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(decisions.empty());
}

TEST_F(ConfessionCardTest, InOutInOfTheZoneRaisesEnterLeaveEnter) {
    ShowRow(Row(0, 0));
    std::vector<bool> events;
    auto punish = card->punishZone->onStatusChanged.Subscribe([&](bool inside) { events.push_back(inside); });
    Press();
    MoveTo(-kIntoZone);
    // This point is still left of rest but outside the punish zone, so the leave event does not
    // need the pointer to return to the centre.
    MoveTo(-20);
    MoveTo(-kIntoZone);
    EXPECT_EQ(events, (std::vector<bool>{true, false, true}));
    EXPECT_FLOAT_EQ(view->answerView->leftGroup->alpha, 0);  // fading in from 0
    FramesFor(0.35f);
    EXPECT_FLOAT_EQ(view->answerView->leftGroup->alpha, 1);
    // Two entries into the zone still give one decision, because the release decides and not the
    // entry.
    Release();
    EXPECT_EQ(decisions, std::vector<bool>{false});
}

TEST_F(ConfessionCardTest, TheTiltFollowsTheTravelTowardAZoneUpToTenDegrees) {
    ShowRow(Row(0, 0));
    Press();
    for (float dx : {-600.0f, -120.0f, 0.0f, 120.0f, 600.0f, 900.0f}) {
        MoveTo(dx);
        const float forgive = card->forgiveZone->GetRadiusRatio();
        const float punish = card->punishZone->GetRadiusRatio();
        const float tilt = card->deedRT->GetRotation();
        SCOPED_TRACE(dx);
        EXPECT_LE(std::abs(tilt), Vaskor::ConfessionCard::maximumTilt);
        // The zone with the larger ratio sets the tilt, and its side sets the sign: a forgive
        // ratio of 0.5 against a punish ratio of 0 gives -10 * 0.5 = -5 degrees. At dx 0 neither
        // sign check may hold, so the tilt must be exactly 0.
        EXPECT_FLOAT_EQ(tilt, forgive > punish ? -10 * forgive : 10 * punish);
        EXPECT_EQ(tilt < 0, dx > 0);
        EXPECT_EQ(tilt > 0, dx < 0);
    }
    // The last step was 900 units to the right, where the ratio has stopped at 1, so the tilt is
    // the full -10.
    EXPECT_FLOAT_EQ(card->deedRT->GetRotation(), -10);
}

// Whether a drag counts is settled when it begins. The Recovering case shows this: the card is
// already waiting when the move and the release arrive, and they are still ignored.
TEST_F(ConfessionCardTest, DragsOutsideWaitingInputAreIgnoredToTheirEnd) {
    for (State state : {State::Showing, State::Recovering, State::Hiding, State::Hidden, State::Blocked}) {
        SCOPED_TRACE(static_cast<int>(state));
        ShowRow(Row(0, 0));
        // The state is forced here instead of being reached through animations, so Reset has to
        // clean up before the next pass.
        card->SetState(state);
        Engine::PointerEventData event;
        event.position = card->GetScreenPoint();
        card->OnBeginDrag(event);
        // The state moves on while the drag is held: the drag still does nothing.
        if (state == State::Recovering) card->SetState(State::WaitingInput);
        event.position.x += kIntoZone;
        card->OnDrag(event);
        card->OnEndDrag(event);
        EXPECT_FALSE(card->IsInDrag());
        EXPECT_EQ(FacePosition(), Rest());
        EXPECT_TRUE(decisions.empty());
        card->Reset();
    }
}

TEST_F(ConfessionCardTest, ABlockedLineCannotBeSwiped) {
    card->ShowBlocked("The bell rings for vespers.", Person("Hedda", "Lunn", "Baker"));
    FramesFor(0.5f);
    // A blocked line settles in Blocked where an ordinary card would settle in WaitingInput, which
    // is why the swipe below has no effect.
    EXPECT_EQ(card->GetState(), State::Blocked);
    Swipe(kIntoZone);
    FramesFor(0.35f);
    EXPECT_TRUE(decisions.empty());
    EXPECT_EQ(card->GetState(), State::Blocked);
    EXPECT_EQ(view->answerView->leftAnswer->text, "");
}

// The gold change of the forgive answer, negative for a cost, and whether a purse of 3 coins must
// block it.
struct BlockCase {
    int forgiveGold;
    bool blocked;
};

class ConfessionCardBlockTest : public TestSupport::ConfessionCardFixture,
                                public testing::WithParamInterface<BlockCase> {};

TEST_P(ConfessionCardBlockTest, AnAnswerThePurseCannotPayIsBlocked) {
    meters.game.purse->goldCoins = 3;
    ShowRow(Row(0, GetParam().forgiveGold));
    EXPECT_EQ(card->IsRightBlocked(), GetParam().blocked);
    EXPECT_FALSE(card->IsLeftBlocked());
    const Engine::Color expected =
        GetParam().blocked ? Vaskor::ConfessionCard::blockedColor : Vaskor::ConfessionCard::normalColor;
    EXPECT_EQ(view->answerView->rightAnswer->color, expected);

    Press();
    MoveTo(kIntoZone);
    // The blocked answer and its preview still show while inside.
    EXPECT_EQ(card->forgiveZone->GetState(), ZoneState::Inside);
    Release();
    // Being inside the zone is not enough to decide: a blocked answer sends the card back just
    // like a release outside the zones.
    if (GetParam().blocked) {
        EXPECT_TRUE(decisions.empty());
        EXPECT_EQ(card->GetState(), State::Recovering);
        FramesFor(0.35f);
        EXPECT_EQ(card->GetState(), State::WaitingInput);
    } else {
        EXPECT_EQ(decisions, std::vector<bool>{true});
    }
}

// With 3 coins a cost of 4 is blocked, while a cost of 3 empties the purse exactly and is allowed.
// A gain or no change needs no coins.
INSTANTIATE_TEST_SUITE_P(Gold, ConfessionCardBlockTest,
                         testing::Values(BlockCase{-4, true}, BlockCase{-3, false}, BlockCase{5, false},
                                         BlockCase{0, false}));

TEST_F(ConfessionCardTest, WhenBothAnswersAreBlockedTheCheaperOneStaysOpen) {
    meters.game.purse->goldCoins = 3;
    // Costs of 6 and 4 both exceed the 3 coins. The right answer is the cheaper one, so it is
    // opened and the player keeps one way to go on.
    ShowRow(Row(-6, -4));
    EXPECT_TRUE(logs.Contains("[ConfessionCard] Both options are blocked for the player."));
    EXPECT_TRUE(card->IsLeftBlocked());
    EXPECT_FALSE(card->IsRightBlocked());

    Swipe(-kIntoZone);
    // The refused swipe has to finish recovering first, or the next one would be ignored.
    FramesFor(0.35f);
    EXPECT_TRUE(decisions.empty());
    EXPECT_EQ(card->GetState(), State::WaitingInput);
    Swipe(kIntoZone);
    EXPECT_EQ(decisions, std::vector<bool>{true});
}

TEST_F(ConfessionCardTest, AStoryCardBlocksFromItsGoldEntryAndReadsAShortListAsZero) {
    meters.game.purse->goldCoins = 3;
    ContentNodes::CardNode node;
    node.line = "Will you bless the new mill, Father?";
    node.leftAnswer = "Not this one.";
    node.rightAnswer = "Gladly.";
    // The gold entry is the last of kModifierCount. This list ends before it, so the gold change
    // reads as 0 and the left answer stays open; on the right, -5 against 3 coins blocks.
    node.leftModifiers = {1, 2};  // no gold entry
    node.rightModifiers = std::vector<int>(ContentNodes::CardNode::kModifierCount, 0);
    node.rightModifiers.back() = -5;
    card->Show(node, Person("Hedda", "Lunn", "Baker"));
    FramesFor(0.5f);
    EXPECT_FALSE(card->IsLeftBlocked());
    EXPECT_TRUE(card->IsRightBlocked());
    // The view hands back the address of this very node, so a node must outlive its time on the
    // card.
    EXPECT_EQ(view->GetActiveNode(), &node);
    EXPECT_EQ(view->answerView->rightAnswer->text, "Gladly.");
    EXPECT_EQ(logs.Warnings(), 0u);
}

TEST_F(ConfessionCardTest, ACardShownFromTheListenerCancelsTheFlyOffOfTheFirst) {
    ShowRow(Row(0, 0));
    card->SetCallback([this](bool right) {
        decisions.push_back(right);
        // The listener replaces itself with one that only records; otherwise the second decision
        // would show yet another card.
        card->SetCallback([this](bool again) { decisions.push_back(again); });
        card->Show(Row(0, 0), "And one thing more, Father.", Person("Hedda", "Lunn", "Baker"));
    });
    Swipe(-kIntoZone);
    EXPECT_EQ(card->GetState(), State::Showing);
    // This is longer than a fly-off, so a completion left over from the first card would have
    // hidden the second by now.
    FramesFor(0.5f);
    // The first fly-off's completion never ran: the second card waits.
    EXPECT_EQ(card->GetState(), State::WaitingInput);
    EXPECT_EQ(FacePosition(), Rest());
    EXPECT_EQ(decisions, std::vector<bool>{false});
    Swipe(kIntoZone);
    EXPECT_EQ(decisions, (std::vector<bool>{false, true}));
}

TEST_F(ConfessionCardTest, InterruptDuringTheFlyOffHidesAtOnceAndWaitCycleEnds) {
    ShowRow(Row(0, 0));
    Engine::RoutineHost host;
    bool waited = false;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named local that outlives the wait.
    auto wait = [&]() -> Engine::Routine {
        co_await card->WaitCycle();
        waited = true;
    };
    Swipe(kIntoZone);
    host.Start(wait());
    EXPECT_FALSE(waited);
    card->Interrupt();
    EXPECT_EQ(card->GetState(), State::Hidden);
    // The interrupt hides the card at once, but the waiting routine is checked only after a frame
    // has given it the chance to resume.
    Frame();
    EXPECT_TRUE(waited);
    // Running past the normal end of the fly-off shows that it adds no second decision and leaves
    // the face at rest.
    FramesFor(0.35f);
    EXPECT_EQ(decisions, std::vector<bool>{true});
    EXPECT_EQ(FacePosition(), Rest());
}

TEST_F(ConfessionCardTest, TheArrowKeysSwipeTheCardByThemselvesOnce) {
    constexpr Engine::KeyCode kRightArrow = 0x4000004F;
    ShowRow(Row(0, 0));
    app.GetInput().PressKey(kRightArrow);
    Frame();
    app.GetInput().ReleaseKey(kRightArrow);
    // The key is already up here: one press starts the whole swipe, and holding it is not needed.
    EXPECT_TRUE(card->IsAutoDragging());
    FramesFor(0.4f);
    EXPECT_GT(FacePosition().x, Rest().x);
    // A second press while it runs starts nothing.
    app.GetInput().PressKey(kRightArrow);
    Frame();
    app.GetInput().ReleaseKey(kRightArrow);
    FramesFor(1.0f);
    EXPECT_FALSE(card->IsAutoDragging());
    EXPECT_EQ(decisions, std::vector<bool>{true});
    FramesFor(0.35f);
    EXPECT_EQ(card->GetState(), State::Hidden);
}

TEST_F(ConfessionCardTest, TheSwipeTutorialRunsForTheJackOfSpadesUntilTheFirstDrag) {
    card->Show(Row(0, 0), "Cut the deck, Father.", Person("Jack", "of Spades", "Gambler"));
    FramesFor(0.5f);
    EXPECT_TRUE(view->IsDragTutorial());
    // The tutorial flag is set by the end of the show, but the sway needs more time before the
    // face is visibly off its rest position.
    FramesFor(0.5f);
    EXPECT_NE(FacePosition(), Rest());  // the face sways to show the swipe

    Press();
    EXPECT_FALSE(view->IsDragTutorial());
    EXPECT_TRUE(meters.game.tutorials->IsPlayed(Vaskor::Tutorials::Step::Swipe));
    // A drag with no travel must put the face exactly at rest, so no offset from the sway may
    // remain.
    MoveTo(0);
    EXPECT_EQ(FacePosition(), Rest());
    Release();
    FramesFor(0.35f);

    // Once taught, never again.
    card->Show(Row(0, 0), "Cut the deck, Father.", Person("Jack", "of Spades", "Gambler"));
    FramesFor(0.5f);
    EXPECT_FALSE(view->IsDragTutorial());
}

}  // namespace
