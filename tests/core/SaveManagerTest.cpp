/*
 * Tests the save from its tree of sections down to the bytes on disk, and the way back. Saving
 * builds a tree and encodes it into the file; loading is a routine that reads the sections over
 * several frames and then reports through a callback. Tests start a root with a recording loader
 * and look at its outcome, the files left on disk and the game that is running afterwards. Marks
 * are recognisable values that show which sections a load has read. The scramble pattern is shared
 * state, so a test that changes it puts the one from the settings back at its end.
 */
#include "core/SaveManager.h"
#include "rules/EndingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/SeasonStats.h"
#include "core/Settlement.h"
#include "core/SituationDealer.h"
#include "core/Tutorials.h"
#include "engine/Base64.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "engine/RoutineHost.h"
#include "engine/Settings.h"
#include "foundation/DataEncoder.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"
#include "rules/Purse.h"
#include "support/LogCapture.h"
#include "support/SaveFixture.h"
#include "ui/SkinManager.h"

namespace {

using Engine::Json;
using Vaskor::Game;
using Vaskor::SaveManager;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be read comes back as no bytes, so comparing it with real content fails
// instead of throwing.
Bytes ReadFile(const char* name) { return Engine::DataFolder::ReadAllBytes(name).value_or(Bytes{}); }

bool WriteFile(const char* name, const Bytes& bytes) { return Engine::DataFolder::WriteAllBytes(name, bytes); }

// The binary form inside a save file: unscrambled, then Base64-decoded.
Bytes BinaryInside(const Bytes& file) {
    // Undoes the two outer layers in reverse order. If either one fails the result is empty, which
    // matches none of the expected forms.
    const auto ascii = Imbrel::DataEncoder::DecodeData(file);
    if (!ascii) return {};
    return Engine::Base64::Decode(std::string(ascii->begin(), ascii->end())).value_or(Bytes{});
}

// Counts the save loader's callbacks and remembers the last answer.
struct LoadOutcome {
    // The count runs on when one outcome is used for several roots; the test of the earlier broken
    // file expects 2 after its second start.
    int calls = 0;
    bool loaded = false;
    std::int64_t frame = 0;  // of the last callback
};

// A save loader that runs the real load and records its outcome; `before`
// runs on the root first, in the frame the load starts.
Game::SaveLoader Recording(LoadOutcome& outcome, std::function<void(Game&)> before = {}) {
    // The outcome is held by reference and has to outlive the root's load, while the function to
    // run first is copied into the loader.
    return [&outcome, before](Game* game, std::function<void(bool)> done) {
        if (before) before(*game);
        // The answer is noted first and then passed on through done. Without that last call the
        // starting game would never learn how the load ended.
        return SaveManager::Load(*game, [&outcome, done](bool loaded) {
            ++outcome.calls;
            outcome.loaded = loaded;
            outcome.frame = Engine::App::FrameCount();
            done(loaded);
        });
    };
}

// One value per section that a started game does not have on its own: a
// load that has read the section shows it.
struct Mark {
    // The two functions have to agree on one value, and it must differ from what a started game
    // holds. Otherwise a section would count as read when it was not.
    const char* section;
    std::function<void(Game&)> set;
    std::function<bool(const Game&)> present;
};

// Built once and shared, which works because the functions get their game as an argument and
// capture nothing. "situations" sets nothing, since a started game has already filled its bucket.
// The tutorials mark completes a step by name and looks it up at index 3, so a change in the order
// of the steps has to be followed here.
const std::vector<Mark>& Marks() {
    using Vaskor::DeadlySin;
    static const std::vector<Mark> marks{
        {"bonuses", [](Game& g) { g.bonuses->SetDifficulty(Vaskor::BonusManager::Difficulty::Hard); },
         [](const Game& g) { return g.bonuses->difficulty() == Vaskor::BonusManager::Difficulty::Hard; }},
        {"sins", [](Game& g) { g.sins->GetCategoryByType(DeadlySin::Boast)->Set(77); },
         [](const Game& g) { return g.sins->GetCategoryByType(DeadlySin::Boast)->value() == 77; }},
        {"decks", [](Game& g) { g.decks->FindDeck("Tutorial")->achievementSeen = true; },
         [](const Game& g) { return g.decks->FindDeck("Tutorial")->achievementSeen; }},
        {"settlement", [](Game& g) { g.settlement->SetBadOmen(g.sins->GetCategoryByType(DeadlySin::Anger)); },
         [](const Game& g) { return g.settlement->badOmen() == g.sins->GetCategoryByType(DeadlySin::Anger); }},
        {"time", [](Game& g) { g.time->day = 4; }, [](const Game& g) { return g.time->day == 4; }},
        {"purse", [](Game& g) { g.purse->goldCoins = 321; }, [](const Game& g) { return g.purse->goldCoins == 321; }},
        {"family", [](Game& g) { g.family->GetMember(Vaskor::Family::MemberID::Spouse)->neglectPoints = 2; },
         [](const Game& g) { return g.family->GetMember(Vaskor::Family::MemberID::Spouse)->neglectPoints == 2; }},
        {"situations", [](Game&) {}, [](const Game& g) { return !g.situations->bucket().Data().empty(); }},
        {"loop",
         [](Game& g) {
             Vaskor::GameEventInterrupt letter;
             letter.type = ScriptNodes::GameEventNode::Type::Letter;
             letter.id = "letter_test";
             g.loop->interrupts.Schedule(letter, Vaskor::LoopInterrupts::Point::BeforeDayStart);
         },
         [](const Game& g) {
             // Asks for exactly one interrupt, so a load that scheduled the letter twice would not
             // count as correct.
             return g.loop->interrupts.PeekRoutineCount(Vaskor::LoopInterrupts::Point::BeforeDayStart) == 1;
         }},
        {"endings", [](Game& g) { g.endings->endings().front().timesOccured = 3; },
         [](const Game& g) { return g.endings->endings().front().timesOccured == 3; }},
        {"skins", [](Game& g) { g.skins->activeSkin = Vaskor::SkinID::Abbey; },
         [](const Game& g) { return g.skins->activeSkin == Vaskor::SkinID::Abbey; }},
        {"seasonStats", [](Game& g) { g.seasonStats->peopleConfessed = 9; },
         [](const Game& g) { return g.seasonStats->peopleConfessed == 9; }},
        {"tutorials", [](Game& g) { g.tutorials->Complete(Vaskor::Tutorials::Step::ChangeCategoryView); },
         [](const Game& g) { return g.tutorials->steps[3]; }},
    };
    return marks;
}

// The position of a section is also the frame, counted from 0, in which it is read. An unknown key
// gives -1, which makes its mark due from the first frame on, so a misspelt section fails instead
// of being passed over.
int SectionIndex(std::string_view key) {
    for (std::size_t i = 0; i < SaveManager::sectionKeys.size(); ++i) {
        if (SaveManager::sectionKeys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

// A first run, marked in every section and saved.
void SaveMarkedGame(TestSupport::SaveFixture& fixture) {
    // A failed ASSERT leaves this function alone, not the test that called it; this is also why it
    // returns void.
    ASSERT_TRUE(fixture.StartRoot());
    for (const Mark& mark : Marks()) mark.set(fixture.game());
    ASSERT_TRUE(SaveManager::Save(fixture.game()));
}

class SaveManagerTest : public ::testing::Test {
protected:
    // Declared before the fixture, so it is built first and destroyed last and also hears what the
    // fixture logs while it comes and goes.
    TestSupport::LogCapture log;
    TestSupport::SaveFixture fixture;
};

// A missing file is answered with false, like a failed load, and a new game starts. The difference
// is that there is nothing to put aside, so no broken file appears.
TEST_F(SaveManagerTest, NoFileIsAFirstRunWithoutBrokenFile) {
    LoadOutcome outcome;
    ASSERT_TRUE(fixture.StartRoot(Recording(outcome)));

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.loaded);
    EXPECT_TRUE(fixture.game().time->currentTry.has_value());
    EXPECT_FALSE(Engine::DataFolder::Exists(SaveManager::brokenFile));
}

TEST_F(SaveManagerTest, FileHoldsTheSectionsInFileOrder) {
    ASSERT_TRUE(fixture.StartRoot());
    ASSERT_TRUE(SaveManager::Save(fixture.game()));

    const Bytes file = ReadFile(SaveManager::saveFile);
    // Building and encoding the tree again gives the same bytes, so encoding adds nothing that
    // changes from one call to the next.
    EXPECT_EQ(file, SaveManager::EncodeFile(SaveManager::BuildSaveTree(fixture.game())));
    const auto tree = SaveManager::DecodeFile(file);
    ASSERT_TRUE(tree);
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree->Members()) keys.push_back(key);
    // The managers this build holds; the others write no section.
    const std::vector<std::string> expected{"version",    "buildNumber", "bonuses",  "sins",   "characters",
                                            "challenges", "decks",       "settlement", "time", "purse",  "family",
                                            "situations", "loop",        "missions", "endings", "skins",
                                            "seasonStats", "tutorials"};
    // Compared as lists, so a section in the wrong place fails as well as a missing one.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ((*tree)["version"].Text(), "1.2");
    EXPECT_EQ((*tree)["buildNumber"].Text(), "161");
    // DecodeFile logs this message when it meets the older plain form, so its absence shows that
    // the save was written in the current one.
    EXPECT_FALSE(log.Contains("Old save file"));
}

// The binary form's leaf tags, through the whole chain of the file.
TEST_F(SaveManagerTest, LeafTagsThroughTheFile) {
    // A pattern of the test's own, so the result does not depend on the one in the settings.
    Imbrel::DataEncoder::InitializePattern(std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0x78, 0x9a});
    struct Case {
        const char* name;
        Json leaf;
        Bytes body;  // the leaf's tag and body
    };
    // The number 540 and the text "540" are expected to give the same bytes: text that reads as a
    // plain number is stored as one. "0540" would come back as "540" and lose its zero, so it
    // stays text.
    const std::vector<Case> cases{
        {"integer 1", Json(1), {0x04, 0x01, 0x00, 0x00, 0x00}},
        {"text 540", Json("540"), {0x04, 0x1c, 0x02, 0x00, 0x00}},
        {"integer 540", Json(540), {0x04, 0x1c, 0x02, 0x00, 0x00}},
        {"text 0540", Json("0540"), {0x03, 0x04, '0', '5', '4', '0'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json tree = Json::MakeObject();
        tree.Set("a", c.leaf);
        // The part in front of the leaf wraps it as the member "a" and is the same for each case.
        Bytes expected{0x02, 0x01, 0x00, 0x00, 0x00, 0x01, 'a'};
        expected.insert(expected.end(), c.body.begin(), c.body.end());

        const auto file = SaveManager::EncodeFile(tree);
        ASSERT_TRUE(file);
        EXPECT_EQ(BinaryInside(*file), expected);
        const auto back = SaveManager::DecodeFile(*file);
        ASSERT_TRUE(back);
        // Compared as text, because the file does not tell whether a number was a number or a text
        // before it was saved.
        EXPECT_EQ((*back)["a"].Text(), c.leaf.Text());
    }
    Imbrel::DataEncoder::InitializePattern(Engine::Settings::ScramblePattern());
}

TEST_F(SaveManagerTest, LoadsOneSectionPerFrameAndResumesAfterTheLast) {
    SaveMarkedGame(fixture);

    LoadOutcome outcome;
    std::int64_t startFrame = 0;
    std::vector<std::vector<bool>> seen;  // per frame from the load's first, per mark
    // Kept outside the function that fills it, since it has to last beyond the first frame and
    // through the whole load.
    Engine::Subscription probe;
    auto watch = [&](Game& game) {
        startFrame = Engine::App::FrameCount();
        // The probe looks at the end of each frame, after that frame's loading step, so a section
        // counts in the frame that read it.
        probe = fixture.app.Subscribe(Engine::App::Phase::LateUpdate, [&seen, &game] {
            std::vector<bool> present;
            for (const Mark& mark : Marks()) present.push_back(mark.present(game));
            seen.push_back(present);
        });
    };
    ASSERT_TRUE(fixture.StartRoot(Recording(outcome, watch)));

    ASSERT_TRUE(outcome.loaded);
    // "bonuses" with the file in the first frame, the sixteen others one per
    // frame, the game resumed in the eighteenth.
    EXPECT_EQ(outcome.frame - startFrame + 1, 18);
    // Later frames are recorded too but not compared, because by then the game is running again
    // and may change the values itself.
    ASSERT_GE(seen.size(), 17u);
    for (std::size_t frame = 0; frame < 17; ++frame) {
        for (std::size_t m = 0; m < Marks().size(); ++m) {
            // Checks both sides: "bonuses" at index 0 must show from the first frame on, and a
            // later section must stay absent until its own frame. Reading too early fails just
            // like reading too late.
            const bool due = SectionIndex(Marks()[m].section) <= static_cast<int>(frame);
            EXPECT_EQ(seen[frame][m], due) << Marks()[m].section << " in frame " << frame + 1;
        }
    }
}

TEST_F(SaveManagerTest, OlderPlainFormLoadsAndTheNextSaveWritesTheCurrentForm) {
    ASSERT_TRUE(fixture.StartRoot());
    fixture.game().purse->goldCoins = 44;
    // The tree's binary form goes to disk as it is, without the Base64 and scrambling that
    // EncodeFile puts around it.
    ASSERT_TRUE(WriteFile(SaveManager::saveFile, SaveManager::BuildSaveTree(fixture.game()).ToBinary()));

    LoadOutcome outcome;
    ASSERT_TRUE(fixture.StartRoot(Recording(outcome)));
    EXPECT_TRUE(outcome.loaded);
    EXPECT_TRUE(log.Contains("[SaveManager] Old save file found. Will be converted next save..."));
    EXPECT_EQ(fixture.game().purse->goldCoins, 44);

    ASSERT_TRUE(SaveManager::Save(fixture.game()));
    // The load above has logged the message about the old form. It is cleared so that the last
    // check speaks of the new file alone.
    log.Clear();
    const auto tree = SaveManager::DecodeFile(ReadFile(SaveManager::saveFile));
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["purse"]["coins"].Text(), "44");
    EXPECT_FALSE(log.Contains("Old save file"));
}

// A listener of the meters that fails once, while the "sins" section is
// read: the section's step fails after "bonuses" was read.
void BreakMeterLoading(Game& game, Engine::Subscription& subscription) {
    // The caller holds the subscription, so it must keep it until the load has reached the "sins"
    // section.
    subscription = game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast)->onValueLoaded.Subscribe(
        [broken = false]() mutable {
            // exchange returns the old value: false the first time, so the listener goes on to
            // throw, and true from then on, so it returns at once.
            if (std::exchange(broken, true)) return;
            throw std::runtime_error("the meter view broke");
        });
}

TEST_F(SaveManagerTest, FailingSectionKeepsTheFileAndStartsAFreshGame) {
    SaveMarkedGame(fixture);
    const Bytes saved = ReadFile(SaveManager::saveFile);

    LoadOutcome outcome;
    Engine::Subscription breaker;
    ASSERT_TRUE(fixture.StartRoot(Recording(outcome, [&](Game& game) { BreakMeterLoading(game, breaker); })));

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.loaded);
    // Other parts of the game may log warnings of their own, so just those of the SaveManager are
    // gathered, in the order they were logged.
    std::vector<std::string> warnings;
    for (const auto& entry : log.entries) {
        if (entry.type == Engine::LogType::Warning && entry.message.starts_with("[SaveManager] ")) {
            warnings.push_back(entry.message);
        }
    }
    // Three entries are read by index below, so the test stops here if there are fewer.
    ASSERT_GE(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "[SaveManager] Could not load step: sins");
    EXPECT_EQ(warnings[1], "[SaveManager] the meter view broke");
    EXPECT_NE(warnings[2].find('\n'), std::string::npos) << "a stack trace";
    // The file is put aside byte for byte, not written anew from what had been read so far.
    EXPECT_EQ(ReadFile(SaveManager::brokenFile), saved);

    // Nothing read before the failure reaches the fresh game.
    const Game& game = fixture.game();
    // "bonuses" is the telling mark, since it was read before the failure. Its Hard difficulty
    // would still be there if the fresh game went on with the half-loaded one.
    for (const Mark& mark : Marks()) {
        if (std::string_view(mark.section) == "situations") continue;  // a fresh game deals too
        EXPECT_FALSE(mark.present(game)) << mark.section;
    }
    EXPECT_EQ(game.purse->goldCoins, Vaskor::Purse::kStartingGold);
    EXPECT_TRUE(game.time->currentTry.has_value());
    EXPECT_TRUE(game.time->history.entries.empty());
    // The save is gone from its usual place, so another start would be a first run and would not
    // fail on the same file again.
    EXPECT_FALSE(Engine::DataFolder::Exists(SaveManager::saveFile));
}

// Two unreadable saves follow each other. The first is put aside, and the second must not
// overwrite it.
TEST_F(SaveManagerTest, AnEarlierBrokenFileIsKept) {
    const Bytes first{0xff, 0x00, 0x01};
    ASSERT_TRUE(WriteFile(SaveManager::saveFile, first));
    LoadOutcome outcome;
    ASSERT_TRUE(fixture.StartRoot(Recording(outcome)));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(ReadFile(SaveManager::brokenFile), first);

    ASSERT_TRUE(WriteFile(SaveManager::saveFile, Bytes{0xee, 0xee}));
    ASSERT_TRUE(fixture.StartRoot(Recording(outcome)));
    EXPECT_EQ(outcome.calls, 2);
    EXPECT_EQ(ReadFile(SaveManager::brokenFile), first);
    EXPECT_TRUE(log.Contains("An earlier broken save is kept"));
}

// An information popup that stays open for a number of frames.
class PopupRecorder : public Vaskor::Presentation {
public:
    // The game owns the recorder and may destroy it with the root, so the keys go into a list that
    // belongs to the test.
    explicit PopupRecorder(std::vector<std::string>& shown) : shown_(shown) {}
    IsOpen ShowInfoPopup(const std::string& stringKey) override {
        shown_.push_back(stringKey);
        // The closing frame is fixed when the popup opens and copied into the returned function,
        // which therefore does not need the recorder any more. A popup shown in frame 10 is open
        // up to frame 14 and closed in frame 15.
        const std::int64_t closesAt = Engine::App::FrameCount() + 5;
        return [closesAt] { return Engine::App::FrameCount() < closesAt; };
    }

private:
    std::vector<std::string>& shown_;
};

// A file that reads well but has a version that is refused, or none at all, is told to the player
// before it is treated like a broken one.
TEST_F(SaveManagerTest, RefusedVersionShowsThePopupThenTakesTheFailurePath) {
    struct Case {
        const char* name;
        std::function<void(Json&)> stamp;
    };
    const std::vector<Case> cases{
        {"version 1.0", [](Json& tree) { tree.Set("version", "1.0"); }},
        {"no version", [](Json& tree) { tree.Remove("version"); }},
    };
    ASSERT_TRUE(fixture.StartRoot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier broken file is never replaced, so the one left by the previous case would
        // hide what this case puts aside.
        Engine::DataFolder::Delete(SaveManager::brokenFile);
        Json tree = SaveManager::BuildSaveTree(fixture.game());
        c.stamp(tree);
        const auto file = SaveManager::EncodeFile(tree);
        ASSERT_TRUE(file);
        ASSERT_TRUE(WriteFile(SaveManager::saveFile, *file));

        std::vector<std::string> popups;
        LoadOutcome outcome;
        std::int64_t popupFrame = 0;
        // Runs before the load begins, so the recorder is in place when the version is checked.
        auto popup = [&popups, &popupFrame](Game& game) {
            popupFrame = Engine::App::FrameCount();
            game.SetPresentation(std::make_unique<PopupRecorder>(popups));
        };
        ASSERT_TRUE(fixture.StartRoot(Recording(outcome, popup)));

        // Compared as a whole list, so a second popup would fail the test too.
        EXPECT_EQ(popups, std::vector<std::string>{"save_upgrade_impossible"});
        EXPECT_FALSE(outcome.loaded);
        EXPECT_GE(outcome.frame, popupFrame + 5) << "the failure path waits for the popup";
        EXPECT_EQ(ReadFile(SaveManager::brokenFile), *file);
        EXPECT_TRUE(fixture.game().time->currentTry.has_value());
    }
}

// Here the file fails before there is a version to judge. The popup is kept for a save that can be
// read but not upgraded, and the log names the step "version" all the same.
TEST_F(SaveManagerTest, UnreadableFileTakesTheFailurePathWithoutPopup) {
    const Bytes garbage{0x02, 0xff, 0xff, 0xff, 0x7f};
    ASSERT_TRUE(WriteFile(SaveManager::saveFile, garbage));
    std::vector<std::string> popups;
    LoadOutcome outcome;
    auto popup = [&popups](Game& game) { game.SetPresentation(std::make_unique<PopupRecorder>(popups)); };
    ASSERT_TRUE(fixture.StartRoot(Recording(outcome, popup)));

    EXPECT_FALSE(outcome.loaded);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(log.Contains("[SaveManager] Could not load step: version"));
    EXPECT_EQ(ReadFile(SaveManager::brokenFile), garbage);
}

// Every place of a tree that holds a leaf, as the keys and indexes ("#3")
// that lead there.
void CollectLeaves(const Json& node, std::vector<std::vector<std::string>>& leaves, std::vector<std::string>& path) {
    // The path is one working list for the whole walk: each step adds its key, goes down and takes
    // it off again, and a leaf stores a copy. Empty lists and records hold no leaf and leave no
    // trace.
    if (node.IsLeaf()) leaves.push_back(path);
    for (const auto& [key, value] : node.Members()) {
        path.push_back(key);
        CollectLeaves(value, leaves, path);
        path.pop_back();
    }
    // The walk by index is for lists alone; the members of a record have been visited by key
    // already.
    for (std::size_t i = 0; i < node.Count() && node.IsArray(); ++i) {
        path.push_back("#" + std::to_string(i));
        CollectLeaves(node[i], leaves, path);
        path.pop_back();
    }
}

// Follows the first steps of a path and returns a reference into the tree, so assigning to it
// changes the tree in place. For the path "purse", "coins" a length of 2 gives the coins and a
// length of 1 the whole purse record. The length must not exceed the path's.
Json& At(Json& root, const std::vector<std::string>& path, std::size_t length) {
    Json* node = &root;
    for (std::size_t i = 0; i < length; ++i) {
        node = path[i].starts_with("#") ? &node->AtIndex(std::stoul(path[i].substr(1))) : &node->At(path[i]);
    }
    return *node;
}

// A save whose values are out of range, of the wrong kind or of the wrong
// shape still loads: each reader warns and goes on with a neutral value.
TEST_F(SaveManagerTest, BadValuesInAnySectionStillLoad) {
    ASSERT_TRUE(fixture.StartRoot());
    Game& game = fixture.game();
    game.time->SetPaused(false);
    fixture.app.RunFrames(120);  // a few situations of the first day
    const Json tree = SaveManager::BuildSaveTree(game);
    std::vector<std::vector<std::string>> leaves;
    std::vector<std::string> path;
    CollectLeaves(tree, leaves, path);
    // Guards against a tree that is nearly empty, with which the rounds below would prove little.
    ASSERT_GT(leaves.size(), 100u);

    const std::vector<Json> badLeaves{Json("-1"), Json("2147483647"), Json("-2147483648"), Json("abc"),
                                      Json(""),   Json("1e308"),      Json("99")};
    // The seed is fixed, so a failing round comes up again with the same place and the same value.
    Engine::Random random(17);
    Engine::RoutineHost host;
    for (int round = 0; round < 150; ++round) {
        // Each round starts from the good tree, so a failure can be traced to a single change.
        Json bad = tree;
        const auto& leaf = leaves[random.Range(0, static_cast<int>(leaves.size()))];
        const std::size_t depth = leaf.size();
        // Of the ten kinds, 0 and 1 replace the list or record around the leaf, and the others
        // replace the leaf itself. A leaf at the top has nothing around it but the whole tree, so
        // there the leaf is replaced whatever the kind.
        const int kind = random.Range(0, 10);
        // A changed version is meant to be refused, which the version test covers, so these two
        // stamps are left as they are.
        if (leaf[0] == "version" || leaf[0] == "buildNumber") continue;
        if (kind == 0 && depth > 1) {
            At(bad, leaf, depth - 1) = Json("7");  // a list or record become a number
        } else if (kind == 1 && depth > 1) {
            At(bad, leaf, depth - 1) = Json::MakeArray();
        } else {
            At(bad, leaf, depth) = badLeaves[random.Range(0, static_cast<int>(badLeaves.size()))];
        }
        const auto file = SaveManager::EncodeFile(bad);
        ASSERT_TRUE(file);
        ASSERT_TRUE(WriteFile(SaveManager::saveFile, *file));
        log.Clear();

        // Stays empty until the callback comes, which tells a load that never finished within the
        // 100 frames from one that answered false.
        std::optional<bool> loaded;
        // Loads into the game that is already running, round after round, without starting a new
        // root.
        host.Start(SaveManager::Load(game, [&loaded](bool ok) { loaded = ok; }));
        fixture.app.RunUntil([&loaded] { return loaded.has_value(); }, 100);
        std::string where;
        for (const std::string& key : leaf) where += "/" + key;
        ASSERT_TRUE(loaded.has_value()) << where;
        EXPECT_TRUE(*loaded) << where << " (change " << kind << ")";
        // Warnings are expected here, since readers report what they replace. An error or an
        // exception means that a bad value got past them.
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u) << where;
    }
    // Checked once for all rounds, since a single failed load would have left this file behind.
    EXPECT_FALSE(Engine::DataFolder::Exists(SaveManager::brokenFile));
}

TEST_F(SaveManagerTest, SaveWithoutPatternFailsAndKeepsThePreviousFile) {
    ASSERT_TRUE(fixture.StartRoot());
    ASSERT_TRUE(SaveManager::Save(fixture.game()));
    const Bytes before = ReadFile(SaveManager::saveFile);

    // Without a pattern the data cannot be scrambled, so encoding fails before there is anything
    // to write.
    Imbrel::DataEncoder::InitializePattern({});
    // Changes the game after the good save, so a file written now would differ from the bytes kept
    // above.
    fixture.game().purse->goldCoins = 99;
    EXPECT_FALSE(SaveManager::Save(fixture.game()));
    EXPECT_TRUE(log.Contains("[SaveManager] The game could not be saved"));
    EXPECT_EQ(ReadFile(SaveManager::saveFile), before);
    // GetSaveData also answers with the last good file, not with the state that could not be
    // saved.
    EXPECT_EQ(SaveManager::GetSaveData(), before);
    Imbrel::DataEncoder::InitializePattern(Engine::Settings::ScramblePattern());
}

}  // namespace
