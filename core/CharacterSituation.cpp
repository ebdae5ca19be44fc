/*
 * Plays one story character's confession from start to finish. FromSituationID has to run first,
 * since it picks the person and then a deed from that person's own sins. Play then shows the deed
 * on the shared confession card and leaves a listener there. The answer comes back through
 * OnPlayerDecision, which applies the sin, books its gold and hands the situation back to the
 * handler. AsSituationID writes the same two choices into a reference that FromSituationID can
 * read again.
 */
#include "core/CharacterSituation.h"

#include <stdexcept>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/IConfessionCard.h"
#include "core/ISituationHandler.h"
#include "core/RandomSituation.h"
#include "core/Settlement.h"
#include "core/SituationID.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/ConfessionPool.h"
#include "rules/NameManager.h"
#include "rules/Purse.h"
#include "rules/Sin.h"
#include "rules/StoryPerson.h"
#include "story/StoryCharacterManager.h"

namespace Vaskor {
namespace {

const NameManager& NamesOf(const Game* game) {
    // Static, so that the returned reference stays valid after the call when there is no
    // settlement or it has no names.
    static const NameManager none;
    return game && game->settlement && game->settlement->names() ? *game->settlement->names() : none;
}

}  // namespace

std::optional<std::string> CharacterSituation::GetID() const {
    if (!person) return std::nullopt;
    return person->name;
}

std::shared_ptr<IPerson> CharacterSituation::GetPerson() const { return person; }

void CharacterSituation::Play() {
    if (!IsPlayable()) {
        Engine::Log::Warning("[CharacterSituation] Cannot play a situation without a character or a sin.");
        return;
    }
    const std::string text = RandomSituation::PreprocessSin(deed->description(), NamesOf(game));
    IConfessionCard* card = ConfessionCardHost::Get();
    if (!card) {
        Engine::Log::Info("[CharacterSituation] No confession card to show: " + text);
        return;
    }
    // The listener holds a bare pointer to this situation, so the situation must outlive it;
    // OnPlayerDecision takes it off the card again.
    card->SetCallback([this](bool right) { OnPlayerDecision(right); });
    card->Show(deed->data, text, person);
}

void CharacterSituation::OnPlayerDecision(bool right) {
    result = right ? Result::Forgiven : Result::Punished;
    if (IConfessionCard* card = ConfessionCardHost::Get()) card->SetCallback(nullptr);
    if (!deed) {
        Engine::Log::Warning("[CharacterSituation] Unhandled sin type: null");
    } else {
        right ? deed->Forgive() : deed->Punish();
        if (deed->data && game && game->purse) {
            const SinData& row = *deed->data;
            // A modifier of 0 books nothing: with forgiveGoldMod 10 and punishGoldMod 0, forgiving
            // adds a transaction of 10 and punishing adds none.
            const int gold = right ? row.forgiveGoldMod : row.punishGoldMod;
            if (gold != 0) {
                game->purse->AddTransaction("Confession of " + (person ? person->GetFullName() : std::string()),
                                            gold, row.forgiveGoldMod > 0 ? "Bribe" : "Alms", false);
            }
        }
    }
    if (game) game->onSituationDone.Invoke(this);
    // The handler may drop this situation: nothing may follow this call.
    if (game && game->situationHandler) game->situationHandler->OnSituationResolved(this);
}

SituationID CharacterSituation::AsSituationID() const {
    SituationID ref;
    ref.type = Type::Character;
    ref.deckID = deed ? deed->GetDeck() : std::string();
    ref.id = GetID();
    ref.payload = deed ? deed->GetID() : std::string();
    return ref;
}

void CharacterSituation::FromSituationID(const SituationID& sRef) {
    const std::string id = sRef.id.value_or("");
    // When the lookup gives null, the story deck is drawn from below, just as for an empty id.
    if (!id.empty() && game && game->storyCharManager) person = game->storyCharManager->Get(id);
    if (!person && game && game->decks && game->decks->confessions) {
        person = std::dynamic_pointer_cast<StoryPerson>(game->decks->confessions->story.Draw(nullptr));
    }
    if (!person) throw std::runtime_error("[CharacterSituation] No character to draw.");

    const std::string payload = sRef.payload.value_or("");
    if (!payload.empty()) {
        // Both forms are read: "sin:12" has its colon at index 3, so "12" is parsed, and a plain
        // "12" is parsed whole. Text that is not a number gives a null deed, which is then
        // replaced by the person's next sin.
        const std::size_t colon = payload.find(':');
        const std::optional<std::int32_t> sinId =
            Engine::ParseInt32(colon == std::string::npos ? payload : payload.substr(colon + 1));
        deed = sinId ? person->ExtractSin(*sinId) : nullptr;
    }
    if (!deed) deed = std::dynamic_pointer_cast<Sin>(person->GetSin());
    if (!deed) throw std::runtime_error("[CharacterSituation] No sin to draw for " + person->GetFullName());
}

IPerson::AudioClip CharacterSituation::GetMumble() const {
    return person ? person->GetVoice(deed.get(), true) : IPerson::AudioClip();
}

}  // namespace Vaskor
