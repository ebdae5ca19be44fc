/*
 * Follows a random confession from its person and deed, over the card it is shown on, to the
 * player's decision and what that does to gold, meters and listeners. Initialize has to come
 * before Play or a decision, since it hands over the game, the person and the deed. Tests that
 * need a card use a fake one that registers itself with the card host and stands in for the
 * player's swipe. The placeholder tests draw names at random and therefore install a generator
 * with a fixed seed. The last test rebuilds situations from references in a fuller parish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/IConfessionCard.h"
#include "core/ISituationHandler.h"
#include "core/RandomSituation.h"
#include "engine/Random.h"
#include "rules/DeadlySins.h"
#include "rules/NameManager.h"
#include "rules/PersonData.h"
#include "rules/Purse.h"
#include "rules/RandomPerson.h"
#include "rules/Sin.h"
#include "rules/SinGroup.h"
#include "support/LogCapture.h"
#include "support/SmallParish.h"

namespace {

using Vaskor::RandomSituation;
using Vaskor::SinData;

// The name shows up in the purse's log as "Confession of Odo Thatch", and the deck with the number
// 3 gives the id "Farm:3" in the group test. Changing either here means changing those
// expectations.
std::shared_ptr<RandomPerson> Villager(IPerson::Gender gender) {
    auto data = std::make_shared<PersonData>(3);
    data->deck = "Farm";
    data->firstName = "Odo";
    data->familyName = "Thatch";
    data->gender = gender;
    data->profession = "Farmer";
    auto person = std::make_shared<RandomPerson>();
    person->InitializeData(data);
    return person;
}

// A root with a clock, a purse and the seven meters, and nothing else.
struct BareGame {
    BareGame() {
        game.time = std::make_unique<Vaskor::GameTime>();
        game.purse = std::make_unique<Vaskor::Purse>();
        game.purse->Initialize(&game);
        game.sins = std::make_unique<Vaskor::DeadlySins>();
    }
    // The row is taken by value and its id and deck are overwritten, so callers fill in just the
    // fields they test. Rows that need their own id, like those of the group test, are built
    // without this helper.
    std::shared_ptr<Vaskor::Sin> MakeSin(SinData row) {
        row.id = 1;
        row.deck = "Farm";
        return std::make_shared<Vaskor::Sin>(&game, std::make_shared<const SinData>(std::move(row)));
    }
    // The purse and the sins made here are given this member's address, so they must not be used
    // after the BareGame is gone.
    Vaskor::Game game;
};

// Notes the call and then passes it on to the base class, so the usual handling still takes place.
// The stored pointers own nothing and may outlive their situations; use them for counting or
// comparing.
struct RecordingHandler : Vaskor::ISituationHandler {
    void OnSituationResolved(Vaskor::ISituation* situation) override {
        resolved.push_back(situation);
        ISituationHandler::OnSituationResolved(situation);
    }
    std::vector<Vaskor::ISituation*> resolved;
};

class FakeCard : public Vaskor::IConfessionCard {
public:
    // Registers itself for as long as it lives. Keep one at a time: a second card would take the
    // first one's place, and its destructor would leave the host with no card at all.
    FakeCard() { Vaskor::ConfessionCardHost::Set(this); }
    ~FakeCard() override { Vaskor::ConfessionCardHost::Set(nullptr); }
    // Replaces the listener, and an empty callback clears it. The tests read the field afterwards
    // to see whether a decision let go of the card.
    void SetCallback(Callback newCallback) override { callback = std::move(newCallback); }
    void Show(Vaskor::SinDataPtr row, const std::string& text, std::shared_ptr<IPerson> person) override {
        shownRow = std::move(row);
        shownText = text;
        shownPerson = std::move(person);
    }
    void Show(ContentNodes::CardNode&, std::shared_ptr<IPerson>) override {}
    void ShowBlocked(const std::string&, std::shared_ptr<IPerson>) override {}
    void SetActiveDecision(Yarrik::Nodes::IDecisionNode*) override {}
    void Reset() override {}
    Engine::Routine WaitCycle() override { return {}; }
    // The player's swipe: the card calls a copy of its listener.
    void Swipe(bool right) {
        // The decision clears the card's listener while that listener is still running. Calling
        // the member itself would destroy the function in the middle of its own call.
        Callback copy = callback;
        copy(right);
    }
    Callback callback;
    Vaskor::SinDataPtr shownRow;
    std::string shownText;
    std::shared_ptr<IPerson> shownPerson;
};

// The decision picks the amount, but the sign of the forgive gold picks the category. Punishing
// with 4 and -2 books -2 as "Bribe", because 4 is positive; with 0 and -2 the same -2 is booked as
// "Alms". An amount of 0 books nothing.
TEST(RandomSituationTest, GoldIsBookedByTheSignOfTheForgiveGold) {
    const struct {
        int forgiveGold;
        int punishGold;
        bool forgive;
        int booked;
        const char* category;
    } cases[] = {
        {5, 0, true, 5, "Bribe"},    {-3, 0, true, -3, "Alms"},  {0, 4, true, 0, nullptr},
        {4, -2, false, -2, "Bribe"}, {0, -2, false, -2, "Alms"}, {4, 0, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        BareGame bare;
        SinData row;
        row.forgiveGoldMod = c.forgiveGold;
        row.punishGoldMod = c.punishGold;
        RandomSituation situation;
        situation.Initialize(&bare.game, Villager(IPerson::Gender::Male), bare.MakeSin(row));
        // The purse starts with gold of its own, so the test measures the difference.
        const int before = bare.game.purse->goldCoins;
        situation.OnPlayerDecision(c.forgive);

        EXPECT_EQ(bare.game.purse->goldCoins - before, c.booked) << c.forgiveGold << "/" << c.punishGold;
        const auto& log = bare.game.purse->GetLastDayLog();
        if (c.category) {
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back().description, "Confession of Odo Thatch");
            EXPECT_EQ(log.back().delta, c.booked);
            EXPECT_EQ(log.back().category, c.category);
        } else {
            // When nothing is booked the log may still hold start lines, so it is not required to
            // be empty; a line of another kind would be a booking that should not exist.
            for (const auto& line : log) EXPECT_TRUE(line.isStart) << line.description;
        }
        EXPECT_EQ(situation.result,
                  c.forgive ? Vaskor::ISituation::Result::Forgiven : Vaskor::ISituation::Result::Punished);
    }
}

// The flag keeps the decision away from the handler and from the card's listener. Meters move and
// onSituationDone fires either way.
TEST(RandomSituationTest, DecisionMovesMetersAndNotifiesUnlessIgnored) {
    for (bool ignore : {false, true}) {
        BareGame bare;
        FakeCard card;
        bool storyHeard = false;
        // Put on the card directly, without Play, in the place where a story's own listener would
        // be.
        card.callback = [&](bool) { storyHeard = true; };
        DeadlySinCategory* avarice = bare.game.sins->GetCategoryByType(Vaskor::DeadlySin::Avarice);
        SinData row;
        row.deadlySin = Vaskor::DeadlySin::Avarice;
        // The modifier holds the change for forgiving and the change for punishing. Forgiving
        // takes the 10, which difficulty scales to 12, so the meter goes from 50 to 62.
        row.modifiers.push_back({avarice, 10, -5});
        RecordingHandler handler;
        bare.game.situationHandler = &handler;
        int done = 0;
        auto listening = bare.game.onSituationDone.Subscribe([&](Vaskor::ISituation*) { ++done; });

        RandomSituation situation(ignore);
        situation.Initialize(&bare.game, Villager(IPerson::Gender::Male), bare.MakeSin(row));
        situation.OnPlayerDecision(true);

        EXPECT_EQ(avarice->value(), 50 + 12);  // 10 at Easy (1.2)
        EXPECT_EQ(done, 1);
        EXPECT_EQ(handler.resolved.size(), ignore ? 0u : 1u);
        // A story's random sin (ignored by the handler) leaves the story's listener on the card.
        EXPECT_EQ(static_cast<bool>(card.callback), ignore);
        // The decision is made on the situation itself, so the listener must not be called in
        // either case, whether it is kept or cleared.
        EXPECT_FALSE(storyHeard);
    }
}

TEST(RandomSituationTest, PlayShowsTheFilledTextAndTheSwipeDecides) {
    TestSupport::LogCapture log;
    BareGame bare;
    FakeCard card;
    SinData row;
    row.text = "I hid the sack.";
    row.forgiveGoldMod = 2;
    RandomSituation situation;
    situation.Initialize(&bare.game, Villager(IPerson::Gender::Male), bare.MakeSin(row));
    situation.Play();
    EXPECT_EQ(card.shownText, "I hid the sack.");
    EXPECT_EQ(card.shownPerson, situation.person);
    EXPECT_EQ(card.shownRow, situation.GetSin()->data);
    // Swipe calls the listener without testing it, so an empty one has to stop the test here.
    ASSERT_TRUE(card.callback);

    card.Swipe(true);
    EXPECT_EQ(situation.result, Vaskor::ISituation::Result::Forgiven);
    // The decision removed the listener, so a second swipe could not decide the same confession
    // again.
    EXPECT_FALSE(card.callback);
}

// Initialize accepts a missing deed or person without complaint. The refusal comes in Play, which
// logs a message and leaves the card without a listener.
TEST(RandomSituationTest, WithoutPersonOrDeedNothingIsPlayable) {
    TestSupport::LogCapture log;
    BareGame bare;
    FakeCard card;
    RandomSituation noDeed;
    noDeed.Initialize(&bare.game, Villager(IPerson::Gender::Male), nullptr);
    RandomSituation noPerson;
    noPerson.Initialize(&bare.game, nullptr, bare.MakeSin({}));
    for (RandomSituation* situation : {&noDeed, &noPerson}) {
        EXPECT_FALSE(situation->IsPlayable());
        situation->Play();
        EXPECT_FALSE(card.callback);
    }
    EXPECT_TRUE(log.Contains("[RandomSituation] Cannot play a situation without a person or a deed."));
    // The id comes from the person, so it is empty here even though this situation has a deed.
    EXPECT_FALSE(noPerson.GetID());
}

// The group is searched in order for a member that fits the person. For a woman the first row,
// which asks for a man, is passed over, and index 1 with sin 3 is taken.
TEST(RandomSituationTest, GroupPlaysItsFirstFittingMember) {
    TestSupport::LogCapture log;
    BareGame bare;
    SinData men;
    men.id = 2;
    men.deck = "Farm";
    men.group = "hymn";
    men.genderRequirement = IPerson::Gender::Male;
    // A copy of the first row, so deck and group are the same and only the id and the required
    // gender differ.
    SinData women = men;
    women.id = 3;
    women.genderRequirement = IPerson::Gender::Female;
    auto group = std::make_shared<Vaskor::SinGroup>(
        &bare.game,
        Vaskor::SinGroupData{"hymn", {std::make_shared<const SinData>(men), std::make_shared<const SinData>(women)}});

    RandomSituation situation;
    situation.Initialize(&bare.game, Villager(IPerson::Gender::Female), group);
    EXPECT_EQ(situation.groupItemIdx, 1);
    EXPECT_EQ(situation.GetSin()->data->id, 3);
    // The id "Farm:3" is the villager's, whose number happens to equal the sin's. The deed is
    // found through the payload, which names the group and not the chosen member.
    EXPECT_EQ(situation.AsSituationID().ToJSON().ToText(),
              R"({"type":0,"deckID":"Farm","id":"Farm:3","baseWeight":0,"payload":"group:hymn"})");

    // With no fitting member Initialize throws, unlike a missing deed, which it accepts.
    auto onlyWomen = std::make_shared<Vaskor::SinGroup>(
        &bare.game, Vaskor::SinGroupData{"hymn", {std::make_shared<const SinData>(women)}});
    try {
        situation.Initialize(&bare.game, Villager(IPerson::Gender::Male), onlyWomen);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Shouldn't construct RandomSituation from incompatible Group setup.");
    }
}

// A neutral person gets the same words as a woman, so the male forms are used for male persons
// alone.
TEST(RandomSituationTest, TavernWhisperSpeaksOfThePerson) {
    BareGame bare;
    SinData row;
    row.whisper = "A $gender$ lost $ppos$ goat; $ppers$ blames the fox.";
    const struct {
        IPerson::Gender gender;
        const char* whisper;
    } cases[] = {
        {IPerson::Gender::Male, "A man lost his goat; he blames the fox."},
        {IPerson::Gender::Female, "A woman lost her goat; she blames the fox."},
        {IPerson::Gender::Neutral, "A woman lost her goat; she blames the fox."},
    };
    for (const auto& c : cases) {
        RandomSituation situation;
        situation.Initialize(&bare.game, Villager(c.gender), bare.MakeSin(row));
        EXPECT_EQ(situation.GetTavernWhisper(), c.whisper);
    }
}

class PlaceholderTest : public ::testing::Test {
protected:
    // The shared generator is a plain pointer to a member of this fixture, so TearDown has to
    // clear it before the fixture is destroyed.
    void SetUp() override { Engine::Random::SetShared(&random_); }
    void TearDown() override { Engine::Random::SetShared(nullptr); }

    // Two male names and one female name are few enough to run out, which the tests of distinct
    // and repeated names depend on.
    NameManager names{"Sex,Name\nMale,Odo\nMale,Berin\nFemale,Agna\n", "Name\nReed\n"};
    TestSupport::LogCapture log;

private:
    Engine::Random random_{5};
};

// Two independent draws from two names would be equal half of the time. Twenty passes without a
// repeat show that a name already used in the text is left out of the next draw.
TEST_F(PlaceholderTest, TwoMalePlaceholdersGetTwoNames) {
    for (int i = 0; i < 20; ++i) {
        std::string text = RandomSituation::PreprocessSin("$maleName and $maleName.", names);
        EXPECT_TRUE(text == "Odo and Berin." || text == "Berin and Odo.") << text;
    }
    EXPECT_EQ(log.Warnings(), 0u);
}

// A dollar sign alone does not make a placeholder: amounts, a lone sign and the unknown word
// "$maleNam" stay as they are, without a warning. The last row has a real placeholder that ends
// with the text.
TEST_F(PlaceholderTest, TextsWithoutPlaceholders) {
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"No names here.", "No names here."},
        {"I owe Agna 5$, not $6 or $maleNam.", "I owe Agna 5$, not $6 or $maleNam."},
        {"$", "$"},
        {"Ask $femaleName", "Ask Agna"},
    };
    for (const auto& c : cases) EXPECT_EQ(RandomSituation::PreprocessSin(c.text, names), c.filled);
    EXPECT_EQ(log.Warnings(), 0u);
}

// Forty draws from three names are gathered in a set, so a name that could never be drawn would be
// missing from it.
TEST_F(PlaceholderTest, NeutralNameIsAManOrAWoman) {
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) seen.insert(RandomSituation::PreprocessSin("$neutralName", names));
    EXPECT_EQ(seen, (std::set<std::string>{"Odo", "Berin", "Agna"}));
}

// There is one female name. The second placeholder finds no unused one, so the name is repeated
// and a warning logged, and the text still has no gap.
TEST_F(PlaceholderTest, RunningOutOfNamesRepeatsOneWithAWarning) {
    std::string text = RandomSituation::PreprocessSin("$femaleName, $femaleName", names);
    EXPECT_EQ(text, "Agna, Agna");
    EXPECT_TRUE(log.Contains("[RandomSituation] Not enough distinct first names"));

    // With no names at all there is nothing to repeat, and the placeholder becomes empty text. The
    // brackets make the two empty places visible.
    NameManager empty;
    EXPECT_EQ(RandomSituation::PreprocessSin("[$maleName][$maleName]", empty), "[][]");
    EXPECT_TRUE(log.Contains("[NameManager] No male first names to draw from."));
}

// A reference with an id and a payload gives back that very person and deed. One without them
// leaves both to be chosen anew, so the test can ask only that they fit each other.
TEST(RandomSituationRebuildTest, FromItsReferenceOrWithAFreshDeed) {
    TestSupport::SmallParish small;
    small.parish.NewGame();

    RandomSituation exact;
    exact.Initialize(&small.game);
    exact.FromSituationID({Vaskor::ISituation::Type::Random, "Tutorial", "Tutorial:0", 0, "sin:1"});
    ASSERT_TRUE(exact.IsPlayable());
    EXPECT_EQ(exact.GetID(), std::optional<std::string>("Tutorial:0"));
    EXPECT_EQ(exact.GetSin()->data->id, 1);

    RandomSituation fresh;
    fresh.Initialize(&small.game);
    fresh.FromSituationID({Vaskor::ISituation::Type::Deed, std::nullopt, std::nullopt, 10, std::nullopt});
    ASSERT_TRUE(fresh.IsPlayable());
    EXPECT_TRUE(fresh.deed->IsCompatible(*fresh.person));
}

}  // namespace
