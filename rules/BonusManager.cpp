/*
 * Keeps the limits, counters and family values that bonus texts adjust, along with a difficulty
 * and an insight level, and moves them all to and from JSON. AddBonus splits a text into name and
 * arguments and passes them to an adder, which checks the arguments before it changes a value. The
 * difficulty and insight changes, Reset and FromJSON invoke onBonusesChanged once the new values
 * are in place. Default upkeeps are read from the game's family at the time of the call, so the
 * family has to exist by then for its costs to count.
 */
#include "rules/BonusManager.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/DeadlySins.h"
#include "rules/SplitText.h"

namespace Vaskor {
namespace {

// The category is stored as its number, so reordering DeadlySin would change the meaning of
// existing saves.
Engine::Json LimitsRecord(const BonusManager::DeadlySinLimits& limits) {
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("sin", static_cast<int>(limits.sin));
    record.Set("minValue", limits.minValue);
    record.Set("maxValue", limits.maxValue);
    return record;
}

}  // namespace

// The family tables are filled in the body because DefaultUpkeep reads game_, which must be set by
// then.
BonusManager::BonusManager(Game* game) : sinLimits(DefaultLimits()), game_(game) { ResetFamilyDefaults(); }

// Relies on the categories being numbered from 0 without gaps up to kDeadlySinCount.
std::vector<BonusManager::DeadlySinLimits> BonusManager::DefaultLimits() {
    std::vector<DeadlySinLimits> limits;
    for (int i = 0; i < kDeadlySinCount; ++i) limits.push_back({static_cast<DeadlySin>(i), 0, 100});
    return limits;
}

// Gives 0 when there is no game, no family or no such member.
int BonusManager::DefaultUpkeep(Family::MemberID id) const {
    const Family* family = game_ ? game_->family.get() : nullptr;
    const FamilyMember* member = family ? family->GetMember(id) : nullptr;
    return member ? member->cost : 0;
}

// Gives every id below kMemberCount an entry in both maps. ToJSON reads them with at(), which
// throws on a missing key.
void BonusManager::ResetFamilyDefaults() {
    familyUpkeeps.clear();
    familyTolerances.clear();
    for (int i = 0; i < Family::kMemberCount; ++i) {
        const auto id = static_cast<Family::MemberID>(i);
        familyUpkeeps[id] = DefaultUpkeep(id);
        familyTolerances[id] = kDefaultTolerance;
    }
}

void BonusManager::SetDifficulty(Difficulty difficulty) {
    difficulty_ = difficulty;
    onBonusesChanged.Invoke(Change::Difficulty);
}

// The match is exact, case included: "hard" is unknown and gives Easy with a warning.
BonusManager::Difficulty BonusManager::GetDifficultyByString(std::string_view name) {
    if (name == "Easy") return Difficulty::Easy;
    if (name == "Medium") return Difficulty::Medium;
    if (name == "Hard") return Difficulty::Hard;
    if (name == "VeryHard") return Difficulty::VeryHard;
    Engine::Log::Warning("[BonusManager] Incorrect difficulty string: " + std::string(name));
    return Difficulty::Easy;
}

// The enum value is the index, so difficulties needs its factors in the order of the Difficulty
// values.
float BonusManager::GetDifficultyFactor() const { return difficulties[static_cast<std::size_t>(difficulty_)]; }

void BonusManager::SetInsightLevel(Insight level) {
    insight_ = level;
    onBonusesChanged.Invoke(Change::Insight);
}

void BonusManager::AdvanceInsightLevel() {
    // Values is the last level and stays put, but listeners are invoked even then.
    if (insight_ != Insight::Values) insight_ = static_cast<Insight>(static_cast<int>(insight_) + 1);
    onBonusesChanged.Invoke(Change::Insight);
}

int BonusManager::GetDeadlySinLimit(DeadlySin category, CategoryExtreme extreme) const {
    for (const DeadlySinLimits& limits : sinLimits) {
        // The first record of a category decides. Virtue reads the lower limit, any other extreme
        // the upper one.
        if (limits.sin == category) return extreme == CategoryExtreme::Virtue ? limits.minValue : limits.maxValue;
    }
    Engine::Log::Warning(std::string("[BonusManager] Cannot find limit for ") + DeadlySinName(category) + " and " +
                         CategoryExtremeName(extreme));
    return 0;
}

void BonusManager::AddBonus(std::string_view bonus) {
    // A usable bonus has to come out as two pieces: "DebtDay(2)" as "DebtDay" and "2". A lone
    // "None" means no bonus and passes without a warning.
    const std::vector<std::string> pieces = SplitText(bonus, "()");
    if (pieces.size() == 1 && pieces[0] == "None") return;
    if (pieces.size() != 2) {
        Engine::Log::Warning("[BonusManager] AddBonus failed. Unknown string: " + std::string(bonus));
        return;
    }
    const std::string& name = pieces[0];
    const std::string& args = pieces[1];
    if (name == "SinThreshold") {
        AddSinThreshold(args);
    } else if (name == "DebtDay") {
        AddToCounter(name, args, debtDays);
    } else if (name == "AssassinLimit") {
        AddToCounter(name, args, killerCategoryLimits);
    } else if (name == "Insubordination") {
        AddToCounter(name, args, insubordinationLimit);
    } else if (name == "HeartsCelebrationCost") {
        AddToCounter(name, args, heartsCelebrationCost);
    } else if (name == "FamilyTolerance") {
        AddFamilyBonus(name, args, familyTolerances);
    } else if (name == "FamilyUpkeep") {
        AddFamilyBonus(name, args, familyUpkeeps);
    } else {
        Engine::Log::Warning("[BonusManager] AddBonus failed. Unknown string: " + std::string(bonus));
    }
}

// A number that is not a decimal integer is a content error: the bonus is
// refused with the same warning as a wrong argument list.
void BonusManager::AddToCounter(std::string_view name, const std::string& args, int& target) {
    const auto amount = Engine::ParseInt32(args);
    if (!amount) {
        Engine::Log::Warning("[BonusManager] " + std::string(name) + " bonus has bad params: " + args);
        return;
    }
    // Amounts accumulate and may be negative: a counter at 3 given "-1" becomes 2.
    target += *amount;
}

void BonusManager::AddSinThreshold(const std::string& args) {
    const std::vector<std::string> parts = SplitText(args, ",");
    // Starting from Invalid sends a wrong number of parts into the same refusal as a bad category.
    DeadlySin sin = DeadlySin::Invalid;
    CategoryExtreme extreme = CategoryExtreme::Sin;
    if (parts.size() == 2) DeadlySins::ParseBalanceString(parts[0], sin, extreme);
    const auto amount = parts.size() == 2 ? Engine::ParseInt32(parts[1]) : std::nullopt;
    if (sin == DeadlySin::Invalid || !amount) {
        Engine::Log::Warning("[BonusManager] SinThreshold bonus has bad params: " + args);
        return;
    }
    for (DeadlySinLimits& limits : sinLimits) {
        if (limits.sin != sin) continue;
        // A positive amount widens the range at either end. From 0 and 100, an amount of 10 gives
        // a maximum of 110 for Sin, or a minimum of -10 for Virtue.
        if (extreme == CategoryExtreme::Sin) {
            limits.maxValue += *amount;
        } else {
            limits.minValue -= *amount;
        }
        // Stops at the first record of the category, the same one GetDeadlySinLimit reads.
        return;
    }
    Engine::Log::Warning(std::string("[BonusManager] Cannot find limit for ") + DeadlySinName(sin) + " and " +
                         CategoryExtremeName(extreme));
}

void BonusManager::AddFamilyBonus(std::string_view name, const std::string& args,
                                  std::map<Family::MemberID, int>& target) {
    const std::vector<std::string> parts = SplitText(args, ",");
    const auto amount = parts.size() == 2 ? Engine::ParseInt32(parts[1]) : std::nullopt;
    if (!amount) {
        Engine::Log::Warning("[BonusManager] " + std::string(name) + " bonus has bad params: " + args);
        return;
    }
    // Without a game or a family no name can match, and the bonus ends in the warning at the
    // bottom.
    const Family* family = game_ ? game_->family.get() : nullptr;
    if (family) {
        const auto& members = family->members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].id != parts[0]) continue;
            // A member's position in the family list serves as its MemberID, so the list must keep
            // the order of that enum.
            target[static_cast<Family::MemberID>(i)] += *amount;
            return;
        }
    }
    Engine::Log::Warning("[BonusManager] " + std::string(name) + " cannot find member: " + parts[0]);
}

void BonusManager::Reset() {
    insight_ = Insight::None;
    onBonusesChanged.Invoke(Change::All);
}

Engine::Json BonusManager::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("difficulty", static_cast<int>(difficulty_));
    node.Set("insightLevel", static_cast<int>(insight_));
    // Set returns the array now held by node, so the records are added in place.
    Engine::Json& limits = node.Set("sinLimits", Engine::Json::MakeArray());
    // Each limit is stored as a string of JSON text, not as a nested object, because ReadLimits
    // parses the text of every entry.
    for (const DeadlySinLimits& record : sinLimits) limits.Add(LimitsRecord(record).ToText());
    node.Set("debtDays", debtDays);
    node.Set("killerCategoryLimits", killerCategoryLimits);
    node.Set("insubordinationLimit", insubordinationLimit);
    node.Set("heartsCelebrationCost", heartsCelebrationCost);
    Engine::Json& family = node.Set("family", Engine::Json::MakeArray());
    for (int i = 0; i < Family::kMemberCount; ++i) {
        const auto id = static_cast<Family::MemberID>(i);
        Engine::Json member = Engine::Json::MakeObject();
        member.Set("id", i);
        member.Set("upkeep", familyUpkeeps.at(id));
        member.Set("tolerance", familyTolerances.at(id));
        family.Add(std::move(member));
    }
    return node;
}

// Assigns the fields directly instead of through the setters, which would invoke onBonusesChanged
// while other values were still the old ones. Listeners are invoked once, after everything is
// read.
void BonusManager::FromJSON(const Engine::Json& node) {
    const int insight = node["insightLevel"].AsInt();
    if (insight >= static_cast<int>(Insight::None) && insight <= static_cast<int>(Insight::Values)) {
        insight_ = static_cast<Insight>(insight);
    } else {
        Engine::Log::Warning("[BonusManager] Invalid saved insight level: " + node["insightLevel"].Text() +
                             ". Using None.");
        insight_ = Insight::None;
    }
    const int difficulty = node["difficulty"].AsInt();
    // Bounded by the size of difficulties, so GetDifficultyFactor can index the table with
    // whatever was loaded.
    if (difficulty >= 0 && difficulty < static_cast<int>(difficulties.size())) {
        difficulty_ = static_cast<Difficulty>(difficulty);
    } else {
        Engine::Log::Warning("[BonusManager] Invalid saved difficulty: " + node["difficulty"].Text() +
                             ". Using Easy.");
        difficulty_ = Difficulty::Easy;
    }
    ReadLimits(node["sinLimits"]);
    debtDays = node["debtDays"].AsInt();
    killerCategoryLimits = node["killerCategoryLimits"].AsInt();
    insubordinationLimit = node["insubordinationLimit"].AsInt();
    heartsCelebrationCost = node["heartsCelebrationCost"].AsInt();
    ReadFamily(node["family"]);
    onBonusesChanged.Invoke(Change::All);
}

// The saved records in their order; a category the save has no usable
// record for, and a limit a record lacks, keep the defaults 0 and 100, so
// no meter can end the priesthood at once for want of a limit.
void BonusManager::ReadLimits(const Engine::Json& list) {
    sinLimits.clear();
    // Marks the categories that got a record, so the last loop adds defaults for the others only.
    std::array<bool, kDeadlySinCount> present{};
    for (const Engine::Json& entry : list.Elements()) {
        const auto parsed = Engine::Json::ParseText(entry.Text());
        if (!parsed || !parsed.value->IsObject()) {
            Engine::Log::Warning("[BonusManager] Bad saved limit record: " + entry.Text());
            continue;
        }
        const Engine::Json& record = *parsed.value;
        const int sin = record["sin"].AsInt();
        // Must come before the cast and before present[sin], which an unchecked number could index
        // out of bounds.
        if (!IsCategoryIndex(sin)) {
            Engine::Log::Warning("[BonusManager] Saved limit record for an unknown category: " + entry.Text());
            continue;
        }
        DeadlySinLimits limits{static_cast<DeadlySin>(sin)};
        if (record.Has("minValue")) limits.minValue = record["minValue"].AsInt();
        if (record.Has("maxValue")) limits.maxValue = record["maxValue"].AsInt();
        // Two records for one category are both kept, but lookups and bonuses stop at the first.
        sinLimits.push_back(limits);
        present[sin] = true;
    }
    for (const DeadlySinLimits& defaults : DefaultLimits()) {
        // Defaults go to the end: if only category 2 was saved, the order becomes 2, 0, 1 and so
        // on. That is harmless because limits are found by sin, not by position.
        if (!present[static_cast<int>(defaults.sin)]) sinLimits.push_back(defaults);
    }
}

// Starts from the defaults, so a member id the save lacks (or a key an
// entry lacks) keeps its table upkeep and the default tolerance.
void BonusManager::ReadFamily(const Engine::Json& list) {
    ResetFamilyDefaults();
    for (const Engine::Json& entry : list.Elements()) {
        const int index = entry["id"].AsInt();
        // Keeps stray ids out of the maps, where operator[] would add an entry for them.
        if (index < 0 || index >= Family::kMemberCount) {
            Engine::Log::Warning("[BonusManager] Saved family entry for an unknown member: " + entry["id"].Text());
            continue;
        }
        const auto id = static_cast<Family::MemberID>(index);
        // With two entries for one id the later one wins, unlike the limits, where the first does.
        if (entry.Has("upkeep")) familyUpkeeps[id] = entry["upkeep"].AsInt();
        if (entry.Has("tolerance")) familyTolerances[id] = entry["tolerance"].AsInt();
    }
}

}  // namespace Vaskor
