/*
 * Builds the character registry from asset files and a CSV table, then answers lookups and saves
 * from it. LoadAssets turns each file into a character through ReadAsset, RegisterTable moves
 * those named by the table into characters_ and hands back the rest, and the caller decides what
 * happens to these. All registering is done before the first registered character is initialised.
 * Lookups, deck unlocks and saving then walk the same vector, so its order is also the order of
 * their results.
 */
#include "story/StoryCharacterManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/CSVReader.h"
#include "rules/RandomStoryPerson.h"
#include "story/PersonFields.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/FieldReader.h"

namespace Vaskor {
namespace {

constexpr const char* kReporter = "StoryCharacterManager";

struct TableRow {
    std::string id;
    std::string displayName;
    std::string description;
};

// The rows of the characters table; a table that cannot be read warns and
// gives none.
std::vector<TableRow> ReadTable(const std::string& table) {
    std::vector<TableRow> rows;
    // An empty table is no error and gives no warning; Initialize passes one when there is no
    // game.
    if (table.empty()) return rows;
    try {
        Imbrel::CSVReader reader(table);
        for (const Imbrel::CSVData& row : reader.data()) {
            rows.push_back({row.Item("ID"), row.Item("Display Name"), row.Item("Description")});
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[StoryCharacterManager] Cannot read the characters table: ") + error.what());
        // If reading throws at the third row, two rows are already in the list; clearing them
        // makes the table count as a whole or not at all.
        rows.clear();
    }
    return rows;
}

}  // namespace

Engine::Routine StoryCharacterManager::Initialize() {
    std::vector<Character> left = RegisterTable(LoadAssets(), game_ ? game_->data.characters : std::string());
    // Only assets that no table row named come through here; those with a row are already in
    // characters_.
    for (Character& character : left) {
        if (dynamic_cast<RandomStoryPerson*>(character.get())) {
            character->Initialize(game_);
        } else {
            characters_.push_back(std::move(character));
        }
    }
    // The loop keeps its place in characters_ across frames, so nothing may add to or remove from
    // the vector until the routine ends. Forty characters take forty frames, and during that time
    // Get already finds those not yet initialised.
    for (const Character& character : characters_) {
        character->Initialize(game_);
        co_await Engine::NextFrame();
    }
}

void StoryCharacterManager::InitializeSyncForCount(std::vector<Character> loaded, const std::string& table) {
    std::vector<Character> left = RegisterTable(std::move(loaded), table);
    for (Character& character : left) characters_.push_back(std::move(character));
    for (const Character& character : characters_) character->Initialize(game_);
}

std::vector<StoryCharacterManager::Character> StoryCharacterManager::RegisterTable(std::vector<Character> loaded,
                                                                                   const std::string& table) {
    for (const TableRow& row : ReadTable(table)) {
        // A linear search by asset name. Since a match is taken out of loaded, a second row with
        // the same ID finds nothing and gets the warning, and no character is registered twice by
        // the table.
        auto found = std::find_if(loaded.begin(), loaded.end(),
                                  [&row](const Character& character) { return character->name == row.id; });
        if (found == loaded.end()) {
            Engine::Log::Warning("[StoryCharacterManager] Cannot find person with id: " + row.id);
            continue;
        }
        // The pointer is copied out first because erase destroys the element and makes found
        // invalid.
        Character character = *found;
        loaded.erase(found);
        character->achievementEnabled = true;
        character->achievementName = row.displayName;
        character->achievementDescription = row.description;
        characters_.push_back(std::move(character));
    }
    return loaded;
}

StoryCharacterManager::Character StoryCharacterManager::Get(const std::string& id) const {
    for (const Character& character : characters_) {
        if (character->name == id) return character;
    }
    return nullptr;
}

std::vector<StoryCharacterManager::Character> StoryCharacterManager::GetForDeck(const std::string& deck) const {
    std::vector<Character> found;
    for (const Character& character : characters_) {
        // A character without data belongs to no deck and is passed over.
        if (character->data && character->data->deck == deck) found.push_back(character);
    }
    return found;
}

void StoryCharacterManager::OnDeckUnlocked(const std::string& deck) {
    for (const Character& character : characters_) character->OnDeckUnlocked(deck);
}

Engine::Json StoryCharacterManager::ToJSON() const {
    Engine::Json list = Engine::Json::MakeArray();
    for (const Character& character : characters_) list.Add(character->ToJSON());
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("characters", std::move(list));
    return node;
}

void StoryCharacterManager::FromJSON(const Engine::Json& node) {
    const Engine::Json& list = node["characters"];
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const Engine::Json& record = list[i];
        const std::string id = record["id"].Text();
        // Records are applied in saved order, so if two carry the same id, the later one is read
        // into the same character last.
        if (Character character = Get(id)) {
            character->FromJSON(record);
        } else {
            Engine::Log::Warning("[StoryCharacterManager] Saved character " + id + " is not registered; skipped.");
        }
    }
}

std::vector<StoryCharacterManager::Character> StoryCharacterManager::LoadAssets() {
    std::vector<Character> loaded;
    std::error_code error;
    // The overload with an error code reports a missing or unreadable folder as false instead of
    // throwing, so the result is simply empty.
    if (!std::filesystem::is_directory(Engine::Resources::ContentRoot() / "Characters", error)) return loaded;
    for (const Engine::Resources::NamedText& asset : Engine::Resources::LoadAllText("Characters", ".json")) {
        if (Character character = ReadAsset(asset.text, "Characters/" + asset.name + ".json", asset.name)) {
            loaded.push_back(std::move(character));
        }
    }
    return loaded;
}

StoryCharacterManager::Character StoryCharacterManager::ReadAsset(const std::string& text, const std::string& file,
                                                                  const std::string& name) {
    // Problems are gathered rather than returned at the first one, so a single load reports
    // everything wrong with the asset.
    Graphs::AssetProblems problems(file);
    auto character = std::make_shared<StoryPerson>();
    character->name = name;
    auto person = std::make_shared<PersonData>();
    std::string sins;
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(text);
    if (!parsed) {
        problems.Add("", "not valid JSON: " + parsed.error);
    } else if (!parsed.value->IsObject()) {
        problems.Add("", "a character must be a JSON object");
    } else {
        Graphs::FieldReader fields(*parsed.value, problems, "");
        Yarrik::DeclarePersonFields(fields, *person);
        fields.Value("deck", person->deck);
        fields.Value("portrait", character->portrait);
        fields.Enum("faction", character->faction, 5);
        fields.Value("sins", sins);
        fields.Finish();
    }
    // Still empty when the JSON could not be parsed or named no table; then nothing is loaded and
    // the pool stays as it was.
    if (!sins.empty()) {
        if (std::optional<std::string> table = Engine::Resources::LoadText(sins)) {
            character->sinDataPool = std::move(*table);
        } else {
            problems.Add("sins", "no sin table at \"" + sins + "\"");
        }
    }
    // Checked only after the sin table was looked up, so a missing table rejects the character
    // just as a bad field does.
    if (!problems.empty()) {
        problems.Report(kReporter);
        Engine::Log::Warning("[StoryCharacterManager] " + file + " is skipped.");
        return nullptr;
    }
    // The fields were read straight into person, so it is handed over last, once it is known to be
    // complete.
    character->InitializeData(std::move(person));
    return character;
}

}  // namespace Vaskor
