/*
 * Walks an ordered set of quest lines, claims the quests whose requirements hold and turns the
 * position of the first unclaimed line into a macro deck. Initialize binds the lines to the game
 * and has to run before the deck lookups can answer. Recheck is what moves the index forward.
 * ForceActiveMission rebuilds the decks for a chosen stage and then leaves it to Recheck to find
 * the index.
 */
#include "rules/Missions.h"

#include <sstream>

#include "core/Game.h"
#include "core/IConfessionary.h"
#include "core/Settlement.h"
#include "core/SituationDealer.h"
#include "rules/BonusManager.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "ui/SkinManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Vaskor {

using QuestNodes::QuestNode;

namespace {

// The decks each mission shortcut puts into use, in order, before its
// stories are marked done; then its macro deck.
const std::vector<std::string> kHamletDecks = {"Hamlet"};
// This list and the two after it each extend the one before and leave out the stage's own macro
// deck, here "Church", which ForceActiveMission unlocks in a later step.
const std::vector<std::string> kChurchDecks = {"Hamlet", "Tavern", "Chloroform", "Lumberjack", "Carpenter"};
const std::vector<std::string> kTownDecks = {
    "Hamlet", "Tavern", "Chloroform", "Lumberjack", "Carpenter",
    "Church", "Clay Pit", "Hearts Shrine", "Market", "Quarry",
};
const std::vector<std::string> kCityDecks = {
    "Hamlet", "Tavern", "Chloroform", "Lumberjack", "Carpenter",
    "Church", "Clay Pit", "Hearts Shrine", "Market", "Quarry",
    "Town", "Iron Mine", "Blacksmith", "Army", "Bakery", "Gambler's Den", "School",
};

// Decks the table does not have are skipped: the shortcut names every deck
// a parish of that size may hold.
void UnlockAll(GameDecks& decks, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const DeckPtr deck = decks.FindDeck(name);
        // Decks already in use are passed over, so a list may name decks that are in use from the
        // start.
        if (deck && !deck->isInUse) decks.UnlockDeck(name);
    }
}

// With keepSpecialEvents, stories marked as special events keep their present state; the Town
// shortcut is the one that asks for this.
void MarkStoriesCompleted(GameDecks& decks, bool keepSpecialEvents) {
    for (const auto& card : decks.stories) {
        if (!card || !card->story) continue;
        if (keepSpecialEvents && card->story->isSpecialEvent) continue;
        card->story->SetCompleted(true);
    }
}

}  // namespace

// A line's position in the result pairs it with its entry in kMacroDecks and with its saved
// record, so the order of names in the list asset matters. A line that fails to load takes no
// place.
std::vector<std::shared_ptr<Yarrik::QuestGraph>> Missions::LoadQuestLines() {
    std::vector<std::shared_ptr<Yarrik::QuestGraph>> lines;
    const auto list = Engine::Resources::LoadText(kListPath);
    if (!list) {
        Engine::Log::Warning("[Missions] Cannot load the list of quest lines.");
        return lines;
    }
    std::istringstream names(*list);
    std::string name;
    while (std::getline(names, name)) {
        while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
        // The tail is stripped first, so a list with "\r\n" endings names the same assets and a
        // line of spaces counts as blank.
        if (name.empty()) continue;
        if (auto line = Yarrik::QuestGraph::Load(kFolder + name)) {
            lines.push_back(std::move(line));
        } else {
            Engine::Log::Warning("[Missions] Cannot load the quest line " + name + ".");
        }
    }
    return lines;
}

Missions::Missions(std::vector<std::shared_ptr<Yarrik::QuestGraph>> quests) : quests_(std::move(quests)) {}

void Missions::Initialize(Game* game) {
    game_ = game;
    activeQuestIdx_ = 0;
    for (const auto& line : quests_) {
        line->Bind(game);
        line->Initialize();
    }
}

void Missions::Reset() {
    activeQuestIdx_ = 0;
    for (const auto& line : quests_) line->Reset();
}

void Missions::Recheck(bool cheatMode) {
    const int count = static_cast<int>(quests_.size());
    while (true) {
        int index = 0;
        QuestNode* quest = nullptr;
        for (; index < count; ++index) {
            quest = quests_[index]->GetQuest();
            // A line without a current quest is passed over like a claimed one.
            if (quest && quest->state != QuestNode::State::Claimed) break;
        }
        if (index == count) {
            // One past the last line: with four lines the index is 4, for which GetDeckForIndex
            // gives null.
            activeQuestIdx_ = count;
            return;
        }
        if (!quest->AreRequirementsMet()) {
            activeQuestIdx_ = index;
            return;
        }
        // Set before the state changes, so that it is in place while they run, and cleared right
        // after them. The loop ends only if each claim leaves its quest Claimed or moves its line
        // on.
        quest->cheatMode = cheatMode;
        quest->SetState(QuestNode::State::Completed);
        quest->SetState(QuestNode::State::Claimed);
        quest->cheatMode = false;
        cheatMode = false;
    }
}

// Goes by the quests' state and not by activeQuestIdx_, so an unclaimed quest that is not yet
// discovered is skipped and the result may come from a later line.
QuestNode* Missions::GetCurrentQuest() const {
    for (const auto& line : quests_) {
        QuestNode* quest = line->GetQuest();
        if (quest && quest->state == QuestNode::State::Discovered) return quest;
    }
    return nullptr;
}

DeckPtr Missions::GetDeckForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(std::size(kMacroDecks)) || !game_ || !game_->decks) return nullptr;
    return game_->decks->FindDeck(kMacroDecks[index]);
}

DeckPtr Missions::GetActiveMacroDeck() const { return GetDeckForIndex(activeQuestIdx_); }

DeckPtr Missions::GetPreviousMacroDeck() const {
    // With four lines all claimed, the index is 4 and this still gives "City", while the active
    // deck is null.
    return activeQuestIdx_ <= 0 ? nullptr : GetDeckForIndex(activeQuestIdx_ - 1);
}

void Missions::ForceActiveMission(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kMacroDecks))) {
        Engine::Log::Warning("[Missions] There is no mission " + std::to_string(index) + " to make active.");
        return;
    }
    if (!game_ || !game_->decks || !game_->settlement || !game_->settlement->names()) {
        Engine::Log::Warning("[Missions] No game with decks and a settlement to force a mission in.");
        return;
    }
    GameDecks& decks = *game_->decks;
    // The checks above come first because from here on the present decks and quest progress are
    // lost.
    decks.HardReset();
    decks.Create(game_, *game_->settlement->names());
    Reset();

    switch (index) {
        case 0:
            UnlockAll(decks, kHamletDecks);
            if (game_->skins) game_->skins->SetSkin(SkinID::House);
            if (game_->bonuses) game_->bonuses->SetDifficulty(BonusManager::Difficulty::Easy);
            break;
        case 1:
            UnlockAll(decks, kChurchDecks);
            MarkStoriesCompleted(decks, false);
            UnlockAll(decks, {"Church"});
            break;
        case 2:
            UnlockAll(decks, kTownDecks);
            MarkStoriesCompleted(decks, true);
            UnlockAll(decks, {"Town"});
            break;
        // Only index 3 gets here, as the range was checked at the top.
        default:
            UnlockAll(decks, kCityDecks);
            MarkStoriesCompleted(decks, false);
            UnlockAll(decks, {"City"});
            break;
    }

    if (game_->situations) {
        // Situations still queued date from before the decks were made anew, so they are dropped.
        // The bucket is recreated only after the switch has settled which decks are in use.
        game_->situations->situationBuffer().Reset();
        game_->situations->RecreateBucket(false);
    }
    // The confessionary is emptied and its skin built again; the restarted
    // day's first visitor is dealt when work begins.
    if (game_->confessionary) game_->confessionary->Reset();
    if (game_->skins && game_->skins->currentSkin) game_->skins->ForceRefresh();
    if (game_->time) game_->time->RestartDay();

    Recheck(true);
}

Engine::Json Missions::ToJSON() const {
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("activeQuestIdx", activeQuestIdx_);
    Engine::Json lines = Engine::Json::MakeArray();
    for (const auto& line : quests_) lines.Add(line->ToJSON());
    root.Set("quests", std::move(lines));
    return root;
}

void Missions::FromJSON(const Engine::Json& root) {
    const int count = static_cast<int>(quests_.size());
    const int index = root["activeQuestIdx"].AsInt();
    // An index equal to the count is valid, because Recheck stores it when every line is claimed.
    if (index < 0 || index > count) {
        Engine::Log::Warning("[Missions] The saved mission " + std::to_string(index) + " is out of range; 0 is used.");
        activeQuestIdx_ = 0;
    } else {
        activeQuestIdx_ = index;
    }
    const std::vector<Engine::Json>& records = root["quests"].Elements();
    if (static_cast<int>(records.size()) > count) {
        Engine::Log::Warning("[Missions] The save holds more quest lines than the game; the rest are dropped.");
    }
    // With fewer records than lines, the lines left over keep the state they have.
    for (int i = 0; i < count && i < static_cast<int>(records.size()); ++i) quests_[i]->FromJSON(records[i]);
}

}  // namespace Vaskor
