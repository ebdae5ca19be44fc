/*
 * Checks the coins that fly between the purse icon in the top bar and the person on screen when
 * money is booked. A booking on the purse reaches the game's presentation, which here hands it to
 * AnimatedCoin::ShowTransaction; that puts the first coin on the canvas at once and the rest at
 * fixed gaps. The tests find the coins among the canvas's children and compare them with the
 * static count activeCoins. Time passes through Frame(), at 1/60 s each, so launches and landings
 * are checked by frame number.
 */
#include "ui/AnimatedCoin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/Presentation.h"
#include "engine/RoutineHost.h"
#include "support/LogCapture.h"
#include "ui/ConfessionarySkin.h"
#include "ui/PersonView.h"
#include "ui/SkinManager.h"
#include "ui/TopBarFixture.h"

namespace {

using Engine::Vector2;
using Vaskor::AnimatedCoin;

// Flies the purse's shown bookings, as the running game does.
class CoinPresentation : public Vaskor::Presentation {
public:
    void ShowCoins(int amount, bool paying) override { AnimatedCoin::ShowTransaction(amount, paying); }
};

class AnimatedCoinTest : public TestSupport::TopBarFixture {
protected:
    AnimatedCoinTest() {
        game->SetPresentation(std::make_unique<CoinPresentation>());
        game->skins = std::make_unique<Vaskor::SkinManager>();
        SpawnTopBar();
        UseSkin({200, 400}, {300, 400});
        AnimatedCoin::Initialize(*game);
    }

    // A skin, made current, whose person viewport has its bottom left corner
    // at `min`.
    void UseSkin(Vector2 min, Vector2 size) {
        Engine::SceneObject& object = AddRect(canvas, "Skin", {0, 0}, canvas.GetTransform().GetSize());
        auto& skin = object.AddComponent<Vaskor::ConfessionarySkin>();
        skin.personViewport = &AddRect(object, "Viewport", min, size).AddComponent<Vaskor::PersonView>();
        game->skins->currentSkin = &skin;
    }

    std::vector<AnimatedCoin*> Coins() const {
        std::vector<AnimatedCoin*> coins;
        for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
            Engine::SceneObject* child = canvas.GetChild(i);
            AnimatedCoin* coin = child->GetComponent<AnimatedCoin>();
            // A landed coin can still be a child of the canvas after Destroy, until the
            // destruction takes effect.
            if (coin && !child->IsDestroyed()) coins.push_back(coin);
        }
        return coins;
    }

    // Where the purse icon's left edge is.
    Vector2 PurseEnd() const {
        const Engine::RectTransform* icon = topBar->PurseIcon();
        // With the icon's origin in its middle, half the width to the left is its edge: an icon 40
        // wide gives the local point (-20, 0).
        return icon->TransformPoint({-icon->GetSize().x * 0.5f, 0});
    }

    static Vector2 Position(const AnimatedCoin& coin) { return coin.self->GetPosition(); }

    // Runs frames until no coin flies (at most `limit`), counting every coin
    // that appeared and the frames it took.
    int FlyAll(int limit, int& spawned) {
        // Weak references, as a landed coin's memory may hold the next one.
        std::vector<Engine::WeakRef<AnimatedCoin>> seen;
        const auto note = [&seen](AnimatedCoin* coin) {
            if (std::find(seen.begin(), seen.end(), coin) == seen.end()) seen.emplace_back(coin);
        };
        for (AnimatedCoin* coin : Coins()) note(coin);
        int frames = 0;
        // The count doesn't drop to zero between launches, as a flight of 0.66 s is far longer
        // than the 0.15 s gap, so zero means that the last coin is down. The limit keeps a coin
        // that never lands from hanging the test.
        while (AnimatedCoin::activeCoins > 0 && frames < limit) {
            Frame();
            ++frames;
            for (AnimatedCoin* coin : Coins()) note(coin);
        }
        spawned = static_cast<int>(seen.size());
        return frames;
    }

};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST_F(AnimatedCoinTest, TheShippedCoinIsCountedAndBindsItsRectangleAndGroup) {
    TestSupport::LogCapture logs;
    AnimatedCoin* coin = AnimatedCoin::Spawn();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    EXPECT_EQ(coin->GetObject().GetParent(), &canvas);
    EXPECT_EQ(coin->self.Get(), &coin->GetTransform());
    EXPECT_EQ(coin->selfGroup.Get(), coin->GetComponent<Engine::CanvasGroup>());
    EXPECT_EQ(AnimatedCoin::activeCoins, 1);
    coin->GetObject().Destroy();
    Frame();
    EXPECT_EQ(AnimatedCoin::activeCoins, 0);
}

TEST_F(AnimatedCoinTest, TheFlightPointsAreBesideAndBelowThePerson) {
    ASSERT_NE(topBar, nullptr);
    ExpectNear(AnimatedCoin::TopBarCoinPosition(), PurseEnd(), 1e-3f, "purse");
    // The viewport's lower left corner is (200, 400) and its height 400. Coins paid out end 75
    // right of and 75 below that corner, at (275, 325); coins received start 100 to the right and
    // three quarters of the height below, at (300, 100).
    ExpectNear(AnimatedCoin::CoinGiveEnd(), {200 + 75, 400 - 75}, 1e-3f, "give end");
    ExpectNear(AnimatedCoin::CoinReceiveStart(), {200 + 100, 400 - 0.75f * 400}, 1e-3f, "receive start");
}

TEST_F(AnimatedCoinTest, APurchaseSendsOneCoinPerGoldFromThePurseTowardThePerson) {
    ASSERT_NE(topBar, nullptr);
    game->purse->AddTransaction("Candles", -3, "", false);
    std::vector<AnimatedCoin*> coins = Coins();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(AnimatedCoin::activeCoins, 1);
    AnimatedCoin* first = coins.front();
    ExpectNear(Position(*first), PurseEnd(), 1e-3f, "first frame");
    EXPECT_EQ(first->selfGroup->alpha, 0);

    // The next coins follow 0.15 s (9 frames) apart.
    Vector2 last;
    for (int frame = 1; frame <= 18; ++frame) {
        Frame();
        // The first coin is there from the start, the second from frame 9 and the third from frame
        // 18. None has landed by then, so the number on the canvas is the number launched.
        const std::size_t expected = frame >= 18 ? 3 : frame >= 9 ? 2 : 1;
        ASSERT_EQ(Coins().size(), expected) << "frame " << frame;
    }
    EXPECT_EQ(AnimatedCoin::activeCoins, 3);
    // The first lands on the 40th frame (0.66 s); the frame before, it is all but there.
    Engine::WeakRef<AnimatedCoin> watched(first);
    while (watched && !watched->GetObject().IsDestroyed()) {
        last = Position(*watched);
        Frame();
    }
    ExpectNear(last, {275, 325}, 0.5f, "last frame");
    int spawned = 0;
    FlyAll(100, spawned);
    EXPECT_EQ(AnimatedCoin::activeCoins, 0);
    Frame();
    EXPECT_TRUE(Coins().empty());
}

TEST_F(AnimatedCoinTest, IncomeFliesFromBelowThePersonToThePurse) {
    ASSERT_NE(topBar, nullptr);
    game->purse->AddTransaction("Alms", 3, "Alms", false);
    ASSERT_EQ(Coins().size(), 1u);
    Engine::WeakRef<AnimatedCoin> first(Coins().front());
    ExpectNear(Position(*first), {300, 100}, 1e-3f, "first frame");
    Vector2 last;
    while (first && !first->GetObject().IsDestroyed()) {
        last = Position(*first);
        Frame();
    }
    ExpectNear(last, PurseEnd(), 0.5f, "last frame");
    int spawned = 0;
    FlyAll(100, spawned);
    // Coins two and three started on frames 9 and 18 and are still flying when the first lands on
    // frame 40, so FlyAll sees both.
    EXPECT_EQ(spawned, 2);  // the two after the first
}

TEST_F(AnimatedCoinTest, HiddenAndEmptyBookingsFlyNothing) {
    ASSERT_NE(topBar, nullptr);
    game->purse->AddTransaction("Upkeep", -4, "", true);
    game->purse->AddTransaction("Nothing", 0, "", false);
    AnimatedCoin::ShowTransaction(0, true);
    // The amount is a number of coins and the direction is given by the flag, so a negative amount
    // flies nothing instead of flying back.
    AnimatedCoin::ShowTransaction(-5, false);
    Frame();
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(AnimatedCoin::activeCoins, 0);
}

TEST_F(AnimatedCoinTest, ALargeBookingFliesAtMostTheCapOfCoins) {
    ASSERT_NE(topBar, nullptr);
    game->purse->AddTransaction("Bribe", 250, "Bribe", false);
    int spawned = 0;
    // Uncapped, 250 coins would need 249 gaps of 0.15 s, about 2240 frames, far beyond the limit
    // of 600.
    const int frames = FlyAll(600, spawned);
    EXPECT_EQ(spawned, AnimatedCoin::kMaxCoinsPerTransaction);
    // (cap - 1) gaps and one flight, in frames of 1/60 s.
    const float seconds = (AnimatedCoin::kMaxCoinsPerTransaction - 1) * AnimatedCoin::gapTime + AnimatedCoin::animTime;
    // Three coins, for instance, take 2 x 0.15 + 0.66 = 0.96 s, rounded up to 58 frames. The 2
    // allow for gaps that don't end exactly on a frame.
    EXPECT_LE(frames, static_cast<int>(std::ceil(seconds * 60)) + 2);
    EXPECT_EQ(AnimatedCoin::activeCoins, 0);
}

TEST_F(AnimatedCoinTest, ACoinFadesInOverTheFirstFifthAndOutOverTheLast) {
    ASSERT_NE(topBar, nullptr);
    AnimatedCoin::ShowTransaction(1, false);
    Engine::WeakRef<AnimatedCoin> coin(Coins().front());
    for (int frame = 1; frame < 40; ++frame) {
        Frame();
        ASSERT_TRUE(coin) << frame;
        const float t = static_cast<float>(frame) / 60 / AnimatedCoin::animTime;
        // Frame 4 is t = 0.10 and alpha 0.51; frame 36 is t = 0.91 and alpha 0.45. Between 0.2 and
        // 0.8 the coin is opaque.
        const float alpha = t < 0.2f ? t / 0.2f : t > 0.8f ? 1 - (t - 0.8f) / 0.2f : 1;
        EXPECT_NEAR(coin->selfGroup->alpha, alpha, 1e-3f) << "frame " << frame;
    }
    Frame();  // 40 frames: 0.667 s, past the flight
    EXPECT_TRUE(!coin || coin->GetObject().IsDestroyed());
}

TEST_F(AnimatedCoinTest, TheEndPointsFollowAChangeOfSkin) {
    ASSERT_NE(topBar, nullptr);
    game->skins->currentSkin->GetObject().Destroy();
    UseSkin({40, 600}, {200, 200});
    AnimatedCoin::ShowTransaction(1, false);
    ExpectNear(Position(*Coins().front()), {40 + 100, 600 - 150}, 1e-3f, "receive start");
    ExpectNear(AnimatedCoin::CoinGiveEnd(), {40 + 75, 600 - 75}, 1e-3f, "give end");

    game->skins->currentSkin.Reset();  // between two skins: the last points stay
    ExpectNear(AnimatedCoin::CoinGiveEnd(), {40 + 75, 600 - 75}, 1e-3f, "no skin");
}

TEST_F(AnimatedCoinTest, WaitingForTheCoinsEndsWhenTheLastHasLanded) {
    ASSERT_NE(topBar, nullptr);
    Engine::RoutineHost host;
    EXPECT_TRUE(host.Start(AnimatedCoin::WaitForCoinAnimations()).IsDone());  // nothing flies

    // The coins are launched before the wait starts, because a wait that finds none flying is over
    // at once.
    AnimatedCoin::ShowTransaction(2, true);
    Engine::RoutineHandle waiting = host.Start(AnimatedCoin::WaitForCoinAnimations());
    int frames = 0;
    while (waiting.IsRunning() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(AnimatedCoin::activeCoins, 0);
    EXPECT_EQ(frames, 9 + 40);  // the second coin starts 9 frames late and flies 40
}

TEST_F(AnimatedCoinTest, CoinsGoneOrLaunchesStoppedNeverLeaveTheWaitHanging) {
    ASSERT_NE(topBar, nullptr);
    AnimatedCoin::ShowTransaction(5, true);
    for (int i = 0; i < 10; ++i) Frame();
    // Launched on frames 0 and 9; three of the five are still to come.
    ASSERT_EQ(AnimatedCoin::activeCoins, 2);
    game->StopAll();  // a game reset stops the launches: the coins in flight still land
    Coins().front()->GetObject().Destroy();  // and one is taken away by something else
    Engine::RoutineHost host;
    Engine::RoutineHandle waiting = host.Start(AnimatedCoin::WaitForCoinAnimations());
    // The coin left lands 40 frames after frame 9, 39 from now, so 60 are enough. The destroyed
    // one has to leave the count too, or the wait would not end.
    for (int i = 0; i < 60 && waiting.IsRunning(); ++i) Frame();
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(AnimatedCoin::activeCoins, 0);
    EXPECT_TRUE(Coins().empty());
}

}  // namespace
