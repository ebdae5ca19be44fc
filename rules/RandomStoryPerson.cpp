/*
 * Casts a villager into a story role and keeps the choice across saves. Assign filters the pool by
 * the requirements and takes over the chosen villager's record, which from then on marks the role
 * as taken. FromJSON finds the villager again by the saved id instead of drawing anew, and Reset
 * drops the record so that a later Assign may choose again.
 */
#include "rules/RandomStoryPerson.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/ConfessionPool.h"
#include "rules/RandomPerson.h"
#include "story/Story.h"

RandomStoryPerson::RandomStoryPerson() {
    requirements.gender = Gender::Neutral;
    requirements.wealth = Wealth::Any;
}

// A record with an empty family name still counts as unassigned, so Assign may replace it and
// ToJSON leaves it out.
bool RandomStoryPerson::IsAssigned() const { return data && !data->familyName.empty(); }

void RandomStoryPerson::Assign(const Yarrik::Story* parentStory) {
    if (IsAssigned() || !game || !game->decks || !game->decks->confessions) return;

    // Records are compared by pointer, not by content. With no parent story nobody is excluded.
    auto alreadyCast = [parentStory](const std::shared_ptr<const PersonData>& record) {
        if (!parentStory) return false;
        return std::any_of(
            parentStory->characters.begin(), parentStory->characters.end(),
            [&](const Yarrik::Story::CharacterEntry& entry) { return entry.person && entry.person->data == record; });
    };
    std::vector<std::shared_ptr<const PersonData>> candidates;
    for (const Imbrel::Cards::CardPtr& card : game->decks->confessions->random.CreateCardArray()) {
        auto villager = std::dynamic_pointer_cast<RandomPerson>(card);
        if (!villager || !villager->data) continue;
        if (requirements.gender != Gender::Neutral && villager->GetGender() != requirements.gender) continue;
        if (requirements.wealth != Wealth::Any && villager->GetWealth() != requirements.wealth) continue;
        if (!requirements.profession.empty() && villager->GetProfession() != requirements.profession) continue;
        if (alreadyCast(villager->data)) continue;
        candidates.push_back(villager->data);
    }
    if (candidates.empty()) {
        Engine::Log::Warning("[RandomStoryPerson] Cannot find a valid person to satisfy requirements.");
        return;
    }
    // The upper bound has to be exclusive: with three candidates the index must be 0, 1 or 2. An
    // empty list has already returned above.
    InitializeData(
        candidates[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))]);
}

IPerson::Sprite RandomStoryPerson::GetPortrait() const {
    return IsAssigned() ? StoryPerson::GetPortrait() : Sprite(kUnassignedPortrait);
}

Engine::Json RandomStoryPerson::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    if (IsAssigned()) node.Set("id", data->GetRefID());
    return node;
}

void RandomStoryPerson::FromJSON(const Engine::Json& root) {
    game = dynamic_cast<Vaskor::Game*>(context);
    // The old record goes first, so a failed lookup below leaves the role unassigned and not with
    // its former villager.
    data.reset();
    const std::string& id = root["id"].Text();
    if (id.empty()) {
        Engine::Log::Warning("[RandomStoryPerson] Cannot load RandomStoryPerson from id: -1.");
        return;
    }
    std::shared_ptr<RandomPerson> villager = game && game->decks ? game->decks->GetRandomPerson(id) : nullptr;
    if (!villager) {
        Engine::Log::Warning("[RandomStoryPerson] Cannot find RandomPerson of id: " + id);
        return;
    }
    InitializeData(villager->data);
}

void RandomStoryPerson::Reset() {
    StoryPerson::Reset();
    data.reset();
}
