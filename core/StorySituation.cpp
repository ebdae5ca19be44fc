/*
 * Connects a story card to the dealer, the confession card and the save references. A situation
 * gets its card through Initialize, FromSituationID or the card form of PreWarm; only the first
 * two also fill the cast's roles. PreWarm with a start then binds the story and begins it, after
 * which IsPlayable can tell whether anything is left to play. Play hooks the confession card's
 * swipes to OnPlayerDecision, which hands them on to the same story card.
 */
#include "core/StorySituation.h"

#include <stdexcept>
#include <utility>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/IConfessionCard.h"
#include "engine/Log.h"
#include "rules/RandomStoryPerson.h"
#include "rules/StoryPerson.h"
#include "story/Graph.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "story/StoryCharacterManager.h"

namespace Vaskor {

StorySituation::StorySituation() : ISituation(Type::Story) { result = Result::Story; }

// Derived from the card, so it has to run again whenever story is replaced; without a card or its
// story the result is Story.
void StorySituation::SetResult() {
    result = story && story->story && story->story->isSpecialEvent ? Result::SpecialEvent : Result::Story;
}

void StorySituation::Initialize(Game* g, std::shared_ptr<StoryCard> card) {
    game = g;
    story = std::move(card);
    SetResult();
    FillRoles();
}

// Can be repeated without recasting: villagers already assigned and entries that already have a
// person are left alone. It is const because it changes the shared story's cast, not this
// situation.
void StorySituation::FillRoles() const {
    if (!story || !story->story || !game) return;
    Yarrik::Story& cast = *story->story;
    for (Yarrik::Story::CharacterEntry& entry : cast.characters) {
        if (auto role = std::dynamic_pointer_cast<RandomStoryPerson>(entry.person)) {
            if (role->IsAssigned()) continue;
            role->Initialize(game);
            // The role is assigned to this story's cast, which makes IsAssigned the test that
            // keeps the same villager on a later call.
            role->Assign(&cast);
        } else if (!entry.person && !entry.character.empty() && game->storyCharManager) {
            entry.person = game->storyCharManager->Get(entry.character);
            if (!entry.person) {
                // An unregistered character only costs a warning; the entry stays without a person
                // and the other roles are still filled.
                Engine::Log::Warning("[StorySituation] Story " + cast.name + " names the character " +
                                     entry.character + ", who is not registered.");
            }
        }
    }
}

void StorySituation::PreWarm(StoryCard::Start start) {
    if (!story || !story->story) return;
    // Binding comes before Begin, because Begin starts the story running and its nodes may need
    // the game.
    story->story->Bind(game);
    story->Begin(start);
}

void StorySituation::PreWarm(std::shared_ptr<StoryCard> card) {
    story = std::move(card);
    prewarmed = true;
    SetResult();
}

bool StorySituation::CanBePlayed() const {
    const Yarrik::Graph* stage = story && story->story ? story->story->stage() : nullptr;
    return stage && stage->current();
}

// CanBePlayed goes first because it is false without a card, which makes reading story->flowEnded
// valid.
bool StorySituation::IsPlayable() const { return CanBePlayed() && !story->flowEnded; }

std::optional<std::string> StorySituation::GetID() const {
    if (!story || !story->story) return std::nullopt;
    return story->story->name;
}

void StorySituation::Play() {
    if (!story) {
        Engine::Log::Warning("[StorySituation] No story card to play.");
        return;
    }
    // Counted before the story runs, so anything the story does while playing already sees this
    // play included.
    ++story->timesPlayed;
    if (IConfessionCard* card = ConfessionCardHost::Get()) {
        // Set before story->Play, so a decision reached at once already has a receiver for the
        // swipe.
        card->SetCallback([this](bool right) { OnPlayerDecision(right); });
    }
    story->Play();
}

std::shared_ptr<IPerson> StorySituation::GetPerson() const { return story ? story->character() : nullptr; }

void StorySituation::OnPlayerDecision(bool right) {
    if (story) story->OnPlayerDecision(right);
}

// Names the story by deck and name, the same pair FromSituationID searches by. No payload is
// written, so the current stage is not part of the reference.
SituationID StorySituation::AsSituationID() const {
    SituationID ref;
    ref.type = Type::Story;
    if (story && story->story) ref.deckID = story->story->deck;
    ref.id = GetID();
    return ref;
}

void StorySituation::FromSituationID(const SituationID& sRef) {
    const std::string deck = sRef.deckID.value_or("");
    const std::string name = sRef.id.value_or("");
    std::shared_ptr<StoryCard> found;
    if (game && game->decks) {
        for (const std::shared_ptr<StoryCard>& card : game->decks->stories) {
            // Both deck and name must match, so stories that share a name in different decks stay
            // distinct; the first match wins.
            if (card && card->story && card->story->deck == deck && card->story->name == name) {
                found = card;
                break;
            }
        }
    }
    if (!found) throw std::runtime_error("[SituationDealer] Cannot find story: " + name);
    // Runs before the stage is checked, so after a refused payload this situation already holds
    // the found card with its roles filled.
    Initialize(game, found);
    if (sRef.payload) {
        // The stage is looked up before currentStage is written, so an unknown name never replaces
        // a valid stage.
        if (found->story->GetStageGraph(*sRef.payload)) {
            found->story->currentStage = *sRef.payload;
        } else {
            Engine::Log::Warning("[StorySituation] Story " + name + " has no stage " + *sRef.payload +
                                 "; its stage stays " + found->story->currentStage + ".");
            throw std::runtime_error("[SituationDealer] Story " + name + " cannot be played.");
        }
    }
    // Tested after the payload is applied, so it judges the stage that will actually be played.
    if (!CanBePlayed()) throw std::runtime_error("[SituationDealer] Story " + name + " cannot be played.");
}

IPerson::AudioClip StorySituation::GetMumble() const {
    const std::shared_ptr<StoryPerson> person = story ? story->character() : nullptr;
    return person ? person->GetVoice(nullptr, true) : IPerson::AudioClip();
}

}  // namespace Vaskor
