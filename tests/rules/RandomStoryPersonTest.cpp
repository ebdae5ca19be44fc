/*
 * Checks a story role that is filled by a random villager from the decks in use. Assigning gathers
 * the villagers who meet the role's gender, wealth and profession and are not already cast in the
 * story, then picks one. The role keeps that villager's record and saves just its reference id,
 * which loading looks up again in the game's decks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "rules/RandomStoryPerson.h"
#include "story/Story.h"
#include "support/LogCapture.h"
#include "support/SmallParish.h"

namespace {

// A story with nothing but a cast, enough to tell Assign who is already taken.
class FakeStory : public Yarrik::Story {
public:
    void Reset(bool /*hardReset*/) override {}
};

// The small parish with the Mill in use too: women Tutorial:1 (Poor) and
// Mill:2 (Commoner), men Tutorial:0, Mill:0 and Mill:1.
struct Fixture {
    // The new game comes first, then the extra deck, so that Mill's villagers are among the
    // candidates when a role is assigned.
    Fixture() {
        small.parish.NewGame();
        small.game.decks->UnlockDeck("Mill");
        role = std::make_shared<RandomStoryPerson>();
        role->Initialize(&small.game);
    }
    // Declared before the role so that it is destroyed after it, as the role was given a pointer
    // to this game.
    TestSupport::SmallParish small;
    std::shared_ptr<RandomStoryPerson> role;
};

TEST(RandomStoryPersonTest, PicksOnlyFittingVillagersNotAlreadyCast) {
    TestSupport::LogCapture log;
    Fixture f;
    f.role->requirements.gender = IPerson::Gender::Female;

    auto castWoman = std::make_shared<StoryPerson>();
    castWoman->InitializeData(f.small.game.decks->GetPersonData("Tutorial:1"));
    FakeStory story;
    // The role is part of the cast itself and has no record when Assign runs, so the search for
    // taken villagers must cope with an empty entry.
    story.characters = {{"widow", castWoman}, {"stranger", f.role}};

    // Of the two women, Tutorial:1 is the widow, which leaves Mill:2. The pick is random, so one
    // correct draw would prove little.
    for (int i = 0; i < 20; ++i) {
        f.role->Reset();
        EXPECT_FALSE(f.role->IsAssigned());
        f.role->Assign(&story);
        ASSERT_TRUE(f.role->IsAssigned());
        EXPECT_EQ(f.role->data->GetRefID(), "Mill:2");
    }
}

// Neutral, Any and an empty profession each mean no restriction.
TEST(RandomStoryPersonTest, RequirementsCombine) {
    const struct {
        IPerson::Gender gender;
        IPerson::Wealth wealth;
        const char* profession;
        std::set<std::string> allowed;
    } cases[] = {
        {IPerson::Gender::Neutral, IPerson::Wealth::Any, "Miller", {"Mill:0", "Mill:1"}},
        {IPerson::Gender::Male, IPerson::Wealth::Poor, "", {"Tutorial:0", "Mill:0", "Mill:1"}},
        {IPerson::Gender::Neutral, IPerson::Wealth::Commoner, "", {"Mill:2"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.role->requirements.gender = c.gender;
        f.role->requirements.wealth = c.wealth;
        f.role->requirements.profession = c.profession;
        std::set<std::string> seen;
        // All allowed villagers must turn up, not just allowed ones. With three equally likely
        // candidates, the chance that 30 draws miss one is about 3 * (2/3)^30, or 0.002 percent.
        for (int i = 0; i < 30; ++i) {
            f.role->Reset();
            // Without a story nobody counts as taken.
            f.role->Assign(nullptr);
            ASSERT_TRUE(f.role->IsAssigned());
            seen.insert(f.role->data->GetRefID());
        }
        EXPECT_EQ(seen, c.allowed) << c.profession;
    }
}

TEST(RandomStoryPersonTest, NoFittingVillagerLeavesTheRoleUnassigned) {
    TestSupport::LogCapture log;
    Fixture f;
    f.role->requirements.profession = "Bishop";
    f.role->Assign(nullptr);
    EXPECT_FALSE(f.role->IsAssigned());
    // An unassigned role shows a placeholder portrait rather than none.
    EXPECT_EQ(f.role->GetPortrait(), "MiscImages/RandomPerson");
    EXPECT_TRUE(log.Contains("[RandomStoryPerson] Cannot find a valid person to satisfy requirements."));
}

TEST(RandomStoryPersonTest, SaveRoundTrip) {
    TestSupport::LogCapture log;
    Fixture f;
    EXPECT_EQ(f.role->ToJSON().ToText(), "{}");
    // Mill:2 is the only baker, which makes the random pick and the saved text predictable.
    f.role->requirements.profession = "Baker";
    f.role->Assign(nullptr);
    const Engine::Json saved = f.role->ToJSON();
    EXPECT_EQ(saved.ToText(), R"({"id":"Mill:2"})");

    RandomStoryPerson loaded;
    // Needed before loading, because the id is looked up in this game's decks.
    loaded.Initialize(&f.small.game);
    loaded.FromJSON(saved);
    ASSERT_TRUE(loaded.IsAssigned());
    // Both roles point to the same record; loading finds the villager and does not copy it.
    EXPECT_EQ(loaded.data, f.role->data);
    EXPECT_EQ(loaded.ToJSON(), saved);

    loaded.FromJSON(Engine::Json::MakeObject());
    // A failed load also clears the earlier villager, so the role does not keep a stale one.
    EXPECT_FALSE(loaded.IsAssigned());
    EXPECT_TRUE(log.Contains("[RandomStoryPerson] Cannot load RandomStoryPerson from id: -1."));

    auto unknown = Engine::Json::ParseText(R"({"id":"Mill:9"})");
    loaded.FromJSON(*unknown.value);
    EXPECT_FALSE(loaded.IsAssigned());
    EXPECT_TRUE(log.Contains("[RandomStoryPerson] Cannot find RandomPerson of id: Mill:9"));
}

}  // namespace
