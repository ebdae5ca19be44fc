/*
 * Checks how the dealer picks the situation that comes next and how its state is saved and
 * restored. GetNext hands out the cached situation first; otherwise it applies the due promises,
 * then takes the queue's head or draws from the weighted bucket. The bucket holds references that
 * become situations when drawn, while the queue and the cache hold situations already built. The
 * test parish starts with a single bucket entry, the Deed placeholder, which stands for a
 * confession from the season's pool and stays in the bucket after a draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ChallengeSituation.h"
#include "core/GameLoop.h"
#include "core/PromiseKinds.h"
#include "core/RandomSituation.h"
#include "core/SituationDealer.h"
#include "core/StorySituation.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionChallenge.h"
#include "rules/ConfessionPool.h"
#include "rules/Purse.h"
#include "rules/SinCardDealer.h"
#include "story/Graph.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "support/DealerParish.h"

namespace {

using Vaskor::DayPromise;
using Vaskor::ISituation;
using Vaskor::SituationDealer;
using Vaskor::SituationPtr;
using Vaskor::SituationRef;
using Vaskor::Tutorials;
using Type = ISituation::Type;
using TestSupport::DealerParish;
using TestSupport::Ref;

// The reference of a villager of the pool confessing a fitting sin; a
// situation rebuilt from it has that person and that sin.
SituationRef VillagerRef(DealerParish& f, int baseWeight = 0) {
    const auto situation = f.parish.Deal();
    // Each call makes a new reference object. That matters because adding to the bucket and
    // GetWeight tell entries apart by object, not by their fields.
    auto ref = std::make_shared<Vaskor::SituationID>(situation->AsSituationID());
    ref->baseWeight = baseWeight;
    return ref;
}

// ComputeStats fills both arguments, and only the drawn count is used. Tests compare it before and
// after a step, so the starting value does not matter.
int PoolDraws(const DealerParish& f) {
    int total = 0;
    int drawn = 0;
    f.game.decks->confessions->ComputeStats(total, drawn);
    return drawn;
}

TEST(SituationDealerTest, CachedSituationComesBeforeEverything) {
    DealerParish f;
    const SituationPtr cached = f.parish.Deal();
    f.dealer().cached = cached;
    const SituationRef promised = VillagerRef(f, 50);
    // The bucket gets its own copy, so the entry and the promise are separate objects with equal
    // fields. Entry, promise and queue are all ready to supply a situation, which makes the cached
    // one win against each of them.
    f.dealer().AddSituation(std::make_shared<Vaskor::SituationID>(*promised), 50);
    f.dealer().promises().AddPromise(
        std::make_shared<DayPromise>(promised, 0, SituationDealer::instantSituationWeight));
    f.dealer().situationBuffer().queue.push_back(f.parish.Deal());

    EXPECT_EQ(f.dealer().GetNext(), cached);
    EXPECT_EQ(f.dealer().cached, nullptr);
    // The due promise waited while the cached situation went first.
    EXPECT_EQ(f.dealer().promises().promises.size(), 1u);
}

// A due promise that replaces a bucket entry makes the dealer draw from the
// bucket even with a queue waiting; one that only adds an entry leaves the
// queue's head first; an empty queue means a draw.
TEST(SituationDealerTest, DuePromisesQueueHeadAndBucketInThatOrder) {
    DealerParish f;
    const SituationPtr head = f.parish.Deal();
    const SituationPtr second = f.parish.Deal();
    f.dealer().situationBuffer().queue = {head, second};

    // Not in the bucket: it only joins it, and the head comes in.
    const SituationRef newcomer = VillagerRef(f, 30);
    // Zero days means the promise is due at the next check, and a weight of -1 falls back on the
    // reference's base weight, here 30.
    f.dealer().promises().AddPromise(std::make_shared<DayPromise>(newcomer, 0, -1));
    EXPECT_EQ(f.dealer().GetNext(), head);
    EXPECT_EQ(f.dealer().bucket().GetWeight(newcomer), 30);

    // Same type and id as an entry (another deck): it takes the entry's place
    // and is drawn at once, the queue left waiting.
    const SituationRef promised = VillagerRef(f, 0);
    // The copy differs from the promised reference in deck and base weight only. Promises match an
    // entry by type and id, so the deck does not stop the replacement.
    auto existing = std::make_shared<Vaskor::SituationID>(*promised);
    existing->deckID = "Elsewhere";
    existing->baseWeight = 70;
    f.dealer().AddSituation(existing, 70);
    f.dealer().promises().AddPromise(
        std::make_shared<DayPromise>(promised, 0, SituationDealer::instantSituationWeight));
    // The draw is weighted, so this relies on instantSituationWeight dwarfing the newcomer's 30
    // and the Deed entry's 100.
    const SituationPtr drawn = f.dealer().GetNext();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->GetID(), promised->id);
    // GetWeight answers -1 for a reference that is not in the bucket, so this shows that the old
    // entry is gone.
    EXPECT_EQ(f.dealer().bucket().GetWeight(existing), -1);
    EXPECT_EQ(f.dealer().bucket().GetWeight(promised), SituationDealer::instantSituationWeight);
    EXPECT_EQ(f.dealer().situationBuffer().queue.front(), second);

    // Queue head, then a draw once the queue is empty.
    f.dealer().RemoveSituation(*promised);
    f.dealer().RemoveSituation(*newcomer);
    EXPECT_EQ(f.dealer().GetNext(), second);
    const int before = PoolDraws(f);
    const SituationPtr fromBucket = f.dealer().GetNext();
    ASSERT_NE(fromBucket, nullptr);
    EXPECT_EQ(fromBucket->type, Type::Random);
    EXPECT_EQ(PoolDraws(f), before + 1);  // the Deed placeholder was drawn
}

TEST(SituationDealerTest, PromisedWeightMinusOneTakesABaseWeight) {
    DealerParish f;
    // When an entry is replaced, -1 takes that entry's base weight of 70, not its current weight
    // of 5 or the promised reference's own 30. When nothing is replaced, the 30 is used. Any other
    // promised weight, such as 12, is taken as it is.
    const struct {
        const char* name;
        bool inBucket;
        int promisedWeight;
        int expected;
    } cases[] = {
        {"replaces: the replaced entry's base weight", true, -1, 70},
        {"adds: its own base weight", false, -1, 30},
        {"replaces: the promised weight", true, 12, 12},
        {"adds: the promised weight", false, 12, 12},
    };
    for (const auto& c : cases) {
        const SituationRef promised = Ref(Type::Random, "Hamlet", "Hamlet:1", 30);
        if (c.inBucket) f.dealer().AddSituation(Ref(Type::Random, "Town", "Hamlet:1", 70), 5);
        f.dealer().promises().AddPromise(std::make_shared<DayPromise>(promised, 0, c.promisedWeight));
        // The result counts replaced entries, not promises handled, so a promise that only adds an
        // entry gives 0. The same distinction decides in GetNext whether a waiting queue is passed
        // over.
        EXPECT_EQ(f.dealer().CheckPromises(), c.inBucket ? 1 : 0) << c.name;
        EXPECT_EQ(f.dealer().bucket().GetWeight(promised), c.expected) << c.name;
        f.dealer().RemoveSituation(*promised);
        // The replaced entry should already be gone, and in the cases that only add there was
        // none. The call keeps a leftover from reaching the next case.
        f.dealer().RemoveSituation(*Ref(Type::Random, "Town", "Hamlet:1"));
    }
}

TEST(SituationDealerTest, DeedDrawAdvancesThePoolAndStays) {
    DealerParish f;
    const int before = PoolDraws(f);
    const SituationPtr situation = f.dealer().Draw();
    ASSERT_NE(situation, nullptr);
    // The entry drawn is of type Deed, but the situation built from it is a Random one. The type
    // of an entry and of its situation can therefore differ.
    EXPECT_EQ(situation->type, Type::Random);
    EXPECT_TRUE(situation->IsPlayable());
    EXPECT_EQ(situation->game, &f.game);
    EXPECT_EQ(PoolDraws(f), before + 1);
    EXPECT_EQ(f.WeightOf(Type::Deed), SituationDealer::genericsWeight);
    EXPECT_EQ(f.dealer().bucket().Data().size(), 1u);
}

TEST(SituationDealerTest, BeforeTheFirstNewSeasonOnlyGenericEntriesAreDrawn) {
    DealerParish f;
    // At this weight the story would almost surely come up within twenty draws, so its absence
    // shows that it is held back and not merely unlucky.
    f.AddStory("Tale", SituationDealer::instantSituationWeight);
    for (int i = 0; i < 20; ++i) {
        const SituationPtr situation = f.dealer().Draw();
        ASSERT_NE(situation, nullptr);
        EXPECT_EQ(situation->type, Type::Random);
    }
    EXPECT_EQ(f.WeightOf(Type::Story), SituationDealer::instantSituationWeight);  // weights untouched
    EXPECT_EQ(f.log.Warnings(), 0u);
}

TEST(SituationDealerTest, StoryWeightsGrowWithOtherDealsAndResetWithAStory) {
    DealerParish f;
    // Playing this step is what lets entries other than the generic ones be drawn and lets story
    // weights change.
    f.Play(Tutorials::Step::FirstNewSeason);
    f.dealer().OverrideWeight(*Ref(Type::Deed), 1000000000);  // stories are all but never drawn
    f.AddStory("Growing", 1);
    f.AddStory("Still", 3)->incrementWeight = false;

    for (int i = 0; i < 3; ++i) ASSERT_NE(f.dealer().Draw(), nullptr);
    // Each deal that is not a story adds 2, so three draws take the weight from 1 to 7. A story
    // with incrementWeight off stays at 3.
    EXPECT_EQ(f.WeightOf(Type::Story, "Growing"), 7);
    EXPECT_EQ(f.WeightOf(Type::Story, "Still"), 3);

    // UpdateStoryWeights looks at the situation just dealt, and a Scripted one counts as a deal
    // without a story: 7 becomes 9.
    f.dealer().UpdateStoryWeights(TestSupport::StandInSituation(Type::Scripted));
    EXPECT_EQ(f.WeightOf(Type::Story, "Growing"), 9);

    // The weight is moved to 40 first so that the reset to 3 can be seen. A story that does not
    // grow is reset to its starting weight as well.
    f.dealer().OverrideWeight(*Ref(Type::Story, f.game.decks->decks.front()->name, "Still"), 40);
    f.dealer().UpdateStoryWeights(TestSupport::StandInSituation(Type::Story));
    EXPECT_EQ(f.WeightOf(Type::Story, "Growing"), 1);
    EXPECT_EQ(f.WeightOf(Type::Story, "Still"), 3);

    // A story the decks do not know keeps its weight, with a warning.
    f.dealer().AddSituation(Ref(Type::Story, "Nowhere", "Lost", 4), 4);
    f.dealer().UpdateStoryWeights(TestSupport::StandInSituation(Type::Random));
    EXPECT_EQ(f.WeightOf(Type::Story, "Lost"), 4);
    EXPECT_TRUE(f.log.Contains("[SituationDealer] Cannot find story: Lost when trying to update weights."));
}

// An entry that cannot be played leaves the bucket and another is tried;
// the Deed placeholder stays.
TEST(SituationDealerTest, DrawDropsEntriesThatCannotBePlayed) {
    DealerParish f;
    f.Play(Tutorials::Step::FirstNewSeason);
    // The two entries fail in different ways: the challenge has no active counterpart, while the
    // story cannot be created at all. Their weight brings them up before the Deed entry, so both
    // are tried and dropped within one draw.
    f.dealer().AddSituation(Ref(Type::Challenge, "Gone"), SituationDealer::instantSituationWeight);
    f.dealer().AddSituation(Ref(Type::Story, "Tutorial", "Tale", 5), SituationDealer::instantSituationWeight);

    const SituationPtr situation = f.dealer().Draw();
    ASSERT_NE(situation, nullptr);
    EXPECT_EQ(situation->type, Type::Random);
    EXPECT_EQ(f.dealer().bucket().Data().size(), 1u);
    EXPECT_EQ(f.WeightOf(Type::Deed), SituationDealer::genericsWeight);
    EXPECT_TRUE(f.log.Contains("[ChallengeSituation] Cannot find active situation for id: Gone"));
    EXPECT_TRUE(f.log.Contains("[SituationDealer] Cannot create situation: [SituationDealer] Cannot find story: Tale"));
    EXPECT_TRUE(f.log.Contains("[SituationDealer] Should not draw impossible to play situation in the first place."));
}

TEST(SituationDealerTest, DrawGivesUpAfterBoundedAttempts) {
    DealerParish f;
    f.game.decks->confessions->entries.clear();  // the Deed placeholder has nobody to give
    // The twenty dead entries weigh 200 together against the Deed entry's 100, and each needs its
    // own id to fail by itself.
    for (int i = 0; i < 20; ++i) f.dealer().AddSituation(Ref(Type::Challenge, "Gone" + std::to_string(i)), 10);

    EXPECT_EQ(f.dealer().Draw(), nullptr);
    // Every attempt costs exactly one dead challenge. The Deed entry is not removed and does not
    // use up an attempt, or more than 21 minus maxDrawAttempts entries would be left.
    EXPECT_EQ(f.dealer().bucket().Data().size(), 1u + 20u - SituationDealer::maxDrawAttempts);
    EXPECT_EQ(f.WeightOf(Type::Deed), SituationDealer::genericsWeight);
    EXPECT_TRUE(f.log.Contains("[SituationDealer] Nothing in the bucket can be played now."));

    // Once the unplayable entries are gone, the empty pool ends a draw at
    // once; the day loop gets nothing and handles it.
    EXPECT_EQ(f.dealer().Draw(), nullptr);
    f.log.Clear();
    EXPECT_EQ(f.dealer().GetNext(), nullptr);
    // The log was cleared just before, so a failed GetNext warns once and not once per attempt.
    EXPECT_EQ(f.log.Warnings(), 1u);
}

TEST(SituationDealerTest, ReplenishFillsTheQueueToFive) {
    DealerParish f;
    const int before = PoolDraws(f);
    f.dealer().situationBuffer().Replenish();
    // This is a reference to the live queue, so the later size checks see what Replenish and
    // GetNext do to it.
    const auto& queue = f.dealer().situationBuffer().queue;
    ASSERT_EQ(queue.size(), 5u);
    for (const SituationPtr& situation : queue) EXPECT_EQ(situation->type, Type::Random);
    EXPECT_EQ(PoolDraws(f), before + 5);
    EXPECT_EQ(f.dealer().situationBuffer().GetRegularConfessionCount(), 5);

    // Replenish tops the queue up to five instead of adding five, so a full queue is left as it
    // is.
    f.dealer().situationBuffer().Replenish();
    EXPECT_EQ(queue.size(), 5u);

    // The queue's head goes out first.
    const SituationPtr head = queue.front();
    EXPECT_EQ(f.dealer().situationBuffer().GetNext(), head);
    EXPECT_EQ(queue.size(), 4u);
}

TEST(SituationDealerTest, ReplenishStopsWithTheSeasonsPool) {
    DealerParish f;
    // Two situations leave room for three more, so a size still at 2 shows that the end of the
    // season stopped the filling.
    f.dealer().situationBuffer().queue = {f.parish.Deal(), f.parish.Deal()};
    f.game.decks->confessions->OverrideOccurences(1);  // the season's pool is exhausted
    ASSERT_TRUE(f.game.IsAtSeasonEnd(true));
    f.dealer().situationBuffer().Replenish();
    EXPECT_EQ(f.dealer().situationBuffer().queue.size(), 2u);
}

TEST(SituationDealerTest, BucketEditing) {
    DealerParish f;
    const SituationRef tale = Ref(Type::Story, "Tutorial", "Tale", 8);
    // A weight of 0 does not enter the bucket, which is why the lookup gives -1.
    f.dealer().AddSituation(tale, 0);
    EXPECT_EQ(f.dealer().bucket().GetWeight(tale), -1);
    f.dealer().AddSituation(tale, 20);
    // Adding the same object again overwrites its weight, 20 becoming 25, and makes no second
    // entry.
    f.dealer().AddSituation(tale, 25);
    EXPECT_EQ(f.dealer().bucket().GetWeight(tale), 25);

    // Equal fields, another object: another entry.
    const SituationRef twin = Ref(Type::Story, "Tutorial", "Tale", 8);
    f.dealer().AddSituation(twin, 3);
    // The three entries are the Deed placeholder, the tale and its twin.
    EXPECT_EQ(f.dealer().bucket().Data().size(), 3u);

    // OverrideWeight compares type, deck and id instead of the object, so a freshly built
    // reference reaches the entry. The base weight plays no part in the match.
    f.dealer().OverrideWeight(*Ref(Type::Story, "Tutorial", "Tale"), 60);
    EXPECT_EQ(f.dealer().bucket().GetWeight(tale), 60);
    // Here too -1 stands for the entry's base weight, so 60 goes back to 8.
    f.dealer().OverrideWeight(*Ref(Type::Story, "Tutorial", "Tale"), -1);
    EXPECT_EQ(f.dealer().bucket().GetWeight(tale), 8);
    f.dealer().OverrideWeight(*Ref(Type::Story, "Other", "Tale"), 99);  // the deck is compared
    EXPECT_EQ(f.dealer().bucket().GetWeight(tale), 8);

    // Removal also goes by fields, so one call takes out both the tale and its twin and leaves the
    // Deed entry.
    f.dealer().RemoveSituation(*Ref(Type::Story, "Tutorial", "Tale"));
    EXPECT_EQ(f.dealer().bucket().Data().size(), 1u);
}

TEST(SituationDealerTest, RecreateBucketTakesUnfinishedStoriesAndCanKeepWeights) {
    DealerParish f;
    auto open = std::make_shared<TestSupport::StandInStory>("Open", "Tutorial", 6);
    auto done = std::make_shared<TestSupport::StandInStory>("Done", "Tutorial", 6);
    done->completed = true;
    auto silent = std::make_shared<TestSupport::StandInStory>("Silent", "Tutorial", 0);
    // Only the open story gets an entry: a completed one is left out, and so is one whose starting
    // weight is 0.
    for (const auto& story : {open, done, silent}) {
        f.game.decks->stories.push_back(std::make_shared<TestSupport::StandInStoryCard>(story));
    }
    // A null card is skipped with a warning and does not stop the rebuild.
    f.game.decks->stories.push_back(nullptr);

    f.dealer().RecreateBucket(false);
    const auto entries = f.dealer().bucket().Data();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first->ToJSON().ToText(), R"({"type":5,"baseWeight":100})");
    EXPECT_EQ(entries[0].second, 100);
    EXPECT_EQ(entries[1].first->ToJSON().ToText(), R"({"type":2,"deckID":"Tutorial","id":"Open","baseWeight":6})");
    EXPECT_EQ(entries[1].second, 6);
    EXPECT_TRUE(f.log.Contains("[SituationDealer] Shouldn't encounter null story here."));

    // With true, the rebuild carries the changed weight of 44 over to the new entry. With false,
    // the weight starts again from the base weight of 6.
    f.dealer().OverrideWeight(*entries[1].first, 44);
    f.dealer().RecreateBucket(true);
    EXPECT_EQ(f.WeightOf(Type::Story, "Open"), 44);
    EXPECT_EQ(f.WeightOf(Type::Deed), 100);
    f.dealer().RecreateBucket(false);
    EXPECT_EQ(f.WeightOf(Type::Story, "Open"), 6);
}

TEST(SituationDealerTest, NewGameScripting) {
    using Step = Tutorials::Step;
    const std::vector<Step> tutorialDone{Step::FirstAceCard, Step::FirstEndOfDay, Step::Wife, Step::FirstNewSeason2};
    auto with = [&](std::vector<Step> more) {
        // The finished tutorial steps go in front, so each case names only what was played beyond
        // them.
        more.insert(more.begin(), tutorialDone.begin(), tutorialDone.end());
        return more;
    };
    // A weight of -1 means that the salesman has no bucket entry. Owning a potion turns his entry
    // at weight 25 into a promise, so the last case has one promise and no weight.
    const struct {
        const char* name;
        std::vector<Step> played;
        int potions;
        const char* aceStage;
        int promises;
        int salesmanWeight;
    } cases[] = {
        {"first game: the Ace first; its day end, the wife and its new season promised", {}, 0, "First", 3, -1},
        {"a later priest: the Ace's new-game stage only", tutorialDone, 0, "NewGame", 0, -1},
        {"tavern entered: the salesman at 25", with({Step::FirstEnterTavern}), 0, "NewGame", 0, 25},
        {"potion owned: the seller returns when it is gone",
         with({Step::FirstEnterTavern, Step::Chloroform}),
         1,
         "NewGame",
         1,
         -1},
    };
    for (const auto& c : cases) {
        DealerParish f;
        for (Step step : c.played) f.Play(step);
        f.game.purse->chloroform = c.potions;
        // A cached situation, a queue and a promise are left over from the game before, and Reset
        // has to drop all three. The second case shows it for promises: it expects none at all.
        f.dealer().cached = f.parish.Deal();
        f.dealer().situationBuffer().queue.push_back(f.parish.Deal());
        f.dealer().promises().AddPromise(std::make_shared<DayPromise>(Ref(Type::Random), 3, 5));

        f.dealer().Reset();
        const auto ace = std::dynamic_pointer_cast<Vaskor::StorySituation>(f.dealer().cached);
        // Each link of the chain is checked before the lines below go through it.
        ASSERT_TRUE(ace && ace->story && ace->story->story) << c.name;
        EXPECT_EQ(ace->story->story->name, "Jack of Spades") << c.name;
        EXPECT_EQ(ace->story->story->currentStage, c.aceStage) << c.name;
        EXPECT_TRUE(ace->prewarmed) << c.name;
        EXPECT_TRUE(f.dealer().situationBuffer().queue.empty()) << c.name;
        EXPECT_EQ(f.dealer().promises().promises.size(), static_cast<std::size_t>(c.promises)) << c.name;
        EXPECT_EQ(f.WeightOf(Type::Story, "Salesman"), c.salesmanWeight) << c.name;
        EXPECT_EQ(f.WeightOf(Type::Deed), 100) << c.name;
    }

    DealerParish f;
    f.dealer().Reset();
    std::vector<std::string> promised;
    for (const auto& promise : f.dealer().promises().promises) promised.push_back(promise->ToJSON().ToText());
    // The two promises with daysRemaining are due at once at weight 10. The third counts seasons
    // instead and waits for two of them, at a weight of 1000000.
    EXPECT_EQ(promised, (std::vector<std::string>{
                            R"({"type":2,"situation":{"type":2,"deckID":"Tutorial","id":"Jack of Spades",)"
                            R"("baseWeight":0,"payload":"FirstDayEnd"},"promisedWeight":10,"daysRemaining":0})",
                            R"({"type":2,"situation":{"type":2,"deckID":"Tutorial","id":"WifeTutorial","baseWeight":0,)"
                            R"("payload":"Tutorial"},"promisedWeight":10,"daysRemaining":0})",
                            R"({"type":3,"situation":{"type":2,"deckID":"Tutorial","id":"Jack of Spades",)"
                            R"("baseWeight":0,"payload":"FirstNewSeason"},"promisedWeight":1000000,)"
                            R"("seasonsRemaining":2})",
                        }));
    // The prepared Ace is bound and run when it is handed out: its first card waits.
    const auto first = std::dynamic_pointer_cast<Vaskor::StorySituation>(f.dealer().GetNext());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->CanBePlayed());
    // One play of the stage shows that the story ran when it was handed out, not while it was
    // waiting in the cache.
    EXPECT_EQ(first->story->story->stage()->timesPlayed, 1);
    EXPECT_EQ(first->game, &f.game);

    // Without the Ace in the content, a new game starts without it.
    DealerParish missing;
    std::erase_if(missing.game.decks->stories, [](const auto& card) { return card->story->name == "Jack of Spades"; });
    missing.dealer().Reset();
    EXPECT_EQ(missing.dealer().cached, nullptr);
    // Two of the three promises belong to the missing story and fall away with it.
    EXPECT_EQ(missing.dealer().promises().promises.size(), 1u);  // the wife's tutorial
    EXPECT_TRUE(missing.log.Contains("[SituationDealer] Cannot hardcode Ace as the first card. Cannot find it."));
}

// The section "situations": what it holds comes back in the same order.
TEST(SituationDealerTest, SectionRoundTrip) {
    DealerParish f;
    f.dealer().situationBuffer().Replenish();
    f.dealer().AddSituation(Ref(Type::Story, "Tutorial", "Tale", 5, "Start"), 9);
    f.dealer().AddSituation(Ref(Type::Challenge, "Thieves", std::nullopt, 20), 20);
    f.dealer().cached = f.parish.Deal();
    f.dealer().promises().AddPromise(std::make_shared<DayPromise>(VillagerRef(f), 2, 30));
    // A second kind of promise in the list shows that the kind itself is restored, not just the
    // common fields.
    f.dealer().promises().AddPromise(std::make_shared<Vaskor::GoldPromise>(Ref(Type::Random), 40, false, -1));

    const Engine::Json saved = f.dealer().ToJSON();
    std::vector<std::string> keys;
    for (const auto& member : saved.Members()) keys.push_back(member.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"bucket", "buffer", "activeSituation", "promises"}));
    EXPECT_EQ(saved["bucket"][0].ToText(), R"({"situation":{"type":5,"baseWeight":100},"weight":100})");
    EXPECT_EQ(saved["buffer"]["buffer"].Count(), 5u);
    EXPECT_EQ(saved["activeSituation"], f.dealer().cached->AsSituationID().ToJSON());

    // A new dealer holds nothing from before, so a match can come only from the saved text. It is
    // given the game before loading, because rebuilding situations from references needs the
    // decks.
    f.game.situations = std::make_unique<SituationDealer>();
    f.dealer().Initialize(&f.game);
    f.dealer().FromJSON(saved);
    EXPECT_EQ(f.dealer().ToJSON(), saved);
    // The count is taken before the second load, since loading over a cached situation logs a
    // warning.
    EXPECT_EQ(f.log.Warnings(), 0u);

    f.dealer().FromJSON(saved);  // replaces, never appends
    EXPECT_EQ(f.dealer().ToJSON(), saved);
}

TEST(SituationDealerTest, SectionWithoutOptionalParts) {
    DealerParish f;
    const Engine::Json saved = f.dealer().ToJSON();
    // With nothing in play and nothing cached, the activeSituation key is left out, while the
    // empty buffer and promise list are still written.
    EXPECT_EQ(saved.ToText(), R"({"bucket":[{"situation":{"type":5,"baseWeight":100},"weight":100}],)"
                              R"("buffer":{"buffer":[]},"promises":{"list":[]}})");
    f.dealer().cached = f.parish.Deal();
    // A missing activeSituation clears the cached situation instead of keeping it.
    f.dealer().FromJSON(saved);
    EXPECT_EQ(f.dealer().cached, nullptr);

    // An empty node loads an empty dealer.
    f.dealer().FromJSON(Engine::Json());
    EXPECT_TRUE(f.dealer().bucket().Data().empty());
    EXPECT_EQ(f.dealer().GetNext(), nullptr);
}

// After an ending the new game's first card is the cached one, and the save
// taken once the new day loop is bound keeps it.
TEST(SituationDealerTest, FirstCardSurvivesASaveAfterAnEnding) {
    DealerParish f;
    const SituationPtr first = f.parish.Deal();
    f.dealer().cached = first;
    // The day loop is the handler but has no active situation yet, so the save has to fall back on
    // the cached one. Otherwise the first card would be lost.
    f.game.situationHandler = f.game.loop.get();
    ASSERT_EQ(f.game.loop->GetActive(), nullptr);

    const Engine::Json saved = f.dealer().ToJSON();
    ASSERT_TRUE(saved.Has("activeSituation"));
    f.game.situations = std::make_unique<SituationDealer>();
    f.dealer().Initialize(&f.game);
    f.dealer().FromJSON(saved);
    const SituationPtr next = f.dealer().GetNext();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->AsSituationID().ToJSON(), first->AsSituationID().ToJSON());
}

TEST(SituationDealerTest, SituationInPlayIsSavedBeforeTheCachedOne) {
    DealerParish f;
    const SituationPtr inPlay = f.parish.Deal();
    // The section has room for one active situation only. With one in play and another cached, the
    // one in play is saved and the clash is logged.
    f.game.loop->active = inPlay;
    f.game.situationHandler = f.game.loop.get();
    f.dealer().cached = f.parish.Deal();

    const Engine::Json saved = f.dealer().ToJSON();
    EXPECT_EQ(saved["activeSituation"], inPlay->AsSituationID().ToJSON());
    EXPECT_TRUE(f.log.Contains("[SituationDealer] Wrongfully flow! Needs investiation."));

    // Another handler: the cached one.
    f.game.situationHandler = nullptr;
    EXPECT_EQ(f.dealer().ToJSON()["activeSituation"], f.dealer().cached->AsSituationID().ToJSON());

    // Loading over a cached situation replaces it, with a warning.
    f.dealer().FromJSON(saved);
    EXPECT_EQ(f.dealer().cached->AsSituationID().ToJSON(), inPlay->AsSituationID().ToJSON());
    EXPECT_TRUE(f.log.Contains("[SituationDealer] There shouldn't be an active situation and a cached situation"));
}

TEST(SituationDealerTest, BadSectionEntriesAreSkipped) {
    DealerParish f;
    // This is the one valid buffer entry. It stands after a broken one to show that loading goes
    // on past a failure.
    const std::string villager = VillagerRef(f)->ToJSON().ToText();
    const auto parsed = Engine::Json::ParseText(
        R"({"bucket":[{"weight":5},{"situation":{"type":9,"id":"x"},"weight":7},)"
        R"({"situation":{"type":5,"baseWeight":100},"weight":100}],)"
        R"("buffer":{"buffer":[{"type":2,"deckID":"Tutorial","id":"Vanished"},)" +
        villager + R"(]},"promises":{"list":[{"type":0}]}})");
    ASSERT_TRUE(parsed) << parsed.error;
    f.dealer().FromJSON(*parsed.value);

    // Of three bucket entries, only the one without a situation is dropped. The one with the
    // unknown type 9 is kept.
    EXPECT_EQ(f.dealer().bucket().Data().size(), 2u);
    EXPECT_EQ(f.WeightOf(Type::Random, "x"), 7);  // an unknown type reads as Random
    ASSERT_EQ(f.dealer().situationBuffer().queue.size(), 1u);
    EXPECT_EQ(f.dealer().situationBuffer().queue[0]->AsSituationID().ToJSON().ToText(), villager);
    EXPECT_TRUE(f.dealer().promises().promises.empty());
    EXPECT_TRUE(f.log.Contains("[SituationDealer] A bucket entry without a situation is skipped."));
    EXPECT_TRUE(f.log.Contains("[SituationID] Unknown situation type 9. Read as Random."));
    EXPECT_TRUE(f.log.Contains("[SituationBuffer] Loaded situation is null. Continuing..."));
    EXPECT_TRUE(f.log.Contains("[PromisedCards] Could not load promise."));
}

TEST(SituationDealerTest, ChallengeEntryIsDealtForAnActiveChallenge) {
    DealerParish f;
    auto challenge = std::make_shared<Vaskor::ConfessionChallenge>(&f.game);
    challenge->id = "Thieves";
    // The challenge deals sins from its own dealer, so that is filled from the decks in use.
    for (const auto& deck : f.game.decks->decks) {
        if (deck->isInUse) challenge->sinDealer->Append(*deck);
    }
    // The entry's id is looked up among the active challenges. Without this line the entry would
    // be dropped as unplayable and the draw would give a Random situation.
    f.game.challenges->activeConfessionChallenges.push_back(challenge);
    const SituationRef entry = Ref(Type::Challenge, "Thieves", std::nullopt, 20);
    f.dealer().AddSituation(entry, SituationDealer::instantSituationWeight);

    const SituationPtr situation = f.dealer().Draw();
    ASSERT_NE(situation, nullptr);
    EXPECT_EQ(situation->type, Type::Challenge);
    EXPECT_TRUE(situation->IsPlayable());
    EXPECT_EQ(f.dealer().bucket().GetWeight(entry), SituationDealer::instantSituationWeight);  // generic: it stays
}

}  // namespace
