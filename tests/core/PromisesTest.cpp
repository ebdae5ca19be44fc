/*
 * Covers how promises, situations held back until a condition is met, come due, age, get copied
 * and survive being saved. Some tests ask a promise directly through its own Check with the game,
 * others put it into a Promises list. The list's Check takes out the due ones but leaves
 * end-of-day promises, which GetEndOfDayPromise hands out one at a time. Day and season counters
 * fall when the list is advanced or the dealer hears the clock's events, so a test that waits for
 * a promise has to drive one of these. The last test follows a promise from scheduling into the
 * dealer's bucket.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "core/IPromise.h"
#include "core/MagicPotionResupply.h"
#include "core/PromiseKinds.h"
#include "core/Promises.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/Purse.h"
#include "support/DealerParish.h"

namespace {

using Vaskor::DayEndPromise;
using Vaskor::DayPromise;
using Vaskor::DeadlySin;
using Vaskor::DeadlySinValuePromise;
using Vaskor::GoldPromise;
using Vaskor::IPromise;
using Vaskor::NoPotionPromise;
using Vaskor::PromisePtr;
using Vaskor::SeasonPromise;
using Type = Vaskor::ISituation::Type;
using TestSupport::Ref;

// The weight is not set here, so it stays at the default of -1, which the list round trip expects
// in the saved text. The two flags are independent, so a row can ask for both directions at once.
std::shared_ptr<DeadlySinValuePromise> MeterPromise(DeadlySin sin, int target, bool bigger, bool smaller) {
    auto promise = std::make_shared<DeadlySinValuePromise>();
    promise->situation = Ref(Type::Random);
    promise->deadlySin = sin;
    promise->categoryTarget = target;
    promise->bigger = bigger;
    promise->smaller = smaller;
    return promise;
}

// The constructor takes the bigger flag alone, so smaller is assigned afterwards. That lets a row
// switch on both comparisons or neither of them.
std::shared_ptr<GoldPromise> PursePromise(int target, bool bigger, bool smaller) {
    auto promise = std::make_shared<GoldPromise>(Ref(Type::Random), target, bigger, 5);
    promise->smaller = smaller;
    return promise;
}

// Each promise is asked directly, without a list around it. That is why a day-end promise can
// answer true here, although the list's Check would leave it where it is.
TEST(PromisesTest, ThresholdsOfEveryKind) {
    TestSupport::DealerParish f;
    // A reference to the game's own category, so the Set calls in the loop change the very meter
    // that the promises look up through the game.
    DeadlySinCategory& anger = *f.game.sins->GetCategoryByType(DeadlySin::Anger);
    const struct {
        const char* name;
        PromisePtr promise;
        int gold;
        int meter;
        int potions;
        bool due;
    } cases[] = {
        // Gold comparisons include the target.
        {"gold bigger at target", PursePromise(50, true, false), 50, 50, 0, true},
        {"gold bigger below", PursePromise(50, true, false), 49, 50, 0, false},
        {"gold smaller at target", PursePromise(50, false, true), 50, 50, 0, true},
        {"gold smaller above", PursePromise(50, false, true), 51, 50, 0, false},
        {"gold both, above", PursePromise(50, true, true), 80, 50, 0, true},
        {"gold both, below", PursePromise(50, true, true), -3, 50, 0, true},
        {"gold neither", PursePromise(50, false, false), 50, 50, 0, false},
        // Meter comparisons exclude it.
        {"meter bigger at target", MeterPromise(DeadlySin::Anger, 50, true, false), 0, 50, 0, false},
        {"meter bigger above", MeterPromise(DeadlySin::Anger, 50, true, false), 0, 51, 0, true},
        {"meter smaller at target", MeterPromise(DeadlySin::Anger, 50, false, true), 0, 50, 0, false},
        {"meter smaller below", MeterPromise(DeadlySin::Anger, 50, false, true), 0, 49, 0, true},
        {"meter both, above", MeterPromise(DeadlySin::Anger, 50, true, true), 0, 60, 0, true},
        {"meter both, below", MeterPromise(DeadlySin::Anger, 50, true, true), 0, 10, 0, true},
        {"no potion, none", std::make_shared<NoPotionPromise>(Ref(Type::Random), 10), 0, 50, 0, true},
        {"no potion, one", std::make_shared<NoPotionPromise>(Ref(Type::Random), 10), 0, 50, 1, false},
        {"day at 0", std::make_shared<DayPromise>(Ref(Type::Random), 0, 5), 0, 50, 0, true},
        {"day at -1", std::make_shared<DayPromise>(Ref(Type::Random), -1, 5), 0, 50, 0, true},
        {"day at 1", std::make_shared<DayPromise>(Ref(Type::Random), 1, 5), 0, 50, 0, false},
        {"day end at 1", std::make_shared<DayEndPromise>(Ref(Type::Random), 1, 5), 0, 50, 0, true},
        {"day end at 2", std::make_shared<DayEndPromise>(Ref(Type::Random), 2, 5), 0, 50, 0, false},
        {"season at 0", std::make_shared<SeasonPromise>(Ref(Type::Random), 0, 5), 0, 50, 0, true},
        {"season at 1", std::make_shared<SeasonPromise>(Ref(Type::Random), 1, 5), 0, 50, 0, false},
    };
    // All rows share one parish, so the three inputs are written on each pass. Without that, the
    // one potion of "no potion, one" would still be there for the rows after it.
    for (const auto& c : cases) {
        // Gold may be below zero: with both flags set, -3 is at most 50, so the promise is due.
        f.game.purse->goldCoins = c.gold;
        f.game.purse->chloroform = c.potions;
        // With meter and target both at 50, neither 50 > 50 nor 50 < 50 holds. The rows with both
        // flags therefore use 60 and 10; at exactly 50 such a promise would still wait, while a
        // gold promise would be due.
        anger.Set(c.meter);
        // Day and season rows are due at 0 or less, day-end rows already at 1. With one day
        // remaining, a DayPromise waits and a DayEndPromise is due.
        EXPECT_EQ(c.promise->Check(&f.game), c.due) << c.name;
    }
}

// With both flags and a target of -1000, an ordinary meter value such as 50 would be due at once.
// The false answer therefore comes from the failed lookup, not from the comparison.
TEST(PromisesTest, MeterPromiseWithoutItsCategoryIsNeverDue) {
    TestSupport::DealerParish f;
    auto promise = MeterPromise(DeadlySin::Invalid, -1000, true, true);
    EXPECT_FALSE(promise->Check(&f.game));
    EXPECT_TRUE(f.log.Contains("[DeadlySinValuePromise] Cannot find category for type: Invalid"));
}

// The lists are compared by pointer, so the expected vectors name the very objects that were
// added, not promises that merely look alike.
TEST(PromisesTest, CheckTakesDuePromisesButNeverEndOfDayOnes) {
    TestSupport::DealerParish f;
    Vaskor::Promises promises(&f.game);
    auto dueDay = std::make_shared<DayPromise>(Ref(Type::Random, {}, "a"), 0, 5);
    auto laterDay = std::make_shared<DayPromise>(Ref(Type::Random, {}, "b"), 3, 5);
    auto firstDayEnd = std::make_shared<DayEndPromise>(Ref(Type::Random, {}, "c"), 0, 5);
    auto dueSeason = std::make_shared<SeasonPromise>(Ref(Type::Random, {}, "d"), 0, 5);
    auto secondDayEnd = std::make_shared<DayEndPromise>(Ref(Type::Random, {}, "e"), -4, 5);
    // Due and waiting promises are mixed, with the two due ones at positions 0 and 3. A removal
    // that skips the neighbour of a removed element or disturbs the order would show in the two
    // lists below.
    for (const PromisePtr& p : std::vector<PromisePtr>{dueDay, laterDay, firstDayEnd, dueSeason, secondDayEnd}) {
        promises.AddPromise(p);
    }

    // Due promises come back in the order they were added. The first day-end promise stays behind
    // although its counter is 0, because the list's Check passes over that kind.
    EXPECT_EQ(promises.Check(), (std::vector<PromisePtr>{dueDay, dueSeason}));
    // The remaining promises keep their order, which decides who comes first in the evening calls
    // below.
    EXPECT_EQ(promises.promises, (std::vector<PromisePtr>{laterDay, firstDayEnd, secondDayEnd}));

    EXPECT_TRUE(promises.HasEndOfDayPromise());
    // Each call removes one promise and picks by list order, not by how long it is overdue: the
    // one at 0 comes before the one at -4. When none is left the answer is null, and the waiting
    // day promise is untouched.
    EXPECT_EQ(promises.GetEndOfDayPromise(), firstDayEnd);
    EXPECT_EQ(promises.GetEndOfDayPromise(), secondDayEnd);
    EXPECT_EQ(promises.GetEndOfDayPromise(), nullptr);
    EXPECT_FALSE(promises.HasEndOfDayPromise());
    EXPECT_EQ(promises.promises, (std::vector<PromisePtr>{laterDay}));
}

// A default-built promise has no situation and a null pointer has nothing at all. Both are turned
// away with one warning each, so code that walks the list can count on a promise with a situation.
TEST(PromisesTest, PromiseWithoutSituationIsRefused) {
    TestSupport::DealerParish f;
    Vaskor::Promises promises(&f.game);
    promises.AddPromise(std::make_shared<DayPromise>());
    promises.AddPromise(nullptr);
    EXPECT_TRUE(promises.promises.empty());
    EXPECT_EQ(f.log.Warnings(), 2u);
}

// The dealer ages its promises on the clock's events: a day at the end of a
// day and at a season's end, a season when the next one starts.
TEST(PromisesTest, AgeingFollowsTheClock) {
    // The events go straight to the dealer, so no clock has to run and their order is set by the
    // table.
    TestSupport::DealerParish f;
    auto day = std::make_shared<DayPromise>(Ref(Type::Random), 1, 5);
    auto dayEnd = std::make_shared<DayEndPromise>(Ref(Type::Random), 2, 5);
    auto season = std::make_shared<SeasonPromise>(Ref(Type::Random), 2, 5);
    // The three pointers have different types, so the vector names the common base type. The list
    // shares the objects with the local pointers, and the checks below can read the counters
    // through them.
    for (const PromisePtr& p : std::vector<PromisePtr>{day, dayEnd, season}) f.dealer().promises().AddPromise(p);

    using Event = Vaskor::GameTime::Event;
    // Each row holds the counters after its event, and the rows build on each other. The day
    // promise goes from 1 to 0 at OnDayEnded and to -1 at OnSeasonWillEnd; the season promise goes
    // from 2 to 1 at OnSeasonWillStart.
    const struct {
        Event event;
        int days;
        int dayEnds;
        int seasons;
    } steps[] = {
        {Event::StartWork, 1, 2, 2},         {Event::EndWork, 1, 2, 2},
        {Event::OnDayWillEnd, 1, 2, 2},      {Event::OnDayEnded, 0, 1, 2},
        {Event::OnSeasonWillEnd, -1, 0, 2},  {Event::OnSeasonWillStart, -1, 0, 1},
        {Event::OnWorkEndMenuShown, -1, 0, 1},
    };
    // The day promise is due after OnDayEnded, yet it drops further to -1. A due promise goes on
    // ageing until something takes it out of the list, and the counter does not stop at zero.
    for (const auto& step : steps) {
        f.dealer().OnGameEvent(step.event);
        EXPECT_EQ(day->daysRemaining, step.days) << Vaskor::GameTime::EventName(step.event);
        EXPECT_EQ(dayEnd->daysRemaining, step.dayEnds) << Vaskor::GameTime::EventName(step.event);
        EXPECT_EQ(season->seasonsRemaining, step.seasons) << Vaskor::GameTime::EventName(step.event);
    }
}

// A Day promise of 1 comes due on the following day; a DayEnd promise of 2
// at the end of the next day (DayEnd ones are checked before the counters
// drop).
TEST(PromisesTest, DayCountsInPlay) {
    TestSupport::DealerParish f;
    auto day = std::make_shared<DayPromise>(Ref(Type::Random), 1, 5);
    auto dayEnd = std::make_shared<DayEndPromise>(Ref(Type::Random), 2, 5);
    Vaskor::Promises& promises = f.dealer().promises();
    promises.AddPromise(day);
    promises.AddPromise(dayEnd);

    EXPECT_TRUE(promises.Check().empty());  // today
    EXPECT_FALSE(promises.HasEndOfDayPromise());  // this evening
    // One advance lowers both counters: the day promise from 1 to 0 and the day-end promise from 2
    // to 1. Each is then at the highest value at which its kind is due.
    promises.OnAdvanceDay();
    EXPECT_EQ(promises.Check(), std::vector<PromisePtr>{day});  // the next day
    // This works because the Check just before left the day-end promise in the list although it
    // was due by then.
    EXPECT_EQ(promises.GetEndOfDayPromise(), dayEnd);  // its evening
}

// Clone is called through the concrete type but returns the base pointer, so the cast proves that
// the copy is still a GoldPromise. The promise is a new object, its situation reference is the
// same one, and the equal JSON covers target, flags and weight.
TEST(PromisesTest, CloneSharesTheReference) {
    auto original = std::make_shared<GoldPromise>(Ref(Type::Story, "Deck", "Tale", 40), 30, false, 12);
    const PromisePtr copy = original->Clone();
    auto gold = std::dynamic_pointer_cast<GoldPromise>(copy);
    ASSERT_NE(gold, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->situation, original->situation);
    EXPECT_EQ(gold->ToJSON(), original->ToJSON());
}

// These numbers are what a save holds under "type", for example 4 for a GoldPromise in the round
// trip below. Renumbering the kinds would make existing saves load as other promises.
TEST(PromisesTest, SpawnNamesEveryKind) {
    const struct {
        int type;
        const char* name;
    } cases[] = {{0, "None"},          {1, "DayPromise"},      {2, "DayEndPromise"},
                 {3, "SeasonPromise"}, {4, "GoldPromise"},     {5, "NoPotionPromise"},
                 {6, "DeadlySinValuePromise"}, {7, "None"},    {-1, "None"}};
    for (const auto& c : cases) {
        // 7 and -1 lie just outside the known kinds. Spawn answers them with null, like 0, and
        // TypeName calls all three "None".
        const PromisePtr promise = IPromise::Spawn(static_cast<IPromise::Type>(c.type));
        EXPECT_EQ(promise != nullptr, std::string(c.name) != "None") << c.type;
        if (promise) {
            EXPECT_EQ(static_cast<int>(promise->type), c.type);
            // The same -1 remains when a saved promise has no "promisedWeight", as the season
            // promise in the test of unreadable elements shows.
            EXPECT_EQ(promise->promisedWeight, -1);
        }
        EXPECT_STREQ(IPromise::TypeName(static_cast<IPromise::Type>(c.type)), c.name);
    }
}

// The saved text is compared letter by letter, so the order of the keys counts as well as their
// values.
TEST(PromisesTest, ListRoundTripWithTheKindsKeysInOrder) {
    TestSupport::DealerParish f;
    Vaskor::Promises promises(&f.game);
    promises.AddPromise(std::make_shared<DayPromise>(Ref(Type::Random, "Hamlet", "Hamlet:3", 0, "sin:4"), 2, 7));
    promises.AddPromise(std::make_shared<DayEndPromise>(Ref(Type::Story, "Tutorial", "WifeTutorial"), 0, 10));
    promises.AddPromise(std::make_shared<SeasonPromise>(Ref(Type::Story, "Tutorial", "Ace", 5), 2, 1000000));
    promises.AddPromise(std::make_shared<GoldPromise>(Ref(Type::Challenge, "Thieves"), 50, true, -1));
    promises.AddPromise(std::make_shared<NoPotionPromise>(Ref(Type::Story, "Chloroform", "Resupply", 100), 10));
    promises.AddPromise(MeterPromise(DeadlySin::Envy, 70, false, true));

    const Engine::Json saved = promises.ToJSON();
    // The situation leaves out keys that have no value, here the id and the payload, but writes
    // baseWeight even when it is 0.
    EXPECT_EQ(saved["list"][3].ToText(),
              R"({"type":4,"situation":{"type":3,"deckID":"Thieves","baseWeight":0},"promisedWeight":-1,)"
              R"("goldTarget":50,"bigger":true,"smaller":false})");
    // The member categoryTarget is saved under the shorter key "target", and the sin is saved as
    // its number.
    EXPECT_EQ(saved["list"][5].ToText(),
              R"({"type":6,"situation":{"type":0,"baseWeight":0},"promisedWeight":-1,)"
              R"("deadlySin":6,"target":70,"bigger":false,"smaller":true})");
    // A NoPotionPromise adds no keys of its own; its type alone says what it waits for.
    EXPECT_EQ(saved["list"][4].ToText(),
              R"({"type":5,"situation":{"type":2,"deckID":"Chloroform","id":"Resupply","baseWeight":100},)"
              R"("promisedWeight":10})");

    Vaskor::Promises loaded(&f.game);
    loaded.FromJSON(saved);
    loaded.FromJSON(saved);  // replaces, never appends
    // Had the second load appended, the list would hold twelve promises instead of six and the
    // trees would differ.
    EXPECT_EQ(loaded.ToJSON(), saved);
    EXPECT_EQ(f.log.Warnings(), 0u);
}

// Six elements go in and three come out. Types 0 and 42 and the gold promise without a situation
// are dropped, each with its own message, and the rest close ranks in their saved order.
TEST(PromisesTest, UnreadableElementsAreSkipped) {
    TestSupport::DealerParish f;
    const auto parsed = Engine::Json::ParseText(
        R"({"list":[{"type":1,"situation":{"type":0},"daysRemaining":3},)"
        R"({"type":0,"situation":{"type":0}},)"
        R"({"type":42,"situation":{"type":0}},)"
        R"({"type":4,"goldTarget":9},)"
        R"({"type":6,"situation":{"type":0},"deadlySin":12,"target":5,"bigger":true},)"
        R"({"type":3,"situation":{"type":2,"id":"Tale"}}]})");
    ASSERT_TRUE(parsed);
    Vaskor::Promises promises(&f.game);
    promises.FromJSON(*parsed.value);

    ASSERT_EQ(promises.promises.size(), 3u);
    EXPECT_EQ(promises.promises[0]->type, IPromise::Type::Day);
    EXPECT_EQ(std::dynamic_pointer_cast<DayPromise>(promises.promises[0])->daysRemaining, 3);
    auto meter = std::dynamic_pointer_cast<DeadlySinValuePromise>(promises.promises[1]);
    ASSERT_NE(meter, nullptr);
    // An unknown sin does not drop the promise. It is kept with the category Invalid, and such a
    // promise is never due, as the test without a category shows.
    EXPECT_EQ(meter->deadlySin, DeadlySin::Invalid);
    EXPECT_EQ(promises.promises[2]->type, IPromise::Type::Season);
    EXPECT_EQ(promises.promises[2]->promisedWeight, -1);

    EXPECT_TRUE(f.log.Contains("[PromisedCards] Could not load promise. Unknown promise type 0."));
    EXPECT_TRUE(f.log.Contains("[PromisedCards] Could not load promise. Unknown promise type 42."));
    EXPECT_TRUE(f.log.Contains("[PromisedCards] Could not load promise. The GoldPromise holds no situation."));
    EXPECT_TRUE(f.log.Contains("[DeadlySinValuePromise] Unknown category 12. Read as Invalid."));
}

// Schedule has two ways to find its situation: it takes the salesman out of the bucket if he is
// there, and otherwise promises the resupply story.
TEST(PromisesTest, PotionSellerReturnsWhenPotionsRunOut) {
    TestSupport::DealerParish f;
    const Vaskor::SituationRef salesman = Ref(Type::Story, "Chloroform", "Salesman", 100, "Initial");
    f.dealer().AddSituation(salesman, 25);

    Vaskor::MagicPotionResupply::Schedule(&f.game);
    // The salesman went in at 25 and has now left the bucket, so he cannot turn up before his
    // promise comes due.
    EXPECT_EQ(f.WeightOf(Type::Story), -1);
    ASSERT_EQ(f.dealer().promises().promises.size(), 1u);
    const PromisePtr promise = f.dealer().promises().promises[0];
    EXPECT_EQ(promise->type, IPromise::Type::NoPotion);
    EXPECT_EQ(promise->situation, salesman);
    // The promise carries its own weight of 10, neither the 25 he had in the bucket nor the base
    // weight of 100 in his reference.
    EXPECT_EQ(promise->promisedWeight, 10);

    // Without the salesman's entry the resupply story is promised.
    Vaskor::MagicPotionResupply::Schedule(&f.game);
    // The first call already took the salesman out, so this one finds no entry and adds a second
    // promise beside the first.
    ASSERT_EQ(f.dealer().promises().promises.size(), 2u);
    EXPECT_EQ(f.dealer().promises().promises[1]->situation->ToJSON().ToText(),
              R"({"type":2,"deckID":"Chloroform","id":"Resupply","baseWeight":100,"payload":"Resupply"})");

    // Due as soon as the purse holds no potion: it enters the bucket at 10.
    f.game.purse->chloroform = 0;
    // Both promises wait for the same condition, so one check moves both into the bucket, each at
    // its promised weight.
    f.dealer().CheckPromises();
    EXPECT_EQ(f.WeightOf(Type::Story, "Salesman"), 10);
    EXPECT_EQ(f.WeightOf(Type::Story, "Resupply"), 10);
}

}  // namespace
