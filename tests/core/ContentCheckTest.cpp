// The content check: every table the rules read at start-up is present,
// well formed and refers only to things that exist. Each failure names the
// file (as a resource path under the content root) and the line on which
// the row at fault begins.
//
// The game's own loaders read the tables while a LogCapture listens, so any
// warning they give for the shipped content fails the check with its text.
// Rows are also fed to the loaders one at a time, so that a warning can be
// pinned to its line. On top of that come the cross-references no loader
// sees: ending ids, the professions and decks that deeds name, deeds that no
// villager could ever be dealt, and villagers left without a deed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "core/Settlement.h"
#include "engine/Resources.h"
#include "foundation/CSVReader.h"
#include "foundation/CSVTokenizer.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"
#include "rules/NameManager.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/SinConstraints.h"
#include "rules/SinData.h"
#include "rules/WealthRanges.h"
#include "support/LogCapture.h"

namespace {

using namespace Vaskor;
using Gender = IPerson::Gender;
using Season = GameTime::Season;

// In the order the table must have: row 0 is compared with the first id, row 1 with the second,
// and so on.
constexpr std::array<const char*, 6> kFamilyIds{"Self", "Spouse", "Daughter", "Infant", "MotherInLaw", "SonInLaw"};
// Endings the code raises by name: debt, resignation, the travelling circus.
constexpr std::array<const char*, 3> kCodeEndings{"Poverty", "Suicide", "The Travelling Circus"};
// Decks the code names: the start, the four parish stages, the tavern's draught.
constexpr std::array<const char*, 6> kCodeDecks{"Tutorial", "Hamlet", "Church", "Town", "City", "Chloroform"};
// The skins a deck's unlock modifiers may ask for. A deck may also ask for none.
constexpr std::array<const char*, 4> kSkins{"House", "Church", "Abbey", "Cathedral"};
// Kept in step with the names below by index: the season at place 2 is Autumn, which is reported
// as "Fall".
constexpr std::array<Season, 4> kSeasons{Season::Spring, Season::Summer, Season::Autumn, Season::Winter};
constexpr std::array<const char*, 4> kSeasonNames{"Spring", "Summer", "Fall", "Winter"};
// The place in the array is the wealth level, from 0 for Beggar to 5 for Royalty. Its size is also
// the upper bound for levels in the wealth table.
constexpr std::array<const char*, 6> kWealthNames{"Beggar", "Poor", "Commoner", "Decent", "Wealthy", "Royalty"};

// Compares the text, not the pointers, and is case sensitive: "church" would not match "Church".
template <std::size_t N>
bool OneOf(const std::string& text, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return text == name; });
}

// Everything found wrong, one line each: "where: what".
class Problems {
public:
    // Problems are gathered rather than asserted one by one, so a single run reports everything
    // wrong with the content.
    void Add(const std::string& where, const std::string& what) { lines_.push_back(where + ": " + what); }
    // Every warning or error logged since the last call, reported at `where`.
    void TakeWarnings(TestSupport::LogCapture& log, const std::string& where) {
        // Plain log entries are skipped. The log is emptied afterwards, so each warning is
        // reported once and under the right place. Callers therefore take the warnings right after
        // each step: left until later, they would be put down to the wrong row.
        for (const auto& entry : log.entries) {
            if (entry.type != Engine::LogType::Log) Add(where, entry.message);
        }
        log.Clear();
    }
    bool empty() const { return lines_.empty(); }
    // One problem per line in the order found, for the message of the test's final check.
    std::string Report() const {
        std::string report;
        for (const std::string& line : lines_) report += line + "\n";
        return report;
    }

private:
    std::vector<std::string> lines_;
};

// One table as shipped: its text, header and rows, and the file line on
// which each row begins (a quoted cell may span several lines).
struct Table {
    std::string file;
    std::string text;
    std::vector<std::string> header;
    std::vector<Imbrel::CSVData> rows;
    std::vector<int> rowLines;

    // Gives "file:line", the form in which problems name their place. The row index counts data
    // rows only, from 0, without the header.
    std::string At(std::size_t row) const { return file + ":" + std::to_string(rowLines[row]); }
    std::string Item(std::size_t row, const char* column) const { return rows[row].Item(column); }
};

// The table at the resource path, or nothing after reporting why it cannot
// be used: missing, empty, a line with the wrong number of cells.
std::optional<Table> ReadTable(const std::string& file, Problems& problems) {
    // Asked before loading, so that a missing file is told apart from an empty one.
    if (!std::filesystem::is_regular_file(Engine::Resources::ContentRoot() / file)) {
        problems.Add(file, "missing");
        return std::nullopt;
    }
    Table table;
    table.file = file;
    // A file that cannot be loaded counts as empty text; it then yields no header and is reported
    // as empty below.
    table.text = Engine::Resources::LoadText(file).value_or(std::string());
    // A bad line only lowers this flag, so the lines after it are still read and reported. The
    // table is given up after the whole pass.
    bool wellFormed = true;
    int nextLine = 1;
    // This first pass is there for the line numbers and the cell counts. The tokenizer hands over
    // the cells of a record but not its line, so the line is counted along here.
    Imbrel::CSVTokenizer::LoadFromString(table.text, [&](int index, const std::vector<std::string>& fields) {
        const int line = nextLine;
        for (const std::string& field : fields)
            nextLine += static_cast<int>(std::count(field.begin(), field.end(), '\n'));
        ++nextLine;
        // The first record is the header. It gets no entry in rowLines, so data row 0 stays at
        // index 0.
        if (index == 0) {
            table.header = fields;
            return;
        }
        table.rowLines.push_back(line);
        if (fields.size() != table.header.size()) {
            problems.Add(file + ":" + std::to_string(line), "Bad CSV format. The line has " +
                                                                std::to_string(fields.size()) + " cells, the header " +
                                                                std::to_string(table.header.size()) + ".");
            wellFormed = false;
        }
    });
    if (table.header.empty()) {
        problems.Add(file, "empty");
        return std::nullopt;
    }
    // Stops before the second pass, so callers can count on every row having as many cells as the
    // header.
    if (!wellFormed) return std::nullopt;
    try {
        // The second pass gives the rows by column name. Looking up a row's line relies on both
        // passes yielding the same records in the same order.
        table.rows = Imbrel::CSVReader(table.text).data();
    } catch (const std::exception& error) {
        problems.Add(file, error.what());
        return std::nullopt;
    }
    return table;
}

// Whether the table has every column, reporting each one it lacks.
bool HasColumns(const Table& table, std::initializer_list<const char*> columns, Problems& problems) {
    // The search goes on after a missing column, so all of them are reported at once. Callers then
    // skip their checks of the rows, which read cells by these names.
    bool all = true;
    for (const char* column : columns) {
        if (std::find(table.header.begin(), table.header.end(), column) == table.header.end()) {
            problems.Add(table.file, std::string("no column \"") + column + "\"");
            all = false;
        }
    }
    return all;
}

// The professions and deck names a deed's requirement cell names.
void CollectNames(const ISinConstraint& constraint, std::vector<std::string>& professions,
                  std::vector<std::string>& decks) {
    // Appends to the lists, so one pair can gather the names from all constraints of a deed. An
    // either-or constraint is searched through its parts, however deeply nested; other kinds of
    // constraint name nothing that needs looking up.
    if (const auto* profession = dynamic_cast<const ProfessionSinConstraint*>(&constraint)) {
        professions.push_back(profession->profession);
    } else if (const auto* deck = dynamic_cast<const DeckSinConstraint*>(&constraint)) {
        decks.push_back(deck->deckID);
    } else if (const auto* any = dynamic_cast<const ORSinConstraint*>(&constraint)) {
        for (const auto& sub : any->subConstraints) CollectNames(*sub, professions, decks);
    }
}

// Whether the deed could be dealt to the villager in some season: its gender
// and every constraint but the season's.
bool Suits(const SinData& deed, const std::shared_ptr<PersonData>& villager) {
    // The constraints check a person, not bare data, so a passing one is made from the villager's
    // data.
    RandomPerson person;
    person.InitializeData(villager);
    // Neutral means that the deed asks for no particular gender.
    if (deed.genderRequirement != Gender::Neutral && deed.genderRequirement != person.GetGender()) return false;
    return std::all_of(deed.constraints.begin(), deed.constraints.end(), [&](const auto& constraint) {
        // The season constraint counts as met here, because checking it would tie the answer to
        // one season. Callers that care about the season ask InSeason as well. A deed without
        // constraints suits anyone of the right gender.
        return dynamic_cast<const SeasonSinConstraint*>(constraint.get()) || constraint->Check(person);
    });
}

// Reads the deed's own season field, so no clock has to be set to ask about a season.
bool InSeason(const SinData& deed, Season season) {
    return deed.seasonRequirement == Season::Any || deed.seasonRequirement == season;
}

// Every "$" of a deed text must start a name placeholder.
bool DeedPlaceholdersValid(std::string_view text) {
    // Only the start of the word is compared, so whatever follows the placeholder's name is
    // accepted. "$maleName1" passes; "$5" fails, and so does a "$" at the very end, where nothing
    // is left to compare.
    for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        if (!rest.starts_with("maleName") && !rest.starts_with("femaleName") && !rest.starts_with("neutralName"))
            return false;
    }
    return true;
}

// Every "$" of a whisper must belong to $gender$, $ppers$ or $ppos$.
bool WhisperPlaceholdersValid(std::string text) {
    // Works on its own copy and removes each whole placeholder, because the closing "$" would
    // otherwise look like a stray one. "$gender$ took $ppos$ hat" becomes " took  hat" and passes,
    // while "$gender took it" keeps its "$" and fails.
    for (const std::string word : {"$gender$", "$ppers$", "$ppos$"}) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word))
            text.erase(at, word.size());
    }
    return text.find('$') == std::string::npos;
}

// The wealth is used as an index, so it must be one of the six levels. The text has no personal
// name: villagers alike in gender, profession and wealth give the same text, which lets a caller
// report them once.
std::string Describe(const PersonData& person) {
    return std::string(person.gender == Gender::Female ? "female " : "male ") + person.profession + " (" +
           kWealthNames[static_cast<std::size_t>(person.wealth)] + ")";
}

// Each test gets its own log, problem list and game, so what one test loads or applies is not
// there for the next. Tests read the raw tables, feed them to the game's loaders, and fail at the
// end with the whole report.
class ContentCheck : public ::testing::Test {
protected:
    // A table that cannot be used has already been reported when nothing comes back, so callers
    // only need to skip it.
    std::optional<Table> Read(const std::string& file) { return ReadTable(file, problems); }

    // The family, as start-up reads it (the bonuses need it).
    void LoadFamily(const std::optional<Table>& table) {
        // The text must be in the game's data before the family is initialized from it. Without a
        // table the loader gets empty text, and whatever it warns about is reported too.
        game.data.family = table ? table->text : std::string();
        game.family = std::make_unique<Family>();
        game.family->Initialize(&game);
        problems.TakeWarnings(log, "Data/Family.csv");
    }

    // Each row names one category by its old id, and each category has a row.
    void CheckOneRowPerCategory(const Table& table, const char* column) {
        // Nothing is loaded into it: the categories exist without any table, so the ids can be
        // judged independently of the tables under test.
        const DeadlySins sins;
        std::map<std::string, int> seen;
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            const std::string id = table.Item(row, column);
            // An unknown id is reported but not recorded as seen. A misspelt id thus gives two
            // problems: the row itself, and the category left without a row.
            if (!sins.GetCategoryByOldId(id)) {
                problems.Add(table.At(row), "unknown category id \"" + id + "\"");
            } else if (const auto [first, fresh] = seen.emplace(id, table.rowLines[row]); !fresh) {
                problems.Add(table.At(row),
                             "category " + id + " again (first at line " + std::to_string(first->second) + ")");
            }
        }
        // The opposite direction: the rows were checked against the categories, now the categories
        // are checked against the rows.
        for (const auto& category : sins.categories()) {
            if (!seen.contains(category->originalSinName()))
                problems.Add(table.file, "no row for category " + category->originalSinName());
        }
    }

    // Declared before the game, so it is built first and destroyed last.
    TestSupport::LogCapture log;
    Problems problems;
    Game game;
};

// Checks the two tables cell by cell first, where the line is known, and then loads them together
// to see what the game makes of them.
TEST_F(ContentCheck, CategoryAndTavernTablesNameEveryCategoryOnce) {
    const auto categories = Read("Data/SinCategories.csv");
    const auto tavern = Read("Data/TavernEvents.csv");
    if (categories && HasColumns(*categories,
                                 {"CategoryID", "BALANCE", "Sin", "Virtue", "ForgiveEnding", "PunishEnding",
                                  "SynonymLine", "ForgiveExtreme", "PunishExtreme"},
                                 problems)) {
        CheckOneRowPerCategory(*categories, "CategoryID");
    }
    if (tavern && HasColumns(*tavern, {"Category", "-15", "-7", "-3", "3", "7", "15"}, problems)) {
        CheckOneRowPerCategory(*tavern, "Category");
    }

    // Loaded even when a table is missing. The loader then works on empty text, and the categories
    // lacking their names or texts are reported below.
    game.data.sinCategoryData = categories ? categories->text : std::string();
    game.data.tavernEvents = tavern ? tavern->text : std::string();
    DeadlySins sins;
    sins.Initialize(&game);
    // One call loads both tables, so its warnings cannot be pinned to either and are reported
    // under both names.
    problems.TakeWarnings(log, "Data/SinCategories.csv and Data/TavernEvents.csv");
    // Looks at the loaded categories, which shows blank cells that the check of rows and columns
    // lets through.
    for (const auto& category : sins.categories()) {
        const std::string& id = category->originalSinName();
        if (category->deadlySin.empty() || category->heavenlyVirtue.empty() || category->balanceName.empty()) {
            problems.Add("Data/SinCategories.csv", "category " + id + " lacks its balance, sin or virtue name");
        }
        if (category->endingSin.empty() || category->endingVirtue.empty()) {
            problems.Add("Data/SinCategories.csv", "category " + id + " lacks an ending");
        }
        const auto& events = category->tavernEvents;
        // The size is tested first, since a list that is too short could still have no empty text
        // in it.
        if (events.size() != 6 ||
            std::any_of(events.begin(), events.end(), [](const auto& text) { return text.empty(); })) {
            problems.Add("Data/TavernEvents.csv", "category " + id + " lacks one of its six tavern texts");
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.Report();
}

// The order counts as well as the members, so each row is compared with the id that belongs at its
// place.
TEST_F(ContentCheck, FamilyTableHasTheSixMembersInOrder) {
    const auto family = Read("Data/Family.csv");
    if (family && HasColumns(*family,
                             {"ID", "DisplayName", "Upkeep", "CriticalEffect", "CriticalString", "DeathEnding",
                              "DeathNoEnding", "JoinDescription", "Gender"},
                             problems)) {
        // Reported here once; the rows are still checked one by one after it.
        if (family->rows.size() != kFamilyIds.size()) {
            problems.Add(family->file,
                         "has " + std::to_string(family->rows.size()) + " members; the family needs exactly six");
        }
        for (std::size_t row = 0; row < family->rows.size(); ++row) {
            const std::string at = family->At(row);
            const std::string id = family->Item(row, "ID");
            // The bound keeps a seventh row from reading past the end of the known ids. Such a row
            // is covered by the count above, while its other cells are still checked.
            if (row < kFamilyIds.size() && id != kFamilyIds[row]) {
                problems.Add(at, "member \"" + id + "\" where " + kFamilyIds[row] + " belongs");
            }
            // The number itself is not used. The cell is read only for the warning that a bad
            // value gives, which the next line puts down to this row.
            family->rows[row].IntValue("Upkeep");
            problems.TakeWarnings(log, at);
            const std::string effect = family->Item(row, "CriticalEffect");
            // An empty cell is allowed.
            if (effect != "popup" && effect != "letter" && !effect.empty()) {
                problems.Add(at, "critical effect \"" + effect + "\" is neither popup nor letter");
            }
            const std::string gender = family->Item(row, "Gender");
            if (gender != "Male" && gender != "Female")
                problems.Add(at, "gender \"" + gender + "\" is neither Male nor Female");
        }
    }
    LoadFamily(family);
    EXPECT_TRUE(problems.empty()) << problems.Report();
}

// Gathers the ending ids first and then asks for every id that the other tables and the code refer
// to, so a missing ending is reported at the place that names it.
TEST_F(ContentCheck, EndingsTableHoldsEveryEndingTheGameCanRaise) {
    const auto endings = Read("Data/Endings.csv");
    const auto categories = Read("Data/SinCategories.csv");
    const auto family = Read("Data/Family.csv");
    LoadFamily(family);
    BonusManager bonuses(&game);
    // Taken before the rows are read, so that nothing logged while the bonuses are set up is put
    // down to the first ending.
    problems.TakeWarnings(log, "Data/Family.csv");

    // Each id with the line on which it first occurs. A repeated id does not replace that line, so
    // the report can point back to it.
    std::map<std::string, int> ids;
    if (endings && HasColumns(*endings,
                              {"Trigger", "Description", "Content", "ShortReason", "AceComment", "Achievement",
                               "Reward", "Reward Description", "ArtID"},
                              problems)) {
        for (std::size_t row = 0; row < endings->rows.size(); ++row) {
            const std::string at = endings->At(row);
            const std::string id = endings->Item(row, "Trigger");
            if (id.empty()) {
                problems.Add(at, "ending without a Trigger id");
            } else if (const auto [first, fresh] = ids.emplace(id, endings->rowLines[row]); !fresh) {
                problems.Add(at, "ending " + id + " again (first at line " + std::to_string(first->second) + ")");
            }
            // The reward is really applied, to this test's own game, and its warnings are taken at
            // once so that they carry the line of this ending.
            bonuses.AddBonus(endings->Item(row, "Reward"));  // the reward grammar, by the code that applies it
            problems.TakeWarnings(log, at);
        }
    }
    // Says nothing while the endings table itself is unusable, which would otherwise turn every
    // reference into a problem. An empty id means that no ending is named and is accepted.
    auto expect = [&](const std::string& where, const std::string& id) {
        if (endings && !id.empty() && !ids.contains(id))
            problems.Add(where, "ending \"" + id + "\" is not in Data/Endings.csv");
    };
    // Asks only for the two columns used here.
    if (categories && HasColumns(*categories, {"ForgiveEnding", "PunishEnding"}, problems)) {
        for (std::size_t row = 0; row < categories->rows.size(); ++row) {
            expect(categories->At(row), categories->Item(row, "ForgiveEnding"));
            expect(categories->At(row), categories->Item(row, "PunishEnding"));
        }
    }
    if (family && HasColumns(*family, {"DeathEnding"}, problems)) {
        for (std::size_t row = 0; row < family->rows.size(); ++row)
            expect(family->At(row), family->Item(row, "DeathEnding"));
    }
    // These ids stand in no table, so the report names the game as the place that raises them.
    for (const char* id : kCodeEndings) expect("raised by the game", id);
    EXPECT_TRUE(problems.empty()) << problems.Report();
}

// Checks the cells first and then the lists built from them: rows that are all correct could still
// leave one sex without a name.
TEST_F(ContentCheck, NameTablesGiveBothSexesAndFamilyNames) {
    const auto first = Read("Data/FirstNames.csv");
    const auto family = Read("Data/FamilyNames.csv");
    if (first && HasColumns(*first, {"Sex", "Name"}, problems)) {
        for (std::size_t row = 0; row < first->rows.size(); ++row) {
            const std::string sex = first->Item(row, "Sex");
            if (sex != "Male" && sex != "Female")
                problems.Add(first->At(row), "sex \"" + sex + "\" is neither Male nor Female");
            if (first->Item(row, "Name").empty()) problems.Add(first->At(row), "empty name");
        }
    }
    if (family && HasColumns(*family, {"Name"}, problems)) {
        for (std::size_t row = 0; row < family->rows.size(); ++row) {
            if (family->Item(row, "Name").empty()) problems.Add(family->At(row), "empty name");
        }
    }

    // The guards below ask whether the table was read, so a missing file is reported once and not
    // again as a lack of names.
    const NameManager names(first ? first->text : std::string(), family ? family->text : std::string());
    problems.TakeWarnings(log, "Data/FirstNames.csv and Data/FamilyNames.csv");
    if (first && names.maleNames.empty()) problems.Add(first->file, "no male first names");
    if (first && names.femaleNames.empty()) problems.Add(first->file, "no female first names");
    if (family && names.familyNames.empty()) problems.Add(family->file, "no family names");
    EXPECT_TRUE(problems.empty()) << problems.Report();
}

// Each level from 0 to 5 needs exactly one row. The rows may stand in any order.
TEST_F(ContentCheck, WealthRangesCoverEveryLevelOnce) {
    const auto table = Read("Data/WealthRanges.csv");
    if (table && HasColumns(*table, {"WealthLevel", "Minimum", "Maximum"}, problems)) {
        std::map<int, int> seen;
        for (std::size_t row = 0; row < table->rows.size(); ++row) {
            const std::string at = table->At(row);
            const int level = table->rows[row].IntValue("WealthLevel");
            const double minimum = table->rows[row].DoubleValue("Minimum");
            const double maximum = table->rows[row].DoubleValue("Maximum");
            // Taken after all three numbers are read, so a bad cell in any of them is reported at
            // this row.
            problems.TakeWarnings(log, at);
            // A level out of range is reported and not recorded as seen, so the gap it leaves is
            // reported too.
            if (level < 0 || level >= static_cast<int>(kWealthNames.size())) {
                problems.Add(at, "wealth level " + std::to_string(level) + " is not Beggar (0) to Royalty (5)");
            } else if (const auto [first, fresh] = seen.emplace(level, table->rowLines[row]); !fresh) {
                problems.Add(at, "wealth level " + std::to_string(level) + " again (first at line " +
                                     std::to_string(first->second) + ")");
            }
            // Equal bounds are accepted; they describe a range of a single value.
            if (minimum > maximum) problems.Add(at, "minimum above maximum");
        }
        for (int level = 0; level < static_cast<int>(kWealthNames.size()); ++level) {
            if (!seen.contains(level)) problems.Add(table->file, std::string("no range for ") + kWealthNames[level]);
        }
    }
    // Built only for the warnings the game's own loader gives on the whole table.
    const WealthRanges ranges(table ? table->text : std::string());
    problems.TakeWarnings(log, "Data/WealthRanges.csv");
    EXPECT_TRUE(problems.empty()) << problems.Report();
}

// Loads each deck definition alone and applies its unlock modifiers to a real game, so that the
// code which applies them judges their grammar.
TEST_F(ContentCheck, DecksTableParsesAndHasTheDecksTheGameNames) {
    const auto table = Read("Data/Decks.csv");
    LoadFamily(Read("Data/Family.csv"));
    game.bonuses = std::make_unique<BonusManager>(&game);
    // Must exist before the rows are read, because the skin a deck asks for is left in it.
    game.decks = std::make_unique<GameDecks>();
    problems.TakeWarnings(log, "Data/Family.csv");

    std::map<std::string, int> seen;
    if (table && HasColumns(*table,
                            {"Deck", "ImprovementName", "isSelector", "Beggar", "Poor", "Commoner", "Decent", "Wealthy",
                             "Royalty", "Icon", "banner", "ProgressName", "UnlockMessage", "UnlockModifiers"},
                            problems)) {
        for (std::size_t row = 0; row < table->rows.size(); ++row) {
            const std::string at = table->At(row);
            GameDeckDefinition deck;
            deck.LoadCSV(table->rows[row]);
            // Emptied before each row, so the skin found afterwards is this deck's own. Otherwise
            // an unknown skin would be reported again for each following deck that asks for none.
            game.decks->requestedSkin.clear();
            deck.ApplyUnlockModifiers(&game);
            problems.TakeWarnings(log, at);
            const std::string& skin = game.decks->requestedSkin;
            // No skin at all is fine, as not every deck changes it.
            if (!skin.empty() && !OneOf(skin, kSkins)) problems.Add(at, "unknown skin \"" + skin + "\"");
            if (deck.name.empty()) {
                problems.Add(at, "deck without a name");
            } else if (const auto [first, fresh] = seen.emplace(deck.name, table->rowLines[row]); !fresh) {
                problems.Add(at, "deck " + deck.name + " again (first at line " + std::to_string(first->second) + ")");
            }
            // Selector decks need no sin table. The result is dropped here: reading alone reports
            // a table that is missing, empty or has lines of the wrong length.
            if (!deck.isSelector) Read("Decks/" + deck.name + ".csv");  // reports a missing sin table
        }
        for (const char* name : kCodeDecks) {
            if (!seen.contains(name)) problems.Add(table->file, std::string("no deck \"") + name + "\"");
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.Report();
}

// Works in three stages: start the game's data as the decks need it, check every deed in its deck,
// then check every villager against the deeds gathered. Later stages rely on the people and deeds
// collected by the earlier ones.
TEST_F(ContentCheck, DeedsParseAndFitTheVillagers) {
    // An unusable table is reported by the reading and then replaced by an empty one, so its text
    // is empty and the test goes on.
    game.data.family = Read("Data/Family.csv").value_or(Table{}).text;
    game.data.sinCategoryData = Read("Data/SinCategories.csv").value_or(Table{}).text;
    game.data.tavernEvents = Read("Data/TavernEvents.csv").value_or(Table{}).text;
    game.data.firstNames = Read("Data/FirstNames.csv").value_or(Table{}).text;
    game.data.familyNames = Read("Data/FamilyNames.csv").value_or(Table{}).text;
    game.data.wealthRanges = Read("Data/WealthRanges.csv").value_or(Table{}).text;
    const auto decksTable = Read("Data/Decks.csv");
    game.data.decks = decksTable ? decksTable->text : std::string();
    game.family = std::make_unique<Family>();
    game.family->Initialize(&game);
    game.settlement = std::make_unique<Settlement>();
    game.settlement->Initialize(&game);
    game.sins = std::make_unique<DeadlySins>();
    game.sins->Initialize(&game);
    // Taken before the decks are read, so that faults in the tables they build on are not put down
    // to the decks.
    problems.TakeWarnings(log, "the tables the decks need");
    game.decks = std::make_unique<GameDecks>();
    game.decks->ReadDataSync(&game);  // the decks table and every sin table, as start-up reads them
    problems.TakeWarnings(log, "Data/Decks.csv and the deck sin tables, read whole");
    // The table is needed from here on, so the test ends without it. The report is added to this
    // failure because the final check would not be reached.
    ASSERT_TRUE(decksTable) << problems.Report();

    // Lets a problem with a deck's villagers point to the line of that deck, though it is found
    // while going through the loaded decks and not through the table.
    std::map<std::string, int> deckLines;
    for (std::size_t row = 0; row < decksTable->rows.size(); ++row)
        deckLines[decksTable->Item(row, "Deck")] = decksTable->rowLines[row];
    std::vector<std::shared_ptr<PersonData>> everyone;
    for (const DeckPtr& deck : game.decks->decks) {
        // The villagers exist only after this call. All decks are filled before the first deed is
        // checked, because some deeds are measured against everyone.
        deck->CreatePeople(*game.settlement->names());
        everyone.insert(everyone.end(), deck->people.begin(), deck->people.end());
    }
    // False for an empty list, which is why a deck without villagers needs other candidates below.
    auto anyoneSuits = [&](const SinData& deed, const std::vector<std::shared_ptr<PersonData>>& people) {
        return std::any_of(people.begin(), people.end(), [&](const auto& data) { return Suits(deed, data); });
    };
    // A profession may come from any deck, not just from the one whose deed names it.
    auto knownProfession = [&](const std::string& profession) {
        return std::any_of(game.decks->decks.begin(), game.decks->decks.end(),
                           [&](const DeckPtr& deck) { return deck->HasProfession(profession); });
    };

    // Filled while the deeds are checked and used for the villagers at the end. Only deeds that
    // the loader accepted get in.
    std::map<std::string, std::vector<SinData>> deedsOfDeck;
    // Holds the deck in which each group was first seen and is kept across all decks. Deeds of one
    // deck may share a group; two decks may not.
    std::map<std::string, std::string> groupDeck;
    for (const DeckPtr& deck : game.decks->decks) {
        if (deck->isSelector) continue;
        const auto table = Read("Decks/" + deck->name + ".csv");
        if (!table || !HasColumns(*table,
                                  {"ID", "Sin", "Whisper", "Group", "Forgive", "Punish", "Category",
                                   "Gender Requirement", "Profession Requirement", "Season Requirement",
                                   "Forgive Sin Modifiers", "Punish Sin Modifiers"},
                                  problems)) {
            continue;
        }
        // A deck without villagers of its own is measured against those of all decks.
        const auto& candidates = deck->people.empty() ? everyone : deck->people;
        // Begun anew for each deck, so the same deed id may appear in two decks but not twice in
        // one.
        std::map<int, int> ids;
        for (std::size_t row = 0; row < table->rows.size(); ++row) {
            const std::string at = table->At(row);
            // The deck was already loaded whole above. Reading the row again by itself gives its
            // warnings a line.
            std::optional<SinData> deed = SinData::FromCSV(table->rows[row], game.sins.get());
            problems.TakeWarnings(log, at);
            if (!deed) continue;  // the loader said why
            if (const auto [first, fresh] = ids.emplace(deed->id, table->rowLines[row]); !fresh) {
                problems.Add(at, "ID " + std::to_string(deed->id) + " again (first at line " +
                                     std::to_string(first->second) + ")");
            }
            if (!deed->group.empty()) {
                const auto [owner, fresh] = groupDeck.emplace(deed->group, deck->name);
                if (!fresh && owner->second != deck->name) {
                    problems.Add(at, "group " + deed->group + " is also a group of deck " + owner->second);
                }
            }
            // The whisper is not in this list, so it may be empty.
            for (const char* column : {"Sin", "Forgive", "Punish"}) {
                if (table->Item(row, column).empty()) problems.Add(at, std::string("empty ") + column + " text");
            }
            if (!DeedPlaceholdersValid(deed->text)) problems.Add(at, "a \"$\" in the deed starts no name placeholder");
            if (!WhisperPlaceholdersValid(deed->whisper))
                problems.Add(at, "a \"$\" in the whisper is not $gender$, $ppers$ or $ppos$");
            std::vector<std::string> professions;
            std::vector<std::string> decks;
            // Both lists gather the names from all constraints of this deed, so every unknown one
            // is reported and not just the first.
            for (const auto& constraint : deed->constraints) CollectNames(*constraint, professions, decks);
            for (const std::string& profession : professions) {
                if (!knownProfession(profession)) problems.Add(at, "profession \"" + profession + "\" is in no deck");
            }
            for (const std::string& name : decks) {
                if (!game.decks->FindDeck(name)) problems.Add(at, "{Deck:" + name + "} names no deck");
            }
            // The season plays no part here: a deed for winter only still suits the deck if some
            // villager meets its other requirements.
            if (!anyoneSuits(*deed, candidates))
                problems.Add(at, "deed " + std::to_string(deed->id) + " suits none of the deck's villagers");
            // Must stay the last step of the loop, since moving the deed empties it for any check
            // placed after it.
            deedsOfDeck[deck->name].push_back(std::move(*deed));
        }
    }

    // Every villager has a deed in every season among its own deck's and the
    // Tutorial's (which stays in use all game).
    for (const DeckPtr& deck : game.decks->decks) {
        if (deck->isSelector) continue;
        const std::string at = "Data/Decks.csv:" + std::to_string(deckLines[deck->name]);
        // Kept for each deck, so the same kind of villager is reported again when another deck
        // lacks a deed for it.
        std::set<std::string> reported;
        for (const auto& data : deck->people) {
            for (std::size_t s = 0; s < kSeasons.size(); ++s) {
                bool dealt = false;
                // A deck's own deeds and the Tutorial's count together. For the Tutorial itself
                // the same deeds are gone through twice, which does not change the answer. A deck
                // whose table could not be used simply has no deeds here.
                for (const std::string& source : {deck->name, std::string("Tutorial")}) {
                    for (const SinData& deed : deedsOfDeck[source])
                        dealt = dealt || (InSeason(deed, kSeasons[s]) && Suits(deed, data));
                }
                const std::string who = Describe(*data) + " in " + kSeasonNames[s];
                // The text goes into the set only when no deed was found. Ten like villagers
                // without a deed in winter thus give one problem, while the same kind without one
                // in spring gives another.
                if (!dealt && reported.insert(who).second) problems.Add(at, "no deed for a " + who);
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.Report();
}

}  // namespace
