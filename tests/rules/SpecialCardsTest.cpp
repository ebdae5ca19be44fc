// The killer, the travelling circus and the town crier: their weights in
// the dealer's bucket, their promises, their named events and their saves.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Game.h"
#include "engine/App.h"
#include "core/GameTime.h"
#include "core/PromiseKinds.h"
#include "core/SituationDealer.h"
#include "core/StringManager.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/Killer.h"
#include "rules/Purse.h"
#include "rules/TheJester.h"
#include "rules/VillageEmergency.h"
#include "story/CardGraph.h"
#include "story/StoryNodeTypes.h"
#include "support/DealerParish.h"
#include "support/MetersGame.h"

namespace {

using Vaskor::DeadlySin;
using Vaskor::GameTime;
using Vaskor::ISituation;
using Difficulty = Vaskor::BonusManager::Difficulty;

// A graph with one card whose answers both carry zero modifiers, so the card's own answers do not
// disturb the meters the tests set.
constexpr const char* kOneCard =
    R"({"initialWeight": 5, "nodes": [{"type": "CardNode", "line": "Evening, Father.",
        "leftAnswer": "Go.", "leftModifiers": [0,0,0,0,0,0,0,0],
        "rightAnswer": "Stay.", "rightModifiers": [0,0,0,0,0,0,0,0]}]})";

// The owner deck is set only when reading succeeded. A failed read is passed on as null.
std::shared_ptr<Vaskor::CardGraph> Graph(const std::string& name) {
    auto graph = Vaskor::CardGraph::Read(kOneCard, name + ".json", name, Yarrik::StoryNodeTypes());
    if (graph) graph->SetOwnerDeck("Hamlet");
    return graph;
}

// A parish whose bucket holds the special person, which is initialised with the game.
template <typename Person>
struct SpecialParish : TestSupport::DealerParish {
    // StartWork is raised before the person exists, so the person's listeners miss it. The person
    // then enters the bucket with weight 1, a value that differs from the 0 and 50 the killer sets
    // himself, so an untouched weight can be recognised.
    explicit SpecialParish(const std::string& name) {
        game.time->onGameEvent.Invoke(GameTime::Event::StartWork);  // nothing listens yet
        person = std::make_shared<Person>();
        person->Initialize(&game, Graph(name));
        dealer().AddSituation(std::make_shared<Vaskor::SituationID>(person->AsSituationRef()), 1);
    }
    // WeightOf is not const, hence the cast. The lookup goes through the person, so it cannot be
    // used once the person has been released.
    int Weight() const {
        return const_cast<SpecialParish*>(this)->WeightOf(ISituation::Type::Scripted, person->AsSituationRef().id);
    }
    void SetMeter(DeadlySin sin, int value) { game.sins->GetCategoryByType(sin)->Set(value); }
    // Raises the event with a null situation, so a listener must not rely on receiving one.
    void SituationDone() { game.onSituationDone.Invoke(nullptr); }
    std::shared_ptr<Person> person;
};

TEST(KillerTest, AppearsWhenAngerAndAvariceAreBothAtTheLimitAndOnceADay) {
    // The limit is 70, inclusive, and both meters must reach it: 70 and 69 give weight 0, while 70
    // and 70 give 50. Higher values do not raise the weight further.
    const struct {
        int anger, avarice, weight;
    } cases[] = {{70, 69, 0}, {69, 70, 0}, {70, 70, 50}, {95, 80, 50}};
    for (const auto& c : cases) {
        SpecialParish<VaskorSpecialCards::Killer> parish("Killer");
        parish.SetMeter(DeadlySin::Anger, c.anger);
        parish.SetMeter(DeadlySin::Avarice, c.avarice);
        parish.SituationDone();
        EXPECT_EQ(parish.Weight(), c.weight) << c.anger << "/" << c.avarice;
    }

    SpecialParish<VaskorSpecialCards::Killer> parish("Killer");
    parish.SetMeter(DeadlySin::Anger, 80);
    parish.SetMeter(DeadlySin::Avarice, 80);
    parish.SituationDone();
    // Playing marks him as having appeared, so the next check sets his weight to 0 although both
    // meters are still at 80.
    parish.person->Play();
    parish.SituationDone();
    EXPECT_EQ(parish.Weight(), 0);
    EXPECT_TRUE(parish.person->appearedToday);
    // The end of the day weighs him again at once. No further situation has to finish before the
    // 50 returns.
    parish.game.time->onGameEvent.Invoke(GameTime::Event::OnDayWillEnd);
    EXPECT_EQ(parish.Weight(), 50);
}

TEST(KillerTest, TakesHisFeeOrComesBackTomorrowAndRemembersTheDay) {
    SpecialParish<VaskorSpecialCards::Killer> parish("Killer");
    parish.game.purse->Reset(true);
    parish.game.strings = std::make_unique<Vaskor::StringManager>();
    // The log entry takes its description from this table, so the strings must be loaded before
    // the fee is paid.
    parish.game.strings->Initialize("ID,String\nkiller_payment,A fee for silence\n");
    const int gold = parish.game.purse->goldCoins;
    EXPECT_TRUE(parish.person->OnEvent("coinSpent"));
    // The fee is 5 coins, and it also leaves an entry in the purse's log.
    EXPECT_EQ(parish.game.purse->goldCoins, gold - 5);
    EXPECT_EQ(parish.game.purse->GetLastDayLog().back().description, "A fee for silence");

    // When the player cannot pay, one promise is made that brings him back: one day remaining,
    // with weight 50.
    EXPECT_TRUE(parish.person->OnEvent("noMoney"));
    const auto& promises = parish.dealer().promises().promises;
    ASSERT_EQ(promises.size(), 1u);
    // The list holds promises through their base type, so the cast both checks the kind and gives
    // access to the day and weight.
    const auto* day = dynamic_cast<const Vaskor::DayPromise*>(promises.front().get());
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->daysRemaining, 1);
    EXPECT_EQ(day->promisedWeight, 50);
    // A name he does not know is reported as unhandled.
    EXPECT_FALSE(parish.person->OnEvent("dance"));

    // Set by hand to true, because a flag left at its starting value would not show that it was
    // saved.
    parish.person->appearedToday = true;
    VaskorSpecialCards::Killer loaded;
    loaded.Initialize(&parish.game, Graph("Killer"));
    loaded.FromJSON(parish.person->ToJSON());
    EXPECT_TRUE(loaded.appearedToday);
}

TEST(KillerTest, StopsListeningWhenHeIsGone) {
    SpecialParish<VaskorSpecialCards::Killer> parish("Killer");
    parish.SetMeter(DeadlySin::Anger, 90);
    parish.SetMeter(DeadlySin::Avarice, 90);
    // Both meters are at 90, so a listener that survived this reset would set the weight to 50, or
    // touch a destroyed object. The entry in the bucket outlives the person.
    parish.person.reset();
    parish.SituationDone();
    parish.game.time->onGameEvent.Invoke(GameTime::Event::OnDayWillEnd);
    // Asks by id, since Weight() would go through the released person. The 1 is the weight given
    // when the person was added.
    EXPECT_EQ(parish.WeightOf(ISituation::Type::Scripted, "Killer"), 1);
}

TEST(TheJesterTest, IsPromisedForTwentyFiveGoldAtAPriesthoodsFirstSeasonOnly) {
    SpecialParish<VaskorSpecialCards::TheJester> parish("travellingCircus");
    // The listener reads the season during the event, so it is set first. Season 1 makes no
    // promise, while season 0 makes one.
    parish.game.time->season = 1;
    parish.game.time->onGameEvent.Invoke(GameTime::Event::OnSeasonWillStart);
    EXPECT_TRUE(parish.dealer().promises().promises.empty());

    parish.game.time->season = 0;
    parish.game.time->onGameEvent.Invoke(GameTime::Event::OnSeasonWillStart);
    ASSERT_EQ(parish.dealer().promises().promises.size(), 1u);
    const auto& promise = *parish.dealer().promises().promises.front();
    // The promise is made whatever the purse holds, and the gold is tested when the promise is
    // checked: 24 coins fail and 25 pass.
    parish.game.purse->goldCoins = 24;
    EXPECT_FALSE(promise.Check(&parish.game));
    parish.game.purse->goldCoins = 25;
    EXPECT_TRUE(promise.Check(&parish.game));
}

TEST(TheJesterTest, TheCircusEndingClosesThePriesthood) {
    SpecialParish<VaskorSpecialCards::TheJester> parish("travellingCircus");
    // The event records which ending was reached and also clears the current try, so no priesthood
    // is left running.
    EXPECT_TRUE(parish.person->OnEvent("end"));
    EXPECT_EQ(parish.game.loop->lastEndingId, "The Travelling Circus");
    EXPECT_FALSE(parish.game.time->currentTry.has_value());
    EXPECT_FALSE(parish.person->OnEvent("juggle"));
}

// The first row names a sin, the second the virtue at the other end of the same meter, and the
// third neither, so two events remain.
constexpr const char* kEvents =
    "Trigger,Event,Location,Result\n"
    "Boast,The miller crowned himself.,the mill,The crown was a bucket.\n"
    "Humility,Nobody will speak at the fair.,the green,A goat spoke instead.\n"
    "Nobody,This row names nothing.,nowhere,none\n";

struct CrierParish : SpecialParish<VaskorSpecialCards::VillageEmergency> {
    CrierParish() : SpecialParish("Town Crier") {
        auto recording = std::make_unique<TestSupport::RecordingPresentation>();
        // The pointer is taken before ownership moves to the game. It stays valid only while the
        // game keeps this presentation.
        presentation = recording.get();
        game.SetPresentation(std::move(recording));
        // Clears what the setup logged, so that warnings found later come from the table or from
        // the test itself.
        log.Clear();
        person->LoadEvents(kEvents);
    }
    TestSupport::RecordingPresentation* presentation = nullptr;
    Engine::App app;
};

TEST(VillageEmergencyTest, ARowThatNamesNoCategoryIsDropped) {
    CrierParish parish;
    ASSERT_EQ(parish.person->events.size(), 2u);
    EXPECT_TRUE(parish.log.Contains("\"Nobody\" names no sin or virtue"));
}

TEST(VillageEmergencyTest, AnExtremeSchedulesItsEventOnceASeason) {
    const struct {
        DeadlySin sin;
        int value;
        bool scheduled;
    } cases[] = {
        {DeadlySin::Boast, 84, false}, {DeadlySin::Boast, 85, true},  // Boast is the sin
        {DeadlySin::Boast, 16, false}, {DeadlySin::Boast, 15, true},  // Humility is its virtue
    };
    for (const auto& c : cases) {
        CrierParish parish;
        parish.SetMeter(c.sin, c.value);
        parish.SituationDone();
        EXPECT_EQ(parish.person->scheduledEvent.has_value(), c.scheduled) << c.value;
        EXPECT_EQ(parish.dealer().promises().promises.size(), c.scheduled ? 1u : 0u);
    }

    CrierParish parish;
    parish.SetMeter(DeadlySin::Boast, 90);
    parish.SituationDone();
    // Declining clears the scheduled event but not the mark that it was announced, so the meter,
    // still at 90, does not schedule it again.
    EXPECT_TRUE(parish.person->OnEvent("noAttend"));
    EXPECT_FALSE(parish.person->scheduledEvent);
    parish.SituationDone();
    EXPECT_FALSE(parish.person->scheduledEvent) << "announced once a season";
    // A new season clears those marks. The event is then scheduled by the next finished situation,
    // not by the season itself.
    parish.game.time->onGameEvent.Invoke(GameTime::Event::OnSeasonWillStart);
    parish.SituationDone();
    EXPECT_TRUE(parish.person->scheduledEvent);
}

TEST(VillageEmergencyTest, AttendingShowsTheNewsEndsTheDayAndEasesTheMeterOnceTheNewsIsClosed) {
    const struct {
        Difficulty difficulty;
        // The easing grows with the difficulty: from 90 the meter falls to 72 on Easy and to 62 on
        // VeryHard.
        int shift;
    } cases[] = {{Difficulty::Easy, 18}, {Difficulty::Medium, 23}, {Difficulty::Hard, 26}, {Difficulty::VeryHard, 28}};
    for (const auto& c : cases) {
        CrierParish parish;
        parish.game.bonuses->SetDifficulty(c.difficulty);
        // Keeps the popup open for three frames, so the state before and after it closes can be
        // told apart.
        parish.presentation->popupFrames = 3;
        parish.SetMeter(DeadlySin::Boast, 90);
        parish.SituationDone();
        ASSERT_TRUE(parish.person->OnEvent("attend"));
        ASSERT_EQ(parish.presentation->texts.size(), 1u);
        EXPECT_EQ(parish.presentation->texts[0], "The miller crowned himself.\n\nThe crown was a bucket.");
        // Work ends at once, while the popup is still open. Only the easing of the meter waits in
        // the task.
        EXPECT_TRUE(parish.game.time->IsAtEndOfWork());
        EXPECT_TRUE(parish.person->postPersonTask.IsRunning());
        EXPECT_EQ(parish.parish.Meter(DeadlySin::Boast), 90);
        // Five frames outlast the three of the popup, so the task has time to finish and apply the
        // shift.
        parish.app.RunFrames(5);
        EXPECT_FALSE(parish.person->postPersonTask.IsRunning());
        EXPECT_EQ(parish.parish.Meter(DeadlySin::Boast), 90 - c.shift) << static_cast<int>(c.difficulty);
    }
}

TEST(VillageEmergencyTest, AttendingWithoutNewsWarnsAndASavedIndexIsChecked) {
    CrierParish parish;
    // The name is known, so the event counts as handled even though there is no news. It logs a
    // warning and opens no popup.
    EXPECT_TRUE(parish.person->OnEvent("attend"));
    EXPECT_TRUE(parish.log.Contains("Attended with no village event scheduled"));
    EXPECT_TRUE(parish.presentation->texts.empty());

    parish.SetMeter(DeadlySin::Boast, 90);
    parish.SituationDone();
    Engine::Json record = parish.person->ToJSON();
    VaskorSpecialCards::VillageEmergency loaded;
    loaded.Initialize(&parish.game, Graph("Town Crier"));
    // The save refers to an event by its index, so the table must be loaded before FromJSON can
    // check that index.
    loaded.LoadEvents(kEvents);
    loaded.FromJSON(record);
    // Index 0 is the Boast row. The announcement mark is saved beside it, under the name of the
    // trigger.
    EXPECT_EQ(loaded.scheduledEvent, 0);
    EXPECT_TRUE(loaded.launchedEvents.at("Boast"));

    // With two events loaded, 9 is out of range. The load drops it and also clears the index 0
    // left by the previous load.
    record.Set("scheduledEvent", 9);
    loaded.FromJSON(record);
    EXPECT_FALSE(loaded.scheduledEvent);
    EXPECT_TRUE(parish.log.Contains("The saved village event 9 does not exist"));
}

}  // namespace
