/*
 * Turns weighted references into situations and keeps the bucket in step with promises, story
 * weights and tutorial progress. Draw picks a reference and passes it to CreateSituation, which
 * also rebuilds saved situations for FromJSON; the pre-draw queue calls back into both methods.
 * Clock events merely age the promises, and a due one enters the bucket when GetNext runs
 * CheckPromises. Initialize must set the game before Reset, since the new bucket and the tutorial
 * scripting are built from it.
 */
#include "core/SituationDealer.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/ChallengeSituation.h"
#include "core/CharacterSituation.h"
#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/MagicPotionResupply.h"
#include "core/PromiseKinds.h"
#include "core/RandomSituation.h"
#include "core/ScriptedSituation.h"
#include "core/SituationID.h"
#include "core/StorySituation.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "rules/ConfessionPool.h"
#include "rules/PersonData.h"
#include "rules/Purse.h"
#include "rules/RandomPerson.h"
#include "rules/ScriptedPerson.h"
#include "rules/StoryPerson.h"
#include "story/CardGraph.h"
#include "story/Story.h"
#include "story/StoryCard.h"

namespace Vaskor {
namespace {

using Type = ISituation::Type;

const char* TypeName(Type type) {
    switch (type) {
        case Type::Random: return "Random";
        case Type::Scripted: return "Scripted";
        case Type::Story: return "Story";
        case Type::Challenge: return "Challenge";
        case Type::Character: return "Character";
        case Type::Deed: return "Deed";
    }
    return "Unknown";
}

// Each call makes a new object, and the bucket tells its entries apart by object. Code that wants
// an entry already there has to search for it by its fields.
SituationRef MakeRef(Type type, std::optional<std::string> deckID, std::optional<std::string> id, int baseWeight,
                     std::optional<std::string> payload = std::nullopt) {
    return std::make_shared<SituationID>(
        SituationID{type, std::move(deckID), std::move(id), baseWeight, std::move(payload)});
}

// Same type and id; the deck is not compared.
bool SameTypeAndId(const SituationID& a, const SituationID& b) { return a.type == b.type && a.id == b.id; }

// The fields are optionals: two absent decks are equal, but an absent deck and an empty one are
// not.
bool SameEntry(const SituationID& a, const SituationID& b) { return SameTypeAndId(a, b) && a.deckID == b.deckID; }

ConfessionPool* PoolOf(const Game* game) {
    return game && game->decks ? game->decks->confessions.get() : nullptr;
}

// Without a game or its tutorials a step counts as not played, so Draw then keeps to the generic
// entries.
bool Played(const Game* game, Tutorials::Step step) {
    return game && game->tutorials && game->tutorials->IsPlayed(step);
}

}  // namespace

// The bucket is not filled here; Reset builds it for a new game and FromJSON for a loaded one.
void SituationDealer::Initialize(Game* g) {
    game = g;
    situationBuffer_.Reset();
    promises_ = Promises(game);
}

void SituationDealer::Reset() {
    cached.reset();
    RecreateBucket(false);
    situationBuffer_.Reset();
    promises_ = Promises(game);
    // Has to come last: it searches the rebuilt bucket, adds to the new promises and fills the
    // cache, all of which the steps above would wipe out.
    ResetTutorial();
}

SituationPtr SituationDealer::GetNext() {
    // This path returns before CheckPromises, so promises that are already due wait for a later
    // call. The exchange empties the cache, which keeps the same situation from being handed out
    // twice.
    if (cached) {
        SituationPtr next = std::exchange(cached, nullptr);
        // A new game's first story was only prepared: it runs now. (A cached
        // situation from a save was made, and run, by CreateSituation; it
        // is bound to the game again, as its wildcards were taken while the
        // save loaded: on the title screen no priest is named yet.)
        auto story = std::dynamic_pointer_cast<StorySituation>(next);
        if (story && story->prewarmed) {
            story->Initialize(game, story->story);
            story->PreWarm();
        } else if (story && story->story && story->story->story) {
            story->story->story->Bind(game);
        }
        return next;
    }
    // A due promise that took the place of an entry is drawn at once; a
    // failed draw still lets the queue's head come in.
    const bool replaced = CheckPromises() > 0;
    // A promise that merely added an entry is not counted, so the queue's head is still dealt
    // before it. Whichever source is asked first, the other serves as the fallback, and null means
    // that both gave nothing.
    SituationPtr next = replaced ? Draw() : situationBuffer_.GetNext();
    if (!next) next = replaced ? situationBuffer_.GetNext() : Draw();
    return next;
}

SituationPtr SituationDealer::Draw() {
    const bool allEntries = FirstNewSeasonPlayed();
    const ConfessionPool* pool = PoolOf(game);
    const bool poolHasPeople = pool && pool->Count() > 0;
    for (int attempt = 0; attempt < maxDrawAttempts; ++attempt) {
        // The list is built anew on each attempt, because a failed one may have taken its
        // reference out of the bucket.
        auto candidates = std::make_shared<Bucket::Entries>();
        bucket_.Map([&](const SituationRef& reference, int weight) {
            if (weight <= 0) return;
            if (!allEntries && !ISituation::IsGenericSituation(reference->type)) return;
            // The placeholder stays in the bucket after a failure, so offering it with an empty
            // pool could spend all 16 attempts on it.
            if (reference->type == Type::Deed && !poolHasPeople) return;
            candidates->emplace_back(reference, weight);
        });
        if (candidates->empty()) break;
        // TakeOne works on the temporary list, so the pick by itself does not change the bucket. A
        // story or scripted entry leaves it in CreateSituation, while a Deed entry remains for
        // later draws.
        const SituationRef reference = Bucket::From(std::move(candidates)).TakeOne();
        if (SituationPtr situation = CreateSituation(reference)) {
            if (allEntries) UpdateStoryWeights(*situation);
            return situation;
        }
        Engine::Log::Warning("[SituationDealer] Should not draw impossible to play situation in the first place.");
        // The Deed placeholder stays: it fails only when a person of the
        // pool cannot be made into a situation.
        if (reference->type != Type::Deed) bucket_.Remove(reference);
    }
    Engine::Log::Warning("[SituationDealer] Nothing in the bucket can be played now.");
    return nullptr;
}

SituationPtr SituationDealer::CreateSituation(const SituationRef& requested) {
    if (!requested) return nullptr;
    SituationRef reference = requested;
    if (!ISituation::IsGenericSituation(reference->type)) {
        // The search goes by fields because a reference read from a save is a different object
        // from the bucket's entry. The entry goes before the situation is made, so a story or
        // scripted reference that fails below is gone as well, and one that succeeds cannot be
        // drawn again while it is queued or in play.
        bucket_.Remove(bucket_.Get([&](const SituationRef& entry) { return SameEntry(*entry, *reference); }));
    }

    SituationPtr situation;
    switch (reference->type) {
        case Type::Random:
            situation = std::make_shared<RandomSituation>();
            break;
        case Type::Challenge:
            situation = std::make_shared<ChallengeSituation>();
            break;
        case Type::Deed: {
            ConfessionPool* pool = PoolOf(game);
            // Without a pool the card is null, both casts below fail and the last branch returns
            // null.
            const Imbrel::Cards::CardPtr card = pool ? pool->Draw(nullptr) : nullptr;
            if (auto villager = std::dynamic_pointer_cast<RandomPerson>(card)) {
                // The placeholder names nobody, so it is exchanged for a reference to the person
                // drawn. FromSituationID below then gets a concrete Random or Character reference,
                // with base weight 0 because it has no bucket entry of its own.
                reference = MakeRef(Type::Random, std::nullopt, villager->data ? villager->data->GetRefID() : "", 0);
                situation = std::make_shared<RandomSituation>();
            } else if (auto character = std::dynamic_pointer_cast<StoryPerson>(card)) {
                reference = MakeRef(Type::Character, std::nullopt, character->name, 0);
                situation = std::make_shared<CharacterSituation>();
            } else {
                Engine::Log::Warning("[SituationDealer] Unknown card drawn from confessions: " +
                                     (card ? card->ToString() : std::string()));
                return nullptr;
            }
            break;
        }
        case Type::Story:
            situation = std::make_shared<StorySituation>();
            break;
        case Type::Scripted:
            situation = std::make_shared<ScriptedSituation>();
            break;
        case Type::Character:
            situation = std::make_shared<CharacterSituation>();
            break;
    }
    if (!situation) {
        // Scripted and character situations come with the story layer.
        Engine::Log::Warning(std::string("[SituationDealer] Cannot create situation: ") + TypeName(reference->type) +
                             " situations are not available yet.");
        return nullptr;
    }

    try {
        situation->Initialize(game);
        if (auto challenge = std::dynamic_pointer_cast<ChallengeSituation>(situation)) {
            // A challenge takes its reference through its own Initialize overload, after the
            // general one above; the other kinds take theirs through FromSituationID.
            challenge->Initialize(game, *reference);
        } else {
            situation->FromSituationID(*reference);
        }
        if (auto story = std::dynamic_pointer_cast<StorySituation>(situation)) {
            story->PreWarm(restoring_ ? StoryCard::Start::Resumed : StoryCard::Start::New);
        }
    } catch (const std::exception& error) {
        // A standard exception during set-up becomes an ordinary null result, so Draw can try
        // another reference and a load can go on without this situation.
        Engine::Log::Warning(std::string("[SituationDealer] Cannot create situation: ") + error.what());
        return nullptr;
    }
    // A situation that was made but cannot be played now counts as a failure, just like one that
    // could not be made. Its story or scripted entry has already left the bucket and is not put
    // back.
    return situation->IsPlayable() ? situation : nullptr;
}

int SituationDealer::CheckPromises() {
    int replacements = 0;
    for (const PromisePtr& promise : promises_.Check()) {
        const SituationRef& promised = promise->situation;
        int weight = promise->promisedWeight;
        // The deck is left out of this comparison, so a promise also replaces an entry of the same
        // type and id from another deck.
        const SituationRef existing =
            bucket_.Get([&](const SituationRef& entry) { return SameTypeAndId(*entry, *promised); });
        if (existing) {
            bucket_.Remove(existing);
            // A promised weight of -1 stands for a base weight. If the replaced entry has base
            // weight 40 and currently weighs 46, the promise goes in at 40; with no entry to
            // replace, the promised reference's own base weight is used.
            if (weight == -1) weight = existing->baseWeight;
            ++replacements;
        } else if (weight == -1) {
            weight = promised->baseWeight;
        }
        // The promised reference goes in as its own object rather than as a new weight on the old
        // one, because its payload, such as the stage FirstDayEnd, has to come along.
        bucket_.Set(promised, weight, true);
    }
    return replacements;
}

void SituationDealer::UpdateStoryWeights(const ISituation& dealt) {
    // Set is given references that are already in the bucket, so it changes their weights and adds
    // no entry during the walk.
    for (const auto& [reference, weight] : bucket_.Data()) {
        if (reference->type != Type::Story) continue;
        if (dealt.type == Type::Story) {
            // A growing story with base weight 10 stands at 16 after three deals of other kinds
            // (10 + 3 * 2), and a story deal puts it back to 10. This also undoes a weight given
            // through OverrideWeight or a promise.
            bucket_.Set(reference, reference->baseWeight, true);
            continue;
        }
        const std::shared_ptr<Yarrik::Story> story =
            game && game->decks ? game->decks->GetStoryById(reference->id.value_or(""), reference->deckID.value_or(""))
                                : nullptr;
        if (!story) {
            Engine::Log::Warning("[SituationDealer] Cannot find story: " + reference->id.value_or("") +
                                 " when trying to update weights.");
        } else if (story->incrementWeight) {
            bucket_.Set(reference, weight + storyWeightAdjustmentStep, true);
        }
    }
}

void SituationDealer::RecreateBucket(bool keepExistingWeights) {
    // Built apart from the current bucket, whose weights are still needed further down, and put in
    // its place at the end.
    Bucket fresh;
    fresh.Set(MakeRef(Type::Deed, std::nullopt, std::nullopt, genericsWeight), genericsWeight, true);
    if (game && game->decks) {
        for (const std::shared_ptr<ScriptedPerson>& person : game->decks->scriptedPeople) {
            if (!person || !person->graph) {
                Engine::Log::Warning("[SituationDealer] Shouldn't encounter null special here.");
                continue;
            }
            fresh.Set(std::make_shared<SituationID>(person->AsSituationRef()), person->graph->initialWeight, true);
        }
        for (const std::shared_ptr<StoryCard>& card : game->decks->stories) {
            if (!card || !card->story) {
                Engine::Log::Warning("[SituationDealer] Shouldn't encounter null story here.");
                continue;
            }
            // Leaving these stories out here also keeps them out when existing weights are kept,
            // because the merge below goes through the fresh entries and not the old ones.
            if (card->story->completed || card->weight == 0) continue;
            fresh.Set(MakeRef(Type::Story, card->story->deck, card->story->name, card->weight), card->weight, true);
        }
    }
    if (keepExistingWeights) {
        const Bucket::Entries old = bucket_.Data();
        for (const auto& [reference, weight] : fresh.Data()) {
            for (const auto& [oldReference, oldWeight] : old) {
                if (SameTypeAndId(*oldReference, *reference)) {
                    // Just the weight is carried over: a story with base weight 10 that had grown
                    // to 16 stays at 16, and its reference still says 10 for the next reset. Old
                    // entries without a fresh match, such as a challenge put in by AddSituation,
                    // are dropped.
                    fresh.Set(reference, oldWeight, true);
                    break;
                }
            }
        }
    }
    bucket_ = fresh;
}

void SituationDealer::ResetTutorial() {
    // The Jack of Spades opens a new game, and returns at the first day's end
    // and the second new season, once story situations can be made.
    const auto isAce = [](const std::shared_ptr<StoryCard>& card) {
        return card && card->story && card->story->name == "Jack of Spades";
    };
    std::shared_ptr<StoryCard> ace;
    if (game && game->decks) {
        const auto found = std::find_if(game->decks->stories.begin(), game->decks->stories.end(), isAce);
        if (found != game->decks->stories.end()) ace = *found;
    }
    if (ace) {
        auto first = std::make_shared<StorySituation>();
        first->PreWarm(ace);
        cached = first;
        // The stage is set on the story itself, which the deck's card and the prepared situation
        // share, so it must be in place before GetNext starts the cached story.
        ace->story->currentStage = Played(game, Tutorials::Step::FirstAceCard) ? "NewGame" : "First";
        if (!Played(game, Tutorials::Step::FirstEndOfDay)) {
            SituationRef dayEnd = std::make_shared<SituationID>(first->AsSituationID());
            // The payload names the stage to play. If the story's own entry is in the bucket when
            // the promise falls due, CheckPromises replaces it, and GetNext then draws at once
            // instead of taking the queue's head.
            dayEnd->payload = "FirstDayEnd";
            promises_.AddPromise(std::make_shared<DayEndPromise>(dayEnd, 0, 10));
        }
    } else {
        Engine::Log::Warning("[SituationDealer] Cannot hardcode Ace as the first card. Cannot find it.");
    }
    if (!Played(game, Tutorials::Step::Wife)) {
        // Unlike the two promises for the Jack of Spades, this one does not depend on finding that
        // card.
        promises_.AddPromise(std::make_shared<DayEndPromise>(
            MakeRef(Type::Story, "Tutorial", "WifeTutorial", 0, "Tutorial"), 0, 10));
    }
    if (ace && !Played(game, Tutorials::Step::FirstNewSeason2)) {
        // This situation serves only to produce the reference below; the promise is given the
        // reference, not the situation.
        auto second = std::make_shared<StorySituation>();
        second->PreWarm(ace);
        SituationRef newSeason = std::make_shared<SituationID>(second->AsSituationID());
        newSeason->payload = "FirstNewSeason";
        promises_.AddPromise(std::make_shared<SeasonPromise>(newSeason, 2, 1000000));
    }
    if (Played(game, Tutorials::Step::FirstEnterTavern) && !Played(game, Tutorials::Step::Chloroform)) {
        SituationRef salesman = bucket_.Get([](const SituationRef& entry) {
            return entry->deckID == "Chloroform" && entry->id == "Salesman";
        });
        if (salesman) {
            bucket_.Remove(salesman);
        } else {
            salesman = MakeRef(Type::Story, "Chloroform", "Salesman", 100, "Initial");
        }
        // An existing entry is put back as the same object, keeping its base weight and payload.
        // Either way the weight is now 25; for a reference made above, the next reset in
        // UpdateStoryWeights raises it to its base weight of 100.
        bucket_.Set(salesman, 25, true);
    }
    // This cannot follow the branch above in the same call, since that one needs the Chloroform
    // step unplayed and this one needs it played.
    if (Played(game, Tutorials::Step::Chloroform) && game->purse && game->purse->chloroform >= 1) {
        MagicPotionResupply::Schedule(game);
    }
}

void SituationDealer::AddSituation(const SituationRef& reference, int weight) {
    if (!reference || weight == 0) return;
    // A separate object with equal fields would become a second entry. To change an entry known by
    // its fields, use OverrideWeight.
    bucket_.Set(reference, weight, true);
}

void SituationDealer::OverrideWeight(const SituationID& reference, int weight) {
    // The deck counts here, unlike in CheckPromises, so stories with the same id in two decks keep
    // separate weights.
    const SituationRef entry = bucket_.Get([&](const SituationRef& item) { return SameEntry(*item, reference); });
    if (entry) bucket_.Set(entry, weight == -1 ? entry->baseWeight : weight, true);
}

void SituationDealer::RemoveSituation(const SituationID& reference) {
    bucket_.Remove([&](const SituationRef& item) { return SameEntry(*item, reference); });
}

void SituationDealer::OnGameEvent(GameTime::Event event) {
    switch (event) {
        case GameTime::Event::OnSeasonWillStart:
            promises_.OnAdvanceSeason();
            break;
        case GameTime::Event::OnDayEnded:
        case GameTime::Event::OnSeasonWillEnd:
            promises_.OnAdvanceDay();
            break;
        default:
            break;
    }
}

Engine::Json SituationDealer::ToJSON() const {
    Engine::Json bucketNode = Engine::Json::MakeArray();
    bucket_.Map([&](const SituationRef& reference, int weight) {
        Engine::Json entry = Engine::Json::MakeObject();
        entry.Set("situation", reference->ToJSON());
        entry.Set("weight", weight);
        bucketNode.Add(std::move(entry));
    });
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("bucket", std::move(bucketNode));
    node.Set("buffer", situationBuffer_.ToJSON());

    // The day loop's situation in play; else (a loop between situations, as
    // right after a new game, or another handler) the cached one, so the
    // first card of a new game survives the save taken after an ending.
    const bool loopBound = game && game->loop && game->situationHandler == game->loop.get();
    const SituationPtr inPlay = loopBound ? game->loop->GetActive() : nullptr;
    if (inPlay) {
        if (cached) Engine::Log::Warning("[SituationDealer] Wrongfully flow! Needs investiation.");
        // FromJSON turns this reference into the cached situation, so the first GetNext after
        // loading returns to it before promises, queue or bucket are considered.
        node.Set("activeSituation", inPlay->AsSituationID().ToJSON());
    } else if (cached) {
        node.Set("activeSituation", cached->AsSituationID().ToJSON());
    }
    node.Set("promises", promises_.ToJSON());
    return node;
}

void SituationDealer::FromJSON(const Engine::Json& node) {
    Bucket loaded;
    for (const Engine::Json& element : node["bucket"].Elements()) {
        if (!element["situation"].IsObject()) {
            Engine::Log::Warning("[SituationDealer] A bucket entry without a situation is skipped.");
            continue;
        }
        loaded.Set(std::make_shared<SituationID>(SituationID::FromJSON(element["situation"])),
                   element["weight"].AsInt(), true);
    }
    // Must be in place before the queue and the active situation are made, because CreateSituation
    // removes their story and scripted entries from it. Set later, the bucket could offer a story
    // that is already queued or in play.
    bucket_ = loaded;
    // The saved game had already begun the stories of the queue and of the
    // active situation: making them again does not count their starts.
    restoring_ = true;
    situationBuffer_.FromJSON(node["buffer"]);
    if (node["activeSituation"].IsObject()) {
        SituationPtr active =
            CreateSituation(std::make_shared<SituationID>(SituationID::FromJSON(node["activeSituation"])));
        if (cached) {
            Engine::Log::Warning("[SituationDealer] There shouldn't be an active situation and a cached situation at "
                                 "the same time. Cache will be lost.");
        }
        // If the saved reference could not be made, this leaves the cache null and GetNext carries
        // on with the promises and the queue.
        cached = std::move(active);
    } else {
        cached.reset();
    }
    // CreateSituation catches standard exceptions from a situation's set-up, so one that fails to
    // build does not leave the flag on. With the flag left on, later stories would start as
    // resumed instead of new.
    restoring_ = false;
    promises_.FromJSON(node["promises"]);
}

bool SituationDealer::FirstNewSeasonPlayed() const { return Played(game, Tutorials::Step::FirstNewSeason); }

}  // namespace Vaskor
