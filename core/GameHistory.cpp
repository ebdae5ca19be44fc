/*
 * Keeps the list of finished priests, derives the next priest from it and converts it to and from
 * JSON. CreateEntry reads the last entry for the start season and all entries for the number, so
 * the list must stay in order of death. It leaves the list unchanged: the caller appends the entry
 * once the life is over, and until then a further call would give the same start season.
 */
#include "core/GameHistory.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Roman.h"

namespace {

// Far more seasons than any life can reach; it keeps season arithmetic
// on saved values from overflowing.
constexpr int kMaxSeason = 1000000;

// Accepts values from lowest to kMaxSeason inclusive; anything else is logged and replaced by
// lowest. With lowest -1, a saved -5 becomes -1 and a saved 12 stays 12.
int ReadSeason(const Engine::Json& node, const char* key, int lowest, const std::string& priest) {
    const int value = node[key].AsInt();
    if (value >= lowest && value <= kMaxSeason) return value;
    Engine::Log::Warning(std::string("[GameHistory] Invalid season ") + key + " " + node[key].Text() + " of " +
                         priest + ". Using " + std::to_string(lowest) + ".");
    return lowest;
}

}  // namespace

const std::vector<std::string> GameHistory::priestNames = {"Andrew",  "David",   "Jeremiah", "Daniel",  "Ezekiel",
                                                           "Matthew", "Abraham", "Peter",    "Patrick", "Benedict"};

std::string GameHistory::Entry::displayName() const {
    std::string text = "Father " + name;
    if (count > 1) text += " " + Imbrel::Roman::ToRoman(count);
    return text;
}

Engine::Json GameHistory::Entry::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("name", name);
    node.Set("count", count);
    node.Set("start", startSeason);
    node.Set("end", endSeason);
    if (!endingID.empty()) node.Set("endingID", endingID);
    return node;
}

GameHistory::Entry GameHistory::Entry::FromJSON(const Engine::Json& node) {
    Entry entry;
    entry.name = node["name"].Text();
    entry.count = node["count"].AsInt();
    if (entry.count < 1) {
        Engine::Log::Warning("[GameHistory] Invalid priest number " + node["count"].Text() + " of " + entry.name +
                             ". Using 1.");
        entry.count = 1;
    }
    entry.startSeason = ReadSeason(node, "start", 0, entry.name);
    // The lower bound is -1 here because that value marks a life still running.
    entry.endSeason = ReadSeason(node, "end", -1, entry.name);
    // ToJSON leaves out an empty endingID, so an entry saved without an ending comes back as
    // "Unknown", not as empty.
    entry.endingID = node.Has("endingID") ? node["endingID"].Text() : "Unknown";
    return entry;
}

GameHistory::Entry GameHistory::CreateEntry() const {
    Entry entry;
    entry.name = priestNames[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(priestNames.size())))];
    entry.count = GetPriestNumberForName(entry.name);
    // After a last entry ending in season 11 the new priest starts in 12. The cap in ReadSeason
    // keeps this addition from overflowing on loaded values.
    entry.startSeason = entries.empty() ? 0 : entries.back().endSeason + 1;
    entry.endSeason = -1;
    return entry;
}

int GameHistory::GetPriestNumberForName(const std::string& name) const {
    // Takes the highest number, not how many entries match: with numbers 1 and 3 on record the
    // next is 4.
    int highest = 0;
    for (const Entry& entry : entries) {
        if (entry.name == name) highest = std::max(highest, entry.count);
    }
    return highest + 1;
}

std::string GameHistory::GetLastDeathComment() const {
    if (entries.empty()) return "Nobody died yet...";
    return entries.back().endingID;
}

Engine::Json GameHistory::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    // Set hands back the array stored inside node, so the loop fills it in place.
    Engine::Json& list = node.Set("entries", Engine::Json::MakeArray());
    for (const Entry& entry : entries) list.Add(entry.ToJSON());
    return node;
}

void GameHistory::FromJSON(const Engine::Json& node) {
    entries.clear();
    for (const Engine::Json& element : node["entries"].Elements()) entries.push_back(Entry::FromJSON(element));
}
