#pragma once
// The priests of this save: the finished ones, oldest first, and the record
// kept for each. The living priest's entry is held by the clock
// (GameTime::currentTry) until the life ends and is then appended here.
//
// For now only the records themselves; creating entries, names and the
// saved form come with the rest of the history.

#include <string>
#include <vector>

class GameHistory {
public:
    struct Entry {
        std::string name;        // the priest's first name
        int count = 1;           // his number among priests of that name, from 1
        int startSeason = 0;     // global season of his first season
        int endSeason = -1;      // global season of his last season; -1 while alive
        std::string endingID{};  // the ending that closed the life; empty while alive
    };

    std::vector<Entry> entries;
};
