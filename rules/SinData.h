#pragma once
// The content row of one sin (a confessed deed): its texts, its category,
// the requirements on the confessing person and what forgiving and punishing
// it does to the seven category meters and the purse.
//
// Rows are made once from the content tables and then shared, unchanged, by
// the decks, the dealers and the cards (SinDataPtr).
//
// Table grammar:
// - A modifier cell holds lines Name(N) (N a decimal integer) or the bare
//   word Stake. Category old ids ("Pride", "Avarice", ...) give that meter's
//   delta, "Gold" the gold; other names are ignored. A later line replaces
//   an earlier one of the same name.
// - A profession requirement is a comma-separated list of alternatives, of
//   which the person must meet one: a profession ("Baker"), a negated one
//   ("!Miller"), a deck ({Deck:Farm}: a profession the deck's demographics
//   list) or a wealth bound ({Wealth > 2}, {Wealth < 1}).
//
// FromCSV never throws for a bad cell: a row whose category or gender cannot
// be read is skipped (no row, with a warning), and unreadable modifier or
// constraint texts warn and add nothing. Only a table that lacks one of the
// sin columns throws (Imbrel::CSVMissingColumn), which fails the table.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEventInterrupt.h"
#include "core/GameTime.h"
#include "rules/DeadlySin.h"
#include "rules/IPerson.h"

class DeadlySinCategory;

namespace Imbrel {
class CSVData;
}

namespace Vaskor {

class DeadlySins;
class ISinConstraint;

struct SinData {
    // The effect of the row on one category meter.
    struct Modifier {
        DeadlySinCategory* category = nullptr;
        int onForgive = 0;
        int onPunish = 0;
    };

    int id = -1;
    std::string deck;
    std::string text;
    std::string whisper;
    std::string group;
    std::string forgiveMessage;
    std::string punishMessage;
    DeadlySin deadlySin = DeadlySin::Invalid;
    CategoryExtreme extreme = CategoryExtreme::Sin;
    IPerson::Gender genderRequirement = IPerson::Gender::Neutral;
    std::vector<std::shared_ptr<const ISinConstraint>> constraints;
    GameTime::Season seasonRequirement = GameTime::Season::Any;
    std::vector<Modifier> modifiers;  // one per category, in category order
    int forgiveGoldMod = 0;
    int punishGoldMod = 0;
    std::vector<GameEventInterrupt> punishInterrupts;
    std::vector<GameEventInterrupt> forgiveInterrupts;

    // One row of a deck's or a challenge's sin table; the caller sets `deck`.
    // Without `sins` the row gets no modifiers. No row, with a warning, when
    // its category or gender cannot be read.
    static std::optional<SinData> FromCSV(const Imbrel::CSVData& row, const DeadlySins* sins);

    // Whether the person passes every constraint.
    bool CheckConstraints(const IPerson& person) const;
    // Adds the constraint of a profession requirement cell.
    void LoadProfessionConstraints(const std::string& text);
    // Reads both modifier cells: meter deltas, gold, the stake, and the extreme.
    void LoadModifiers(const Imbrel::CSVData& row, const DeadlySins* sins);

    // A modifier cell as name -> number ("Stake" -> 1); bad lines warn.
    static std::map<std::string, int> Explode(const std::string& cell);
    // "Male", "Female" or "Neutral"; anything else throws std::runtime_error
    // "Unexpected type of gender: " + text.
    static IPerson::Gender GenderFromString(const std::string& text);
};

using SinDataPtr = std::shared_ptr<const SinData>;

}  // namespace Vaskor

// Reads a row of a story character's own sin table: no group, gender or
// profession columns; "Deck Requirement" goes into `deck`. No row, with a
// warning, when its category cannot be read.
class CustomSinLoader {
public:
    static std::optional<Vaskor::SinData> Load(const Imbrel::CSVData& row, const Vaskor::DeadlySins* sins);
};
