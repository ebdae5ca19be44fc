/*
 * Sets the coins in the purse, runs a frame and compares the images then active in the top bar
 * with a table of expected letters. A new amount shows only after a frame, and the view keeps it
 * in lastAmount.
 */
#include "ui/PurseView.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/TopBarFixture.h"

namespace {

using Vaskor::PurseView;

class PurseViewTest : public TestSupport::TopBarFixture {
protected:
    PurseViewTest() {
        SpawnTopBar();
        view = topBar ? topBar->GetObject().GetComponentsInChildren<PurseView>(true).front() : nullptr;
    }

    // The pile on screen, as letters: P(urse) S(tack) 1 2 (pairs) s(ingle).
    std::string Shown() const {
        // One letter per sprite, in the order of view->sprites.
        static const char kNames[] = "PS12s";
        std::string shown;
        for (int i = 0; i < PurseView::kImageCount; ++i) {
            if (view->sprites[i] && view->sprites[i]->GetObject().IsActiveSelf()) shown += kNames[i];
        }
        return shown;
    }

    PurseView* view = nullptr;
};

TEST_F(PurseViewTest, ThePileCountsStacksOfFivePairsAndASingle) {
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < PurseView::kImageCount; ++i) ASSERT_TRUE(view->sprites[i]) << i;
    struct Case {
        int gold;
        const char* shown;
    };
    // 9 is 5+2+2, "S12". The purse stands for ten but appears only from 11, as 10 still fits as
    // 5+2+2+1, "S12s". 20 fills all five images, so larger amounts look the same.
    const Case cases[] = {
        {-7, ""},     {0, ""},       {1, "s"},      {2, "1"},       {3, "1s"},     {4, "12"},
        {5, "S"},     {7, "S1"},     {9, "S12"},    {10, "S12s"},   {11, "Ps"},    {14, "P12"},
        {16, "PSs"},  {19, "PS12"},  {20, "PS12s"}, {21, "PS12s"},  {500, "PS12s"},
    };
    for (const Case& c : cases) {
        game->purse->goldCoins = c.gold;
        Frame();
        EXPECT_EQ(Shown(), c.shown) << c.gold << " gold";
        EXPECT_EQ(view->lastAmount, c.gold);
    }
}

TEST_F(PurseViewTest, WithoutAPurseThePileStaysAsItIs) {
    ASSERT_NE(view, nullptr);
    game->purse->goldCoins = 3;
    Frame();
    // With the purse gone the view must keep its last pile and not clear it.
    game->purse.reset();
    Frame();
    EXPECT_EQ(Shown(), "1s");
}

}  // namespace
