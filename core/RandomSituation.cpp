/*
 * Runs a single confession, from choosing the deed to booking its outcome. Initialize stores the
 * person and the deed, and GetSin reduces the deed, which may be a sin, a group or a stream, to
 * the one sin to show. Play fills in names and gives the confession card a callback, through which
 * the answer reaches OnPlayerDecision; that applies the answer, books gold and reports to the
 * game. AsSituationID and FromSituationID turn the situation into a reference and back, with a
 * freshly drawn villager when the reference no longer resolves.
 */
#include "core/RandomSituation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/IConfessionCard.h"
#include "core/ISituationHandler.h"
#include "core/Settlement.h"
#include "engine/Log.h"
#include "rules/ConfessionPool.h"
#include "rules/ISinUtility.h"
#include "rules/NameManager.h"
#include "rules/PersonData.h"
#include "rules/Purse.h"
#include "rules/RandomPerson.h"
#include "rules/Sin.h"
#include "rules/SinCardDealer.h"
#include "rules/SinGroup.h"
#include "rules/SinStream.h"

namespace Vaskor {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool HasUnused(const std::vector<std::string>& names, const std::vector<std::string>& used) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return !Contains(used, name); });
}

// A first name of the gender not yet in `used`, drawn again and again; when
// the table holds no unused one, a repeated name with a warning.
std::string DrawDistinctName(const NameManager& names, IPerson::Gender gender, std::vector<std::string>& used) {
    // Settled before any redraw, because with every name taken the loop below would never end. An
    // empty table also counts as having none unused. Neutral may use either table, so one free
    // name in either is enough.
    bool anyUnused = gender == IPerson::Gender::Neutral
                         ? HasUnused(names.maleNames, used) || HasUnused(names.femaleNames, used)
                         : HasUnused(names.FirstNames(gender), used);
    std::string name = names.GetFirstName(gender);
    if (!anyUnused) {
        Engine::Log::Warning("[RandomSituation] Not enough distinct first names; the name " + name + " repeats.");
    } else {
        while (Contains(used, name)) name = names.GetFirstName(gender);
    }
    used.push_back(name);
    return name;
}

// Resumes behind the inserted text, so a replacement that contains the searched text is not
// replaced again: "a" to "aa" turns "aba" into "aabaa". The searched text must not be empty, or
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

const NameManager& NamesOf(const Game* game) {
    // Static, so that the returned reference stays valid after the call.
    static const NameManager none;
    return game && game->settlement && game->settlement->names() ? *game->settlement->names() : none;
}

// Null when the game has no confession pool or the drawn card is not a RandomPerson; Initialize
// accepts a null person.
std::shared_ptr<RandomPerson> DrawVillager(const Game* game) {
    if (!game || !game->decks || !game->decks->confessions) return nullptr;
    return std::dynamic_pointer_cast<RandomPerson>(game->decks->confessions->random.Draw(nullptr));
}

}  // namespace

RandomSituation::RandomSituation(bool ignoreParentHandler) : RandomSituation(Type::Random, ignoreParentHandler) {}

RandomSituation::RandomSituation(Type situationType, bool ignore)
    : ISituation(situationType), ignoreParentHandler(ignore) {}

// Lets the dealer pick a sin for this person. Without a person, dealer or fitting sin it still
// initialises, and IsPlayable then reports false.
void RandomSituation::Initialize(Game* g, std::shared_ptr<IPerson> newPerson) {
    SinPtr next;
    if (newPerson && g && g->decks && g->decks->sins) next = g->decks->sins->GetNextSin(*newPerson);
    if (!next) Engine::Log::Warning("[RandomSituation] No sin suits the person; the situation cannot be played.");
    Initialize(g, std::move(newPerson), std::move(next));
}

void RandomSituation::Initialize(Game* g, std::shared_ptr<IPerson> newPerson, SinPtr newDeed) {
    ISituation::Initialize(g);
    person = std::move(newPerson);
    deed = std::move(newDeed);
    // Reset first, so that no index from an earlier deed survives; -1 means no item.
    groupItemIdx = -1;
    if (auto group = std::dynamic_pointer_cast<SinGroup>(deed)) {
        if (person) groupItemIdx = group->GetFirstAvailableIdx(*person);
        // Reached when the group has no item for this person or there is no person at all. Person
        // and deed have already been replaced by then, so a caller that catches this must not go
        // on using the situation.
        if (groupItemIdx < 0)
            throw std::runtime_error("Shouldn't construct RandomSituation from incompatible Group setup.");
    }
}

// Identifies the person, not the sin, which AsSituationID stores as the payload.
std::optional<std::string> RandomSituation::GetID() const {
    if (!person || !person->data) return std::nullopt;
    return person->data->GetRefID();
}

// Resolved afresh on each call: a group by the index chosen in Initialize, a stream by its current
// caret. Null when there is no deed or the caret has no sin.
std::shared_ptr<Sin> RandomSituation::GetSin() const {
    if (auto sin = std::dynamic_pointer_cast<Sin>(deed)) return sin;
    if (auto group = std::dynamic_pointer_cast<SinGroup>(deed)) return group->GetSin(groupItemIdx);
    if (auto stream = std::dynamic_pointer_cast<SinStream>(deed)) {
        auto found = stream->sins.find(stream->caret);
        return found == stream->sins.end() ? nullptr : found->second;
    }
    return nullptr;
}

bool RandomSituation::IsPlayable() const { return person && GetSin(); }

void RandomSituation::Play() {
    if (!IsPlayable()) {
        Engine::Log::Warning("[RandomSituation] Cannot play a situation without a person or a deed.");
        return;
    }
    std::shared_ptr<Sin> sin = GetSin();
    // Names are drawn on each call, so playing the same situation again can show others.
    std::string text = PreprocessSin(sin->description(), NamesOf(game));
    IConfessionCard* card = ConfessionCardHost::Get();
    // Without a card the text is only logged and no callback is set, so no answer follows from
    // this call.
    if (!card) {
        Engine::Log::Info("[RandomSituation] No confession card to show: " + text);
        return;
    }
    // Set before Show, so an answer finds its listener. The callback holds a bare pointer to this
    // situation, which must therefore live as long as the callback can be called.
    card->SetCallback([this](bool right) { OnPlayerDecision(right); });
    card->Show(sin->data, text, person);
}

void RandomSituation::OnPlayerDecision(bool right) {
    // A story's random sin answers through the story, whose listener stays.
    if (IConfessionCard* card = ConfessionCardHost::Get(); card && !ignoreParentHandler) card->SetCallback(nullptr);
    // Set before the listeners and the handler are called below, so they can read the outcome.
    result = right ? Result::Forgiven : Result::Punished;

    if (auto group = std::dynamic_pointer_cast<SinGroup>(deed)) {
        // Applied to the one item chosen for this person, not to the group as a whole.
        right ? group->Forgive(groupItemIdx) : group->Punish(groupItemIdx);
    } else if (auto sin = std::dynamic_pointer_cast<Sin>(deed)) {
        right ? sin->Forgive() : sin->Punish();
    } else {
        Engine::Log::Warning("[RandomSituation] Unhandled sin type: " +
                             (deed ? deed->ToString() : std::string("null")));
    }

    std::shared_ptr<Sin> played = GetSin();
    if (played && played->data && game && game->purse) {
        const SinData& row = *played->data;
        int gold = right ? row.forgiveGoldMod : row.punishGoldMod;
        if (gold != 0) {
            std::string name = person ? person->GetFullName() : std::string("Unknown");
            // The label goes by the sign of the row's forgive amount, whichever answer was given.
            // Forgiving with forgiveGoldMod 5 books 5 as "Bribe"; with -3 it books -3 as "Alms".
            // An amount of 0 books nothing.
            game->purse->AddTransaction("Confession of " + name, gold, row.forgiveGoldMod > 0 ? "Bribe" : "Alms",
                                        false);
        }
    }

    // Comes before the handler's call, while this situation still exists, and after the booking,
    // so listeners see the purse already changed.
    if (game) game->onSituationDone.Invoke(this);
    // The handler may drop this situation: nothing may follow this call.
    if (!ignoreParentHandler && game && game->situationHandler) game->situationHandler->OnSituationResolved(this);
}

// The index within a group is not stored; Initialize works it out again from the person when the
// reference is read.
SituationID RandomSituation::AsSituationID() const {
    SituationID ref;
    ref.type = Type::Random;
    if (deed) ref.deckID = deed->GetDeck();
    ref.id = GetID();
    if (deed) ref.payload = deed->GetID();
    return ref;
}

// Uses the game already set on this situation. Person and sin must both be found; if either is
// missing the other is discarded too, and a new villager gets a sin chosen for them.
void RandomSituation::FromSituationID(const SituationID& sRef) {
    std::shared_ptr<IPerson> found;
    if (sRef.id && !sRef.id->empty() && game && game->decks) found = game->decks->GetRandomPerson(*sRef.id);
    SinPtr sin = ISinUtility::Find(sRef.payload.value_or(""), sRef.deckID.value_or(""), game);
    if (found && sin) {
        Initialize(game, std::move(found), std::move(sin));
        return;
    }
    Initialize(game, DrawVillager(game));
}

// The temporary pointer from GetSin lives until the whole expression ends, so the raw pointer
// holds throughout the call. It is null when there is no sin.
IPerson::AudioClip RandomSituation::GetMumble() const { return person ? person->GetVoice(GetSin().get(), false) : ""; }

std::string RandomSituation::GetTavernWhisper() const {
    std::shared_ptr<Sin> sin = GetSin();
    if (!sin || !sin->data) return {};
    std::string text = sin->data->whisper;
    // A missing person is worded as male, and every gender other than Male as female. "The
    // $gender$ lost $ppos$ hat" becomes "The man lost his hat" or "The woman lost her hat".
    bool male = !person || person->GetGender() == IPerson::Gender::Male;
    ReplaceAll(text, "$gender$", male ? "man" : "woman");
    ReplaceAll(text, "$ppers$", male ? "he" : "she");
    ReplaceAll(text, "$ppos$", male ? "his" : "her");
    return text;
}

// Placeholders open with a dollar sign and have no closing one. "$maleName met $maleName for $5"
// may become "Tom met Jack for $5": each placeholder draws a new name, and the last dollar matches
// none and stays. Finished text goes to a separate string, so a drawn name is not searched for
// placeholders.
std::string RandomSituation::PreprocessSin(const std::string& text, const NameManager& names) {
    static const std::pair<const char*, IPerson::Gender> kPlaceholders[] = {
        {"maleName", IPerson::Gender::Male},
        {"femaleName", IPerson::Gender::Female},
        {"neutralName", IPerson::Gender::Neutral},
    };
    // Shared by all genders but only for this text, so a name is not given to two people in one
    // confession.
    std::vector<std::string> used;
    std::string done;
    std::string_view rest = text;
    for (std::size_t dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
        done.append(rest.substr(0, dollar));
        rest.remove_prefix(dollar + 1);
        // Matches by prefix, so letters right behind a placeholder stay in the text: "$maleNames"
        // gives a name followed by "s".
        const auto* placeholder = std::find_if(std::begin(kPlaceholders), std::end(kPlaceholders),
                                               [&](const auto& entry) { return rest.starts_with(entry.first); });
        if (placeholder == std::end(kPlaceholders)) {
            done.push_back('$');  // not a placeholder: kept as written
            continue;
        }
        rest.remove_prefix(std::string_view(placeholder->first).size());
        done.append(DrawDistinctName(names, placeholder->second, used));
    }
    // The remainder after the last dollar sign, or the whole text when it has none.
    done.append(rest);
    return done;
}

}  // namespace Vaskor
