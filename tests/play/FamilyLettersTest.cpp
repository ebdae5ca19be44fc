// A neglected daughter in the running game: with her allowance withheld
// night after night she writes to her father before she runs away; the
// letter opens over the night, the player closes it and the next day's
// first card comes. Its picture is kept as a reference.

#include <filesystem>
#include <string>
#include <vector>

#include "core/StringManager.h"
#include "rules/BonusManager.h"
#include "rules/Family.h"
#include "support/ScreenshotCheck.h"
#include "play/PlayScene.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

using TestSupport::PlayScene;
using Vaskor::Family;

constexpr int kFirstCardFrames = 60 * 20;
constexpr int kNextCardFrames = 60 * 15;

int Tolerance(const Vaskor::Game& game, Family::MemberID member) {
    const auto& tolerances = game.bonuses->familyTolerances;
    const auto found = tolerances.find(member);
    return found == tolerances.end() ? Vaskor::BonusManager::kDefaultTolerance : found->second;
}

TEST_F(PlayScene, ANeglectedDaughterWritesBeforeSheRunsAway) {
    BootDrawn();
    ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kFirstCardFrames));
    Vaskor::FamilyMember* daughter = game.family->GetMember(Family::MemberID::Daughter);
    ASSERT_TRUE(daughter && daughter->active);
    daughter->hasAllowance = false;
    daughter->neglectPoints = Tolerance(game, Family::MemberID::Daughter) - 2;  // tonight she reaches the edge
    const int day = game.time->day;
    game.time->JumpToEndOfWork();  // a short day: the card in hand is the last

    // Work to the end of the day and into the night, answering every card.
    Engine::Button* close = nullptr;
    for (int frame = 0; frame < 60 * 600 && !close; ++frame) {
        close = LiveButton<Vaskor::Letter>([](auto& letter) { return letter.onExit.Get(); });
        if (close) break;
        if (CardWaits()) {
            Swipe(frame % 2 == 0);
        } else if (Engine::Button* next = PopupButton()) {
            Tap(*next);
        }
        Frame();
    }
    ASSERT_NE(close, nullptr) << "no letter came: " << Situation();
    EXPECT_EQ(game.time->day, day) << "the letter comes in the night, before the next day";
    std::vector<Vaskor::Letter*> letters;
    scene_->GetCanvas().GetComponentsInChildren(letters);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0]->content->text, game.strings->GetString("family_daughter_critical"));
    Frames(60);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "FamilyLetter");

    ASSERT_TRUE(RunToNextCard(kNextCardFrames * 4)) << Situation();
    EXPECT_EQ(game.time->day, day + 1);
    EXPECT_TRUE(game.time->currentTry.has_value()) << "she has not run away yet";
}

}  // namespace
