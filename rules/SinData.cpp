/*
 * Turns table rows into SinData, for deck and challenge tables through FromCSV and for story
 * characters through CustomSinLoader. Both fill the texts first, then the category, then the
 * constraints, and end with LoadModifiers, which needs the category. Constraints from different
 * columns add up and must all pass, whereas the alternatives inside one profession cell are folded
 * into a single constraint. A missing column throws out of the loader, while a bad category or
 * gender gives no row.
 */
#include "rules/SinData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "foundation/CSVData.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/SinConstraints.h"
#include "rules/SplitText.h"

namespace Vaskor {
namespace {

// The cell as text; a table without the column cannot be read at all.
std::string Cell(const Imbrel::CSVData& row, std::string_view column) {
    if (!row.ContainsKey(column)) throw Imbrel::CSVMissingColumn(column);
    return row.Item(column);
}

std::string RowName(const SinData& data) { return "sin row " + Engine::FormatInt(data.id); }

// The category of the "Category" cell; false, with a warning, when it names none.
bool ReadCategory(const Imbrel::CSVData& row, SinData& data) {
    const std::string category = Cell(row, "Category");
    data.deadlySin = DeadlySins::GetDeadlySin(category);
    if (data.deadlySin != DeadlySin::Invalid) return true;
    Engine::Log::Warning("[SinData] Invalid category \"" + category + "\" in " + RowName(data) + "; row skipped.");
    return false;
}

void ReadSeason(const Imbrel::CSVData& row, SinData& data) {
    data.seasonRequirement = GameTime::GetSeasonFromString(Cell(row, "Season Requirement"));
    // Any adds no constraint, so such a row suits every season and needs no clock to pass.
    if (data.seasonRequirement != GameTime::Season::Any) {
        data.constraints.push_back(std::make_shared<SeasonSinConstraint>(data.seasonRequirement));
    }
}

int ValueOr0(const std::map<std::string, int>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

GameEventInterrupt BurnOnStake() {
    GameEventInterrupt gei;
    gei.type = ScriptNodes::GameEventNode::Type::BurnOnStake;
    gei.id = "burn_on_stake";
    return gei;
}

}  // namespace

std::optional<SinData> SinData::FromCSV(const Imbrel::CSVData& row, const DeadlySins* sins) {
    SinData data;
    // The id is read before the other cells because the warnings name the row by it; -1 stands in
    // when the table has no ID column.
    data.id = row.ContainsKey("ID") ? row.IntValue("ID") : -1;
    data.text = Cell(row, "Sin");
    data.whisper = Cell(row, "Whisper");
    data.group = Cell(row, "Group");
    data.forgiveMessage = Cell(row, "Forgive");
    data.punishMessage = Cell(row, "Punish");
    if (!ReadCategory(row, data)) return std::nullopt;
    try {
        data.genderRequirement = GenderFromString(Cell(row, "Gender Requirement"));
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning(std::string("[SinData] ") + error.what() + " in " + RowName(data) + "; row skipped.");
        return std::nullopt;
    }
    data.LoadProfessionConstraints(Cell(row, "Profession Requirement"));
    ReadSeason(row, data);
    data.LoadModifiers(row, sins);
    return data;
}

bool SinData::CheckConstraints(const IPerson& person) const {
    return std::all_of(constraints.begin(), constraints.end(),
                       [&](const auto& constraint) { return constraint->Check(person); });
}

// Collects the readable alternatives and adds at most one constraint for the whole cell. An empty
// cell adds none, so every profession passes.
void SinData::LoadProfessionConstraints(const std::string& text) {
    std::vector<std::shared_ptr<const ISinConstraint>> made;
    for (const std::string& alternative : SplitText(text, ",")) {
        const std::size_t open = alternative.find('{');
        const std::size_t close = alternative.find('}');
        if (open == std::string::npos && close == std::string::npos) {
            // SplitText drops empty pieces, so front() has a character to read. "!Miller" is
            // stored as "Miller" with negated set.
            const bool negated = alternative.front() == '!';
            made.push_back(std::make_shared<ProfessionSinConstraint>(alternative.substr(negated ? 1 : 0), negated));
            continue;
        }
        // One brace only, or "}" before "{", cannot be read.
        if (open == std::string::npos || close == std::string::npos || close < open) {
            Engine::Log::Warning("[SinData] Unparsed profession constraint line: " + alternative);
            continue;
        }
        // For "{Deck:Farm}" the braces are at 0 and 10, so this takes the 9 characters
        // "Deck:Farm"; erasing the 5 of "Deck:" leaves the deck name "Farm".
        std::string braced = alternative.substr(open + 1, close - open - 1);
        if (const std::size_t deck = braced.find("Deck:"); deck != std::string::npos) {
            made.push_back(std::make_shared<DeckSinConstraint>(braced.erase(deck, 5)));
        } else if (braced.find("Wealth") != std::string::npos) {
            made.push_back(std::make_shared<WealthSinConstraint>(braced));
        } else {
            Engine::Log::Warning("[SinData] Unparsed profession constraint line: " + alternative);
        }
    }
    // A lone alternative needs no wrapper. Several must go into one OR, because CheckConstraints
    // wants every entry of constraints to pass: "Baker,Miller" pushed as two entries would suit
    // nobody.
    if (made.size() == 1) {
        constraints.push_back(made.front());
    } else if (made.size() > 1) {
        constraints.push_back(std::make_shared<ORSinConstraint>(std::move(made)));
    }
}

// Appends to modifiers and the interrupt lists without clearing them, so it must run once on a
// fresh SinData whose deadlySin is already set.
void SinData::LoadModifiers(const Imbrel::CSVData& row, const DeadlySins* sins) {
    const std::map<std::string, int> forgive = Explode(Cell(row, "Forgive Sin Modifiers"));
    const std::map<std::string, int> punish = Explode(Cell(row, "Punish Sin Modifiers"));
    if (sins) {
        for (const auto& category : sins->categories()) {
            const std::string& name = category->originalSinName();
            // Categories that neither cell names still get an entry with zeros, so that a
            // category's number can serve as its index in modifiers.
            modifiers.push_back({category.get(), ValueOr0(forgive, name), ValueOr0(punish, name)});
        }
    }
    if (forgive.contains("Gold")) forgiveGoldMod = forgive.at("Gold");
    if (punish.contains("Gold")) punishGoldMod = punish.at("Gold");
    // Only the presence of the name counts here, not its number.
    if (forgive.contains("Stake")) forgiveInterrupts.push_back(BurnOnStake());
    if (punish.contains("Stake")) punishInterrupts.push_back(BurnOnStake());
    const int own = static_cast<int>(deadlySin);
    // Indexing by the category number relies on the loop above having filled modifiers in category
    // order, hence the test for sins. A row of category Pride with "Pride(-3)" in its forgive cell
    // becomes a Virtue; zero or a positive delta leaves it a Sin.
    if (sins && IsCategoryIndex(own)) {
        extreme = modifiers[own].onForgive < 0 ? CategoryExtreme::Virtue : CategoryExtreme::Sin;
    }
}

// Works line by line, so one unreadable line costs only itself. The caller looks names up later,
// which is why unknown names are kept here without a warning.
std::map<std::string, int> SinData::Explode(const std::string& cell) {
    std::map<std::string, int> values;
    for (const std::string& line : SplitText(cell, "\n")) {
        // "Pride(-3)" splits into "Pride" and "-3" and is stored as -3; a bare "Stake" gives one
        // piece and takes the second branch. Two pieces whose second is not a number fall through
        // to the warning.
        const std::vector<std::string> pieces = SplitText(line, "()");
        if (pieces.size() == 2) {
            if (const auto number = Engine::ParseInt32(pieces[1])) {
                values[pieces[0]] = *number;
                continue;
            }
        } else if (!pieces.empty() && pieces[0] == "Stake") {
            values["Stake"] = 1;
            continue;
        }
        Engine::Log::Warning("[SinData] Unexpected line: " + line);
    }
    return values;
}

// The match is exact, including case. FromCSV catches the exception and skips the row.
IPerson::Gender SinData::GenderFromString(const std::string& text) {
    if (text == "Male") return IPerson::Gender::Male;
    if (text == "Female") return IPerson::Gender::Female;
    if (text == "Neutral") return IPerson::Gender::Neutral;
    throw std::runtime_error("Unexpected type of gender: " + text);
}

}  // namespace Vaskor

// Here deck carries the unlocking deck rather than the owner; StoryPerson::Initialize uses it as a
// key and then overwrites it. The group stays empty and the gender Neutral.
std::optional<Vaskor::SinData> CustomSinLoader::Load(const Imbrel::CSVData& row, const Vaskor::DeadlySins* sins) {
    using namespace Vaskor;
    SinData data;
    data.id = row.ContainsKey("ID") ? row.IntValue("ID") : -1;
    data.deck = Cell(row, "Deck Requirement");
    data.text = Cell(row, "Sin");
    data.whisper = Cell(row, "Whisper");
    data.forgiveMessage = Cell(row, "Forgive");
    data.punishMessage = Cell(row, "Punish");
    if (!ReadCategory(row, data)) return std::nullopt;
    ReadSeason(row, data);
    data.LoadModifiers(row, sins);
    return data;
}
