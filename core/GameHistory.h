#pragma once
// The priests of this save: the finished ones, oldest first, and the record
// kept for each. The living priest's entry is held by the clock
// (GameTime::currentTry) until the life ends and is then appended here.
// The history is saved inside the clock's "time" section.
//
// Promises: a new priest starts in the season after his predecessor's last
// one, and his number counts the priests of his name before him.

#include <string>
#include <vector>

#include "engine/Json.h"

class GameHistory {
public:
    struct Entry {
        std::string name;        // the priest's first name
        int count = 1;           // his number among priests of that name, from 1
        int startSeason = 0;     // global season of his first season
        int endSeason = -1;      // global season of his last season; -1 while alive
        std::string endingID{};  // the ending that closed the life; empty while alive

        // "Father " + name, with the number in Roman numerals from the second
        // of a name on: "Father Peter", "Father Peter II".
        std::string displayName() const;

        // "name", "count", "start", "end", then "endingID" unless empty; a
        // missing "endingID" reads as "Unknown".
        Engine::Json ToJSON() const;
        static Entry FromJSON(const Engine::Json& node);
    };

    // The priests' first names, one drawn for each new priest.
    static const std::vector<std::string> priestNames;

    // A new priest, not added to the entries: a random name, his number,
    // the season after the last entry's (0 for the first priest).
    Entry CreateEntry() const;
    // 1 + the highest number among entries of that name; 1 when there is none.
    int GetPriestNumberForName(const std::string& name) const;
    void Clear() { entries.clear(); }
    // "Nobody died yet..." without entries, else the ending comment of the
    // last entry's ending (the ending id itself until the endings table is there).
    std::string GetLastDeathComment() const;

    // {"entries": [...]} in list order. FromJSON replaces the entries with
    // the saved ones.
    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

    std::vector<Entry> entries;
};
