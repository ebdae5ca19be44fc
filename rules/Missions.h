#pragma once
// The parish missions: the quest lines in mission order, one per macro deck
// (Hamlet, Church, Town, City). activeQuestIdx is the first line whose
// current quest is not yet claimed, and picks the parish's current macro
// deck. The day loop re-checks the missions after every resolved situation;
// a re-check claims, in order, every current quest whose requirements are
// met.
//
// The lines are named, in order, one per line, in "QuestLines/Missions"
// and each is read from "QuestLines/<name>". Saved as "missions":
// {"activeQuestIdx", "quests": [each line's record]}; a saved index out of
// range and records beyond the lines are dropped with a warning.

#include <memory>
#include <string>
#include <vector>

#include "core/GameDecks.h"
#include "engine/Json.h"
#include "story/QuestGraph.h"

namespace Vaskor {

class Game;

class Missions {
public:
    static constexpr const char* kListPath = "QuestLines/Missions";
    static constexpr const char* kFolder = "QuestLines/";
    static constexpr const char* kMacroDecks[] = {"Hamlet", "Church", "Town", "City"};

    // The lines named by the list asset; a missing list or line warns.
    static std::vector<std::shared_ptr<Yarrik::QuestGraph>> LoadQuestLines();

    explicit Missions(std::vector<std::shared_ptr<Yarrik::QuestGraph>> quests = LoadQuestLines());

    const std::vector<std::shared_ptr<Yarrik::QuestGraph>>& quests() const { return quests_; }
    int activeQuestIdx() const { return activeQuestIdx_; }

    // Index 0; each line bound to the game and initialised.
    void Initialize(Game* game);
    // Index 0; each line back at its start.
    void Reset();
    // Claims every current quest, line after line, whose requirements are
    // met; only the first claim of a run takes `cheatMode` (no triggers).
    void Recheck(bool cheatMode);

    // The first discovered quest over the lines in order; null for none.
    QuestNodes::QuestNode* GetCurrentQuest() const;
    // The macro deck of a line index; null outside 0..3 or when the deck is unknown.
    DeckPtr GetDeckForIndex(int index) const;
    // The macro deck of the active line (null once every line is claimed).
    // Reading it claims nothing: the day loop's re-checks keep the index.
    DeckPtr GetActiveMacroDeck() const;
    DeckPtr GetPreviousMacroDeck() const;

    // Developer shortcut to a mission: the content decks start over as in a
    // new game with the decks of the missions before it in use and their
    // stories done, the missions start over, the dealer, the confessionary
    // and the working day start afresh, then a re-check claims the missions
    // behind (the first without its triggers). Outside 0..3 it only warns.
    void ForceActiveMission(int index);

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& root);

private:
    Game* game_ = nullptr;
    std::vector<std::shared_ptr<Yarrik::QuestGraph>> quests_;
    int activeQuestIdx_ = 0;
};

}  // namespace Vaskor
