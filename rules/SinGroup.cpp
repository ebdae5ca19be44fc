/*
 * Wraps the rows of one group as a list of Sin cards and passes indexed calls on to them. A caller
 * first asks GetFirstAvailableIdx for the member that suits the person, then uses that index with
 * GetSin, Forgive or Punish. The member cards are not saved; loading finds the group's rows again
 * and rebuilds them.
 */
#include "rules/SinGroup.h"

#include <stdexcept>

#include "core/Game.h"
#include "core/GameDecks.h"

namespace Vaskor {

SinGroup::SinGroup(Game* game) : game(game) {}

SinGroup::SinGroup(Game* game, SinGroupData data) : game(game), data(std::move(data)) { CreateMembers(); }

// Keeps sins parallel to data.sins, so an index means the same member in both. It must run after
// each change of data; clearing first stops a reload from adding to old cards.
void SinGroup::CreateMembers() {
    sins.clear();
    for (const SinDataPtr& row : data.sins) sins.push_back(std::make_shared<Sin>(game, row));
}

std::string SinGroup::GetID() const { return "group:" + data.id; }

std::string SinGroup::GetDeck() const { return data.sins.empty() ? std::string() : data.sins.front()->deck; }

DeadlySin SinGroup::GetDeadlySin() const {
    return data.sins.empty() ? DeadlySin::Invalid : data.sins.front()->deadlySin;
}

bool SinGroup::IsCompatible(const IPerson& person) const { return GetFirstAvailableIdx(person) >= 0; }

void SinGroup::OnWillUse(const IPerson& /*person*/) {}

void SinGroup::Forgive() {}

void SinGroup::Punish() {}

float SinGroup::GetForgiveIncome(const WealthRanges& /*wealthRanges*/, IPerson::Wealth /*wealth*/,
                                 int& /*componentsAdded*/) const {
    // The income depends on which member is played, which this call is not told, so it gives 0 and
    // leaves componentsAdded as it was.
    return 0;
}

int SinGroup::GetFirstAvailableIdx(const IPerson& person) const {
    for (std::size_t i = 0; i < sins.size(); ++i) {
        if (sins[i]->IsCompatible(person)) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<Sin> SinGroup::GetSin(int index) const {
    return index >= 0 && index < static_cast<int>(sins.size()) ? sins[index] : nullptr;
}

void SinGroup::Forgive(int index) {
    if (const auto sin = GetSin(index)) sin->Forgive();
}

void SinGroup::Punish(int index) {
    if (const auto sin = GetSin(index)) sin->Punish();
}

Engine::Json SinGroup::ToJSON() const {
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("type", "sinGroup");
    // Saves the bare id, without the "group:" prefix of GetID, because FromJSON compares it with
    // the ids in the decks.
    root.Set("id", data.id);
    return root;
}

void SinGroup::FromJSON(const Engine::Json& root) {
    const std::string& id = root["id"].Text();
    if (game && game->decks) {
        for (const DeckPtr& deck : game->decks->decks) {
            for (const SinGroupData& group : deck->groupSins) {
                if (group.id != id) continue;
                // Group ids are unique across decks; the first one wins.
                data = group;
                CreateMembers();
                return;
            }
        }
    }
    throw std::runtime_error("Cannot find sin group data for id: " + id);
}

}  // namespace Vaskor
