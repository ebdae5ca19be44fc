/*
 * Checks the seven sin meters: how changes are scaled, which tavern text and ending a value
 * selects, how draw counts turn into weights, how names and tables are read, and what a save
 * keeps. Most tests build a MetersGame, whose `sins` owns the meters and whose `bonuses` supplies
 * the difficulty and the ending limits. They move a meter with Set or Delta and then query it or
 * the whole group. A few tests use a lone category or DeadlySins object where no game is needed.
 * Meters start at 50, and a category's position in the group equals its DeadlySin value, which the
 * tables and saves below depend on.
 */
#include "rules/DeadlySins.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/ISin.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "telemetry/Cheats.h"

namespace {

using Vaskor::BonusManager;
using Vaskor::CategoryExtreme;
using Vaskor::DeadlySin;
using Difficulty = BonusManager::Difficulty;

// A deed of one category, for the draw counters.
class CategoryDeed : public Vaskor::ISin {
public:
    // The rest of the interface returns fixed or empty answers, so the stored sin is the only
    // thing that can influence a count. Invalid may be passed to get a deed without a category.
    explicit CategoryDeed(DeadlySin sin) : sin_(sin) {}
    std::string GetID() const override { return "deed"; }
    std::string GetDeck() const override { return "Test"; }
    DeadlySin GetDeadlySin() const override { return sin_; }
    bool IsCompatible(const IPerson&) const override { return true; }
    void OnWillUse(const IPerson&) override {}
    void Forgive() override {}
    void Punish() override {}
    float GetForgiveIncome(const WealthRanges&, IPerson::Wealth, int&) const override { return 0; }
    Engine::Json ToJSON() const override { return {}; }
    void FromJSON(const Engine::Json&) override {}

private:
    DeadlySin sin_;
};

// Pass a real category only: the lookup returns null for Invalid and the result is dereferenced
// unchecked. The reference points into the game, so it must not outlive it.
DeadlySinCategory& Meter(TestSupport::MetersGame& parish, DeadlySin sin) {
    return *parish.game.sins->GetCategoryByType(sin);
}

// ---- Difficulty-scaled deltas --------------------------------------------

struct RoundingCase {
    int delta;
    // Indexed by the numeric value of Difficulty, so the order here has to follow the enum.
    std::array<int, 4> scaled;  // Easy, Medium, Hard, VeryHard
};

// Empty, but GoogleTest needs a fixture type to tie the TEST_P below to its table of values.
class DifficultyRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(DifficultyRounding, ScalesInSinglePrecisionAndRoundsHalvesToEven) {
    TestSupport::MetersGame parish;
    const RoundingCase& c = GetParam();
    for (int d = 0; d < 4; ++d) {
        // The scaling function is static and receives only the delta, so the difficulty has to be
        // set on the game before each call.
        parish.game.bonuses->SetDifficulty(static_cast<Difficulty>(d));
        EXPECT_EQ(DeadlySinCategory::ComputeDifficultyAdjustedDelta(c.delta), c.scaled[d])
            << "delta " << c.delta << " at difficulty " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DifficultyRounding,
                         ::testing::Values(RoundingCase{1, {1, 2, 2, 2}}, RoundingCase{2, {2, 3, 4, 4}},
                                           RoundingCase{3, {4, 5, 5, 6}}, RoundingCase{5, {6, 8, 9, 10}},
                                           RoundingCase{6, {7, 9, 10, 11}}, RoundingCase{10, {12, 16, 18, 19}},
                                           RoundingCase{15, {18, 23, 26, 28}}, RoundingCase{-3, {-4, -5, -5, -6}},
                                           RoundingCase{-10, {-12, -16, -18, -19}}));

TEST(DeadlySinCategory, DeltaAddsTheScaledAmountAndNotifies) {
    TestSupport::MetersGame parish;
    DeadlySinCategory& pride = Meter(parish, DeadlySin::Boast);
    std::vector<int> seen;
    // The callback reads the meter itself, so the recorded numbers also show that the new value is
    // stored before listeners are told.
    auto subscription = pride.onValueChanged.Subscribe([&](DeadlySinCategory* c) { seen.push_back(c->value()); });

    parish.game.bonuses->SetDifficulty(Difficulty::VeryHard);
    pride.Delta(5);
    parish.game.bonuses->SetDifficulty(Difficulty::Hard);
    pride.Delta(6);
    pride.Delta(2);

    // From 50: 5 on VeryHard adds 10, 6 on Hard adds 10, and 2 on Hard adds 4, matching the
    // rounding table.
    EXPECT_EQ(seen, (std::vector<int>{60, 70, 74}));
}

TEST(DeadlySinCategory, GodModeIgnoresDeltas) {
    TestSupport::MetersGame parish;
    DeadlySinCategory& envy = Meter(parish, DeadlySin::Envy);
    int calls = 0;
    auto subscription = envy.onValueChanged.Subscribe([&](DeadlySinCategory*) { ++calls; });

    // The flag is shared by the whole process, so it is cleared again before the checks. Left on,
    // it would make later tests ignore their deltas.
    Vaskor::Cheats::ignoreOutcomeDeltas = true;
    envy.Delta(15);
    Vaskor::Cheats::ignoreOutcomeDeltas = false;

    EXPECT_EQ(envy.value(), 50);
    // An ignored delta does not notify either, so listeners see nothing at all.
    EXPECT_EQ(calls, 0);
}

TEST(DeadlySinCategory, MetersAreNeverClamped) {
    TestSupport::MetersGame parish;
    DeadlySinCategory& lust = Meter(parish, DeadlySin::Lust);
    lust.Set(98);
    // Adds 12, not 10: a new MetersGame scales by the Easy column, so 98 becomes 110. Set, used
    // around it, stores its argument unscaled.
    lust.Delta(10);
    EXPECT_EQ(lust.value(), 110);
    lust.Set(-7);
    EXPECT_EQ(lust.value(), -7);
}

// The order matters to listeners: the value is already back at 50 when the first event arrives,
// and the loaded event follows it.
TEST(DeadlySinCategory, ResetRaisesChangedThenLoaded) {
    DeadlySinCategory meter("Pride", DeadlySin::Boast);
    // Done before subscribing, so this change does not appear in the recorded order.
    meter.Set(80);
    std::vector<std::string> order;
    auto changed = meter.onValueChanged.Subscribe([&](DeadlySinCategory* c) { order.push_back("changed " + std::to_string(c->value())); });
    auto loaded = meter.onValueLoaded.Subscribe([&] { order.push_back("loaded"); });
    meter.Reset();
    EXPECT_EQ(order, (std::vector<std::string>{"changed 50", "loaded"}));
}

TEST(DeadlySinCategory, InitialsTakeTheFirstCharacter) {
    DeadlySinCategory meter("Pride", DeadlySin::Boast);
    meter.deadlySin = "Boast";
    // The literal is split because b and e are hex digits: written in one piece, the \x9C escape
    // would swallow the letters after it.
    meter.heavenlyVirtue = "\xC3\x9C" "bermut";  // a two-byte first letter stays whole
    EXPECT_EQ(meter.GetSinInitial(), "B");
    EXPECT_EQ(meter.GetVirtueInitial(), "\xC3\x9C");
    // An empty name gives an empty initial instead of reading a character that is not there.
    meter.deadlySin.clear();
    EXPECT_EQ(meter.GetSinInitial(), "");
}

// ---- Tavern bands --------------------------------------------------------

struct TavernCase {
    // Set directly on the meter, so no difficulty scaling applies.
    int value;
    const char* text;
};

class TavernBands : public ::testing::TestWithParam<TavernCase> {};

TEST_P(TavernBands, PickTheColumnOfTheMetersBand) {
    DeadlySinCategory meter("Wrath", DeadlySin::Anger);
    // Each text is named after its column, so the returned string tells which band was picked.
    meter.SetTavernEvents({"-15", "-7", "-3", "3", "7", "15"});
    meter.Set(GetParam().value);
    EXPECT_EQ(meter.GetTavernEvent(), GetParam().text) << "value " << GetParam().value;
}

// The rows sit on both sides of each border: up to 10, 11 to 25, 26 to 45, a silent middle from 46
// to 54, then 55 to 75, 76 to 90, and 91 upwards. The outer bands are open, so -40 and 250 still
// find a text.
INSTANTIATE_TEST_SUITE_P(Table, TavernBands,
                         ::testing::Values(TavernCase{-40, "-15"}, TavernCase{10, "-15"}, TavernCase{11, "-7"},
                                           TavernCase{25, "-7"}, TavernCase{26, "-3"}, TavernCase{45, "-3"},
                                           TavernCase{46, ""}, TavernCase{54, ""}, TavernCase{55, "3"},
                                           TavernCase{75, "3"}, TavernCase{76, "7"}, TavernCase{90, "7"},
                                           TavernCase{91, "15"}, TavernCase{250, "15"}));

TEST(DeadlySinCategory, TavernWithoutSixTextsWarnsAndSaysNothing) {
    TestSupport::LogCapture log;
    DeadlySinCategory meter("Wrath", DeadlySin::Anger);
    meter.SetTavernEvents({"only", "five", "texts", "are", "here"});
    // With six texts a value of 0 would pick the first column, so the empty answer comes from the
    // wrong count and not from the silent middle band.
    meter.Set(0);
    EXPECT_EQ(meter.GetTavernEvent(), "");
    EXPECT_TRUE(log.Contains("[DeadlySinCategory] Improper setup. No event."));
}

// ---- Ending check --------------------------------------------------------

struct EndingCase {
    // Becomes part of the generated test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::pair<DeadlySin, int>> values;  // meters moved from 50
    DeadlySin expected;                             // Invalid: no ending
    // Ignored when no ending is expected.
    CategoryExtreme side;
};

class EndingCheck : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingCheck, FindsTheFirstMeterAtALimit) {
    TestSupport::MetersGame parish;
    const EndingCase& c = GetParam();
    for (const auto& [sin, value] : c.values) Meter(parish, sin).Set(value);

    // EndGameAvailable reports the meter through a reference to this pointer. Without an ending it
    // has to leave the pointer as it was, which is null here.
    DeadlySinCategory* untouched = nullptr;
    DeadlySinCategory* category = untouched;
    const std::string ending = parish.game.sins->EndGameAvailable(category);

    if (c.expected == DeadlySin::Invalid) {
        EXPECT_EQ(ending, "");
        EXPECT_EQ(category, untouched);
        return;
    }
    DeadlySinCategory& meter = Meter(parish, c.expected);
    EXPECT_EQ(category, &meter);
    // The side picks the text: a meter at its upper limit gives the sin ending, at its lower limit
    // the virtue ending.
    EXPECT_EQ(ending, c.side == CategoryExtreme::Sin ? meter.endingSin : meter.endingVirtue);
    // An empty string means no ending, so an empty table text would let the comparison above pass
    // without proving anything.
    EXPECT_FALSE(ending.empty());
}

// The limits are inclusive, 0 for virtue and 100 for sin: 1 and 99 do nothing, while 0 and 100 end
// the game. When two meters qualify, the lower category index wins, whatever the side or the order
// they were set in: Avarice (1) beats Nonchalance (4), and Anger (3) beats Envy (6).
INSTANTIATE_TEST_SUITE_P(
    Table, EndingCheck,
    ::testing::Values(
        EndingCase{"AllAtFifty", {}, DeadlySin::Invalid, CategoryExtreme::Sin},
        EndingCase{"OneAboveVirtueLimit", {{DeadlySin::Boast, 1}}, DeadlySin::Invalid, CategoryExtreme::Sin},
        EndingCase{"OneBelowSinLimit", {{DeadlySin::Envy, 99}}, DeadlySin::Invalid, CategoryExtreme::Sin},
        EndingCase{"AtVirtueLimit", {{DeadlySin::Boast, 0}}, DeadlySin::Boast, CategoryExtreme::Virtue},
        EndingCase{"AtSinLimit", {{DeadlySin::Envy, 100}}, DeadlySin::Envy, CategoryExtreme::Sin},
        EndingCase{"PastVirtueLimit", {{DeadlySin::Lust, -12}}, DeadlySin::Lust, CategoryExtreme::Virtue},
        EndingCase{"PastSinLimit", {{DeadlySin::Consumption, 140}}, DeadlySin::Consumption, CategoryExtreme::Sin},
        EndingCase{"LowerIndexWins",
                   {{DeadlySin::Nonchalance, 0}, {DeadlySin::Avarice, 100}},
                   DeadlySin::Avarice,
                   CategoryExtreme::Sin},
        EndingCase{"LowerIndexWinsOverVirtue",
                   {{DeadlySin::Anger, 100}, {DeadlySin::Envy, 0}},
                   DeadlySin::Anger,
                   CategoryExtreme::Sin}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndingCheck, VirtueSideIsTestedBeforeSinSide) {
    TestSupport::MetersGame parish;
    auto& limits = parish.game.bonuses->sinLimits;
    // The virtue limit comes first, then the sin limit. With 60 and 40 the starting value
    // satisfies both tests (50 <= 60 and 50 >= 40), so the answer shows which one is made first.
    limits[static_cast<int>(DeadlySin::Lust)] = {DeadlySin::Lust, 60, 40};  // 50 is past both

    DeadlySinCategory* category = nullptr;
    EXPECT_EQ(parish.game.sins->EndGameAvailable(category), Meter(parish, DeadlySin::Lust).endingVirtue);
}

TEST(EndingCheck, FollowsWidenedLimits) {
    TestSupport::MetersGame parish;
    // Raises Pride's upper limit by 10, from 100 to 110: 105 is now harmless and 110 ends the
    // game.
    parish.game.bonuses->AddBonus("SinThreshold(Pride,10)");
    Meter(parish, DeadlySin::Boast).Set(105);
    DeadlySinCategory* category = nullptr;
    EXPECT_EQ(parish.game.sins->EndGameAvailable(category), "");
    Meter(parish, DeadlySin::Boast).Set(110);
    EXPECT_EQ(parish.game.sins->EndGameAvailable(category), Meter(parish, DeadlySin::Boast).endingSin);
}

// ---- Draw balance --------------------------------------------------------

TEST(DrawWeights, AllEqualCountsWeighOne) {
    TestSupport::MetersGame parish;
    // One draw for each category makes the lowest and highest counts equal. A weight scaled by
    // their difference would have nothing to divide by, so this case pins the answer at 1.
    for (int i = 0; i < Vaskor::kDeadlySinCount; ++i) parish.game.sins->OnSinDrawn(CategoryDeed(static_cast<DeadlySin>(i)));
    for (const auto& category : parish.game.sins->categories()) {
        EXPECT_FLOAT_EQ(parish.game.sins->GetDrawWeight(category.get()), 1.0f);
    }
}

// The weight falls in a straight line, 1 - 0.95 * (count - min) / (max - min). With Envy at 4,
// Lust at 2 and the others at 0, that gives 1 - 0.95 * 2 / 4 = 0.525 for Lust and 0.05 for Envy.
// The most dealt category thus keeps a small chance.
TEST(DrawWeights, FallFromOneForTheLeastDealtToPointZeroFiveForTheMost) {
    TestSupport::MetersGame parish;
    Vaskor::DeadlySins& sins = *parish.game.sins;
    for (int i = 0; i < 4; ++i) sins.OnSinDrawn(CategoryDeed(DeadlySin::Envy));
    for (int i = 0; i < 2; ++i) sins.OnSinDrawn(CategoryDeed(DeadlySin::Lust));

    EXPECT_EQ(sins.minOccurences(), 0);
    EXPECT_EQ(sins.maxOccurences(), 4);
    EXPECT_FLOAT_EQ(sins.GetDrawWeight(sins.GetCategoryByType(DeadlySin::Boast)), 1.0f);
    EXPECT_FLOAT_EQ(sins.GetDrawWeight(sins.GetCategoryByType(DeadlySin::Lust)), 0.525f);
    EXPECT_FLOAT_EQ(sins.GetDrawWeight(sins.GetCategoryByType(DeadlySin::Envy)), 0.05f);

    // Has the same name and type as a real meter but is a different object. It weighs nothing, so
    // the match is made on the object itself.
    DeadlySinCategory stranger("Pride", DeadlySin::Boast);
    EXPECT_FLOAT_EQ(sins.GetDrawWeight(&stranger), 0.0f);
}

TEST(DrawWeights, ADeedWithoutACategoryCountsNothing) {
    TestSupport::LogCapture log;
    Vaskor::DeadlySins sins;
    // A deed of no category changes no counter and logs one warning.
    sins.OnSinDrawn(CategoryDeed(DeadlySin::Invalid));
    EXPECT_EQ(sins.maxOccurences(), 0);
    EXPECT_EQ(log.Warnings(), 1u);
}

TEST(DrawWeights, ResetClearsTheCounters) {
    TestSupport::MetersGame parish;
    parish.game.sins->OnSinDrawn(CategoryDeed(DeadlySin::Avarice));
    Meter(parish, DeadlySin::Avarice).Set(77);
    parish.game.sins->Reset();
    // Index 1 is Avarice, the category drawn above.
    EXPECT_EQ(parish.game.sins->occurences()[1], 0);
    EXPECT_EQ(parish.game.sins->maxOccurences(), 0);
    EXPECT_EQ(Meter(parish, DeadlySin::Avarice).value(), 50);
}

// ---- Names ---------------------------------------------------------------

struct NameCase {
    const char* text;
    DeadlySin sin;
    // Names that match nothing are expected to report Virtue together with Invalid, so check the
    // sin before trusting the side.
    CategoryExtreme extreme;
};

class BalanceNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(BalanceNames, ParseExactlyAndCaseSensitively) {
    // Both outputs start with values an unknown name must not keep, which proves that the parser
    // writes them even when nothing matches.
    DeadlySin sin = DeadlySin::Boast;
    CategoryExtreme extreme = CategoryExtreme::Sin;
    Vaskor::DeadlySins::ParseBalanceString(GetParam().text, sin, extreme);
    EXPECT_EQ(sin, GetParam().sin) << GetParam().text;
    EXPECT_EQ(extreme, GetParam().extreme) << GetParam().text;
    // GetDeadlySin knows the sin names only. "Humility" parses above to Boast on the virtue side,
    // but here it gives Invalid.
    const DeadlySin plain = GetParam().extreme == CategoryExtreme::Sin ? GetParam().sin : DeadlySin::Invalid;
    EXPECT_EQ(Vaskor::DeadlySins::GetDeadlySin(GetParam().text), plain);
}

// Several sins answer to two names, such as "Pride" and "Boast" or "Wrath" and "Anger", while each
// virtue has one. "pride" fails on its case alone.
INSTANTIATE_TEST_SUITE_P(
    Table, BalanceNames,
    ::testing::Values(NameCase{"Pride", DeadlySin::Boast, CategoryExtreme::Sin},
                      NameCase{"Boast", DeadlySin::Boast, CategoryExtreme::Sin},
                      NameCase{"Avarice", DeadlySin::Avarice, CategoryExtreme::Sin},
                      NameCase{"Lust", DeadlySin::Lust, CategoryExtreme::Sin},
                      NameCase{"Anger", DeadlySin::Anger, CategoryExtreme::Sin},
                      NameCase{"Wrath", DeadlySin::Anger, CategoryExtreme::Sin},
                      NameCase{"Nonchalance", DeadlySin::Nonchalance, CategoryExtreme::Sin},
                      NameCase{"Sloth", DeadlySin::Nonchalance, CategoryExtreme::Sin},
                      NameCase{"Consumption", DeadlySin::Consumption, CategoryExtreme::Sin},
                      NameCase{"Gluttony", DeadlySin::Consumption, CategoryExtreme::Sin},
                      NameCase{"Envy", DeadlySin::Envy, CategoryExtreme::Sin},
                      NameCase{"Humility", DeadlySin::Boast, CategoryExtreme::Virtue},
                      NameCase{"Generosity", DeadlySin::Avarice, CategoryExtreme::Virtue},
                      NameCase{"Chastity", DeadlySin::Lust, CategoryExtreme::Virtue},
                      NameCase{"Patience", DeadlySin::Anger, CategoryExtreme::Virtue},
                      NameCase{"Diligence", DeadlySin::Nonchalance, CategoryExtreme::Virtue},
                      NameCase{"Abstinence", DeadlySin::Consumption, CategoryExtreme::Virtue},
                      NameCase{"Kindness", DeadlySin::Envy, CategoryExtreme::Virtue},
                      NameCase{"pride", DeadlySin::Invalid, CategoryExtreme::Virtue},
                      NameCase{"Vanity", DeadlySin::Invalid, CategoryExtreme::Virtue},
                      NameCase{"", DeadlySin::Invalid, CategoryExtreme::Virtue}));

TEST(DeadlySins, CategoriesAreFoundByOldId) {
    Vaskor::DeadlySins sins;
    // Listed in DeadlySin order, because the loop index is cast to the enum and also compared with
    // the index lookup.
    const char* oldIds[] = {"Pride", "Avarice", "Lust", "Wrath", "Sloth", "Gluttony", "Envy"};
    for (int i = 0; i < Vaskor::kDeadlySinCount; ++i) {
        DeadlySinCategory* category = sins.GetCategoryByOldId(oldIds[i]);
        // Has to stop on null, since the category is dereferenced below.
        ASSERT_NE(category, nullptr) << oldIds[i];
        EXPECT_EQ(category, sins.GetCategoryByType(static_cast<DeadlySin>(i)));
        EXPECT_EQ(category->id, static_cast<DeadlySin>(i));
        EXPECT_EQ(sins.GetCategoryIndexByOldId(oldIds[i]), i);
    }
    // "Boast" is accepted by ParseBalanceString but is not an old id, so the lookups answer null
    // and -1.
    EXPECT_EQ(sins.GetCategoryByOldId("Boast"), nullptr);
    EXPECT_EQ(sins.GetCategoryIndexByOldId("Boast"), -1);
    EXPECT_EQ(sins.GetCategoryByType(DeadlySin::Invalid), nullptr);
}

// ---- Tables --------------------------------------------------------------

TEST(DeadlySins, ShippedTablesLoadWithoutWarnings) {
    // Fetched before the log capture starts, so only warnings raised while building the game are
    // counted.
    const Vaskor::GameData& data = TestSupport::ShippedData();
    TestSupport::LogCapture log;
    TestSupport::MetersGame parish(data);
    EXPECT_EQ(log.Warnings(), 0u);
    for (const auto& category : parish.game.sins->categories()) {
        EXPECT_FALSE(category->deadlySin.empty()) << category->originalSinName();
        EXPECT_FALSE(category->heavenlyVirtue.empty()) << category->originalSinName();
        EXPECT_FALSE(category->endingSin.empty()) << category->originalSinName();
        EXPECT_FALSE(category->endingVirtue.empty()) << category->originalSinName();
        // Equal texts would make the two endings of a meter impossible to tell apart.
        EXPECT_NE(category->endingSin, category->endingVirtue);
        // GetTavernEvent gives no text unless there are exactly six columns, one for each band
        // outside the silent middle.
        ASSERT_EQ(category->tavernEvents.size(), 6u) << category->originalSinName();
        for (const std::string& text : category->tavernEvents) EXPECT_FALSE(text.empty());
        // The display names parse back to their own category and side.
        DeadlySin sin = DeadlySin::Invalid;
        CategoryExtreme extreme = CategoryExtreme::Sin;
        Vaskor::DeadlySins::ParseBalanceString(category->deadlySin, sin, extreme);
        EXPECT_EQ(sin, category->id);
        EXPECT_EQ(extreme, CategoryExtreme::Sin);
        // Both outputs still hold the sin-side result here, so the side must actually be rewritten
        // to Virtue.
        Vaskor::DeadlySins::ParseBalanceString(category->heavenlyVirtue, sin, extreme);
        EXPECT_EQ(sin, category->id);
        EXPECT_EQ(extreme, CategoryExtreme::Virtue);
    }
}

TEST(DeadlySins, UnknownCategoryRowsAreSkippedWithAWarning) {
    TestSupport::LogCapture log;
    Vaskor::GameData data;
    data.sinCategoryData =
        "CategoryID,BALANCE,Sin,Virtue,ForgiveEnding,PunishEnding,SynonymLine,ForgiveExtreme,PunishExtreme\n"
        "Vanity,V,V,H,a,b,c,d,e\n"
        "Lust,Flesh,Lust,Chastity,Hot,Cold,s,f,p\n";
    // Rows are matched by old id, so "Boast" is refused although it is a valid balance name, and
    // "Envy" loads.
    data.tavernEvents = "Category,-15,-7,-3,3,7,15\nBoast,a,b,c,d,e,f\nEnvy,a,b,c,d,e,f\n";
    TestSupport::MetersGame parish(data);
    EXPECT_TRUE(log.Contains("[Unknown sin category: Vanity"));
    EXPECT_TRUE(log.Contains("Unknown sin category: Boast"));
    // The ForgiveEnding column feeds the sin ending and PunishEnding the virtue ending. The Lust
    // row loads even though the row before it was skipped.
    EXPECT_EQ(Meter(parish, DeadlySin::Lust).endingSin, "Hot");
    EXPECT_EQ(Meter(parish, DeadlySin::Lust).endingVirtue, "Cold");
    EXPECT_EQ(Meter(parish, DeadlySin::Envy).tavernEvents.size(), 6u);
}

TEST(DeadlySins, MalformedTableWarnsAndLoadsNothing) {
    TestSupport::LogCapture log;
    Vaskor::GameData data;
    // The row has one cell for two headings, and the category it names keeps its empty fields.
    data.sinCategoryData = "CategoryID,BALANCE\nPride\n";
    TestSupport::MetersGame parish(data);
    EXPECT_TRUE(log.Contains("Bad CSV format."));
    EXPECT_EQ(Meter(parish, DeadlySin::Boast).balanceName, "");
}

// ---- Save ----------------------------------------------------------------

TEST(DeadlySinsSave, RoundTripKeepsMetersCountersAndLetterMode) {
    TestSupport::MetersGame parish;
    // Gives -5, 5, 15 and so on up to 55: all different, so a swapped meter would show, and one
    // below zero.
    for (int i = 0; i < Vaskor::kDeadlySinCount; ++i) Meter(parish, static_cast<DeadlySin>(i)).Set(10 * i - 5);
    parish.game.sins->OnSinDrawn(CategoryDeed(DeadlySin::Anger));
    parish.game.sins->OnSinDrawn(CategoryDeed(DeadlySin::Anger));
    // The letter mode lives in the presentation, yet it is saved and restored along with the sins.
    parish.presentation->letterMode = true;
    const Engine::Json saved = parish.game.sins->ToJSON();
    // Compared as exact text, so renaming or reordering a key fails here. The 2 stands at index 3,
    // Anger.
    EXPECT_EQ(saved.ToText(),
              "{\"categories\":[{\"value\":-5},{\"value\":5},{\"value\":15},{\"value\":25},{\"value\":35},"
              "{\"value\":45},{\"value\":55}],\"occurences\":[0,0,0,2,0,0,0],\"letterViewMode\":true}");

    TestSupport::MetersGame other;
    int changed = 0;
    int loaded = 0;
    DeadlySinCategory& anger = Meter(other, DeadlySin::Anger);
    auto onChanged = anger.onValueChanged.Subscribe([&](DeadlySinCategory*) { ++changed; });
    auto onLoaded = anger.onValueLoaded.Subscribe([&] { ++loaded; });
    // Loading resets each meter first and then reads its value. The read raises only the loaded
    // event, so a listener that needs the saved value has to use that one.
    other.game.sins->FromJSON(saved);

    EXPECT_EQ(other.game.sins->ToJSON(), saved);
    // The highest count is not in the saved text, so it has to be worked out again from the loaded
    // counters.
    EXPECT_EQ(other.game.sins->maxOccurences(), 2);
    EXPECT_EQ(changed, 1);  // the reset only
    EXPECT_EQ(loaded, 2);   // the reset and the load
    EXPECT_TRUE(other.presentation->letterMode);
}

TEST(DeadlySinsSave, WrongCategoryCountStartsEveryMeterAtFifty) {
    TestSupport::MetersGame parish;
    parish.game.sins->OnSinDrawn(CategoryDeed(DeadlySin::Boast));
    Meter(parish, DeadlySin::Boast).Set(90);
    Engine::Json saved = parish.game.sins->ToJSON();
    // Leaves six entries for seven meters. The values are then all dropped, even those that could
    // be matched, but the draw counters are still loaded.
    saved.At("categories").RemoveAt(6);

    parish.game.sins->FromJSON(saved);
    EXPECT_EQ(Meter(parish, DeadlySin::Boast).value(), 50);
    EXPECT_EQ(parish.game.sins->occurences()[0], 1);
}

TEST(DeadlySinsSave, CategoryWithoutValueReadsFifty) {
    TestSupport::MetersGame parish;
    const auto parsed = Engine::Json::ParseText(
        "{\"categories\":[{},{\"value\":3},{},{},{},{},{}],\"occurences\":[1,2]}");
    ASSERT_TRUE(parsed);
    parish.game.sins->FromJSON(*parsed.value);
    EXPECT_EQ(Meter(parish, DeadlySin::Boast).value(), 50);
    EXPECT_EQ(Meter(parish, DeadlySin::Avarice).value(), 3);
    // The saved list holds only two counters. The missing ones read as 0, which is why the lowest
    // count below is 0.
    EXPECT_EQ(parish.game.sins->occurences()[1], 2);
    EXPECT_EQ(parish.game.sins->minOccurences(), 0);
    EXPECT_EQ(parish.game.sins->maxOccurences(), 2);
    DeadlySinCategory* category = nullptr;
    // The meter at 3 is still above the virtue limit of 0, so no ending is due after loading.
    EXPECT_EQ(parish.game.sins->EndGameAvailable(category), "");
}

TEST(DeadlySinsSave, UnreadableValueWarnsAndReadsFifty) {
    TestSupport::LogCapture log;
    DeadlySinCategory meter("Pride", DeadlySin::Boast);
    // Valid JSON, but with text where a number belongs, so the fallback to 50 is the meter's own
    // and not a parse failure.
    const auto parsed = Engine::Json::ParseText("{\"value\":\"lots\"}");
    meter.FromJSON(*parsed.value);
    EXPECT_EQ(meter.value(), 50);
    EXPECT_TRUE(log.Contains("[DeadlySinCategory] Bad saved value"));
}

}  // namespace
