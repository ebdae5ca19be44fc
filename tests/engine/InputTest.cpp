/*
 * Drives Engine::Input the way a frame loop would: events are fed in first, then BeginFrame makes
 * them visible, then the state is read. The key tests run a table of per-frame event strings and
 * compare KeyDown after each BeginFrame. The pointer test follows a queue that is replaced at each
 * BeginFrame.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Input;
using Engine::Key::Escape;

// Events before each frame: 'p' press, 'r' release; the expected KeyDown per frame.
struct KeyCase {
    // Also becomes the gtest case name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::vector<std::string> eventsPerFrame;
    std::vector<bool> downPerFrame;
};

class InputTest : public testing::TestWithParam<KeyCase> {};

// KeyDown reports the moment of going down, not the held state. For {"p", "p", "pp"} only the
// first frame is true, since the repeats come without a release between them.
TEST_P(InputTest, KeyIsDownOnlyInTheFrameItWentDown) {
    const auto& testCase = GetParam();
    Input input;
    std::vector<bool> down;
    for (const auto& events : testCase.eventsPerFrame) {
        // All of a frame's events go in before BeginFrame, so "pr" presses and releases unseen and
        // must still count once. With "rp" on a held key, the release makes the following press a
        // new one.
        for (char event : events) {
            if (event == 'p') input.PressKey(Escape);
            if (event == 'r') input.ReleaseKey(Escape);
        }
        input.BeginFrame();
        down.push_back(input.KeyDown(Escape));
    }
    EXPECT_EQ(down, testCase.downPerFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputTest,
    testing::Values(KeyCase{"NoEvents", {"", ""}, {false, false}},
                    KeyCase{"PressCountsForOneFrame", {"p", "", ""}, {true, false, false}},
                    KeyCase{"HoldingWithRepeatedPressesCountsOnce", {"p", "p", "pp"}, {true, false, false}},
                    KeyCase{"TapBetweenFramesStillCounts", {"pr", ""}, {true, false}},
                    KeyCase{"PressAgainAfterRelease", {"p", "r", "p"}, {true, false, true}},
                    KeyCase{"ReleaseAndPressBetweenFrames", {"p", "rp", ""}, {true, true, false}},
                    KeyCase{"ReleaseWithoutPress", {"r", "p"}, {false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputKeysTest, KeysAreIndependentAndEscapeIsTheBackKey) {
    // Checked at compile time; a different value stops the build rather than failing a test.
    static_assert(Engine::Key::Back == 27);
    Input input;
    input.PressKey('a');
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown('a'));
    EXPECT_FALSE(input.KeyDown(Escape));
}

TEST(InputPointerTest, PointerEventsBelongToTheNextFrameInTheirOrder) {
    using Type = Input::PointerEvent::Type;
    Input input;
    input.PointerDown({1, 2});
    input.PointerMove({3, 4});
    // Nothing may show before BeginFrame, even though two events are already waiting.
    EXPECT_TRUE(input.PointerEvents().empty());
    input.BeginFrame();
    // ASSERT ends the test here on a wrong size, so the indexing below stays in range.
    ASSERT_EQ(input.PointerEvents().size(), 2u);
    EXPECT_EQ(input.PointerEvents()[0].type, Type::Down);
    EXPECT_EQ(input.PointerEvents()[1].type, Type::Move);
    EXPECT_EQ(input.PointerEvents()[1].position, (Engine::Vector2{3, 4}));
    input.PointerUp({5, 6});
    input.BeginFrame();
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].type, Type::Up);
    // A frame without new events must drop the previous Up instead of repeating it.
    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
}

}  // namespace
