#pragma once
// The parish of the shipped tables with a new game made, the tutorial
// flags (none played) and the situation dealer initialised, its bucket
// holding only the Deed placeholder. The dealer's weighted draws use a
// seeded source while the fixture lives. Warnings are captured from the
// start; `log` is cleared once the fixture is built.
//
// Stand-ins for the story layer: a story asset and its card, and a minimal
// situation of any type for the dealer's bookkeeping.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/ISituation.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "core/Tutorials.h"
#include "engine/Random.h"
#include "foundation/WeightedRandomizer.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "support/LogCapture.h"
#include "support/Parish.h"

namespace TestSupport {

class StandInStory : public Yarrik::Story {
public:
    StandInStory(std::string storyName, std::string ownerDeck, int baseWeight) {
        name = std::move(storyName);
        deck = std::move(ownerDeck);
        weight = baseWeight;
    }
    void Reset(bool) override {}
};

class StandInStoryCard : public Vaskor::StoryCard {
public:
    explicit StandInStoryCard(std::shared_ptr<Yarrik::Story> wrapped) {
        weight = wrapped->weight;
        story = std::move(wrapped);
    }
    void Reset() override {}
    Engine::Json ToJSON() const override { return Engine::Json::MakeObject(); }
    void FromJSON(const Engine::Json&) override {}
};

inline Vaskor::SituationRef Ref(Vaskor::ISituation::Type type, std::optional<std::string> deckID = std::nullopt,
                                std::optional<std::string> id = std::nullopt, int baseWeight = 0,
                                std::optional<std::string> payload = std::nullopt) {
    return std::make_shared<Vaskor::SituationID>(
        Vaskor::SituationID{type, std::move(deckID), std::move(id), baseWeight, std::move(payload)});
}

class StandInSituation : public Vaskor::ISituation {
public:
    explicit StandInSituation(Type type) : ISituation(type) {}
    std::optional<std::string> GetID() const override { return std::nullopt; }
    void Play() override {}
    std::shared_ptr<IPerson> GetPerson() const override { return nullptr; }
    void OnPlayerDecision(bool) override {}
    Vaskor::SituationID AsSituationID() const override { return *Ref(type); }
    void FromSituationID(const Vaskor::SituationID&) override {}
    IPerson::AudioClip GetMumble() const override { return {}; }
};

struct DealerParish {
    explicit DealerParish(std::uint64_t seed = 5) : drawRandom(seed) {
        Bucket::SetRandom(&drawRandom);
        parish.NewGame();
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.situations = std::make_unique<Vaskor::SituationDealer>();
        dealer().Initialize(&game);
        dealer().RecreateBucket(false);
        log.Clear();
    }
    ~DealerParish() { Bucket::SetRandom(nullptr); }
    DealerParish(const DealerParish&) = delete;
    DealerParish& operator=(const DealerParish&) = delete;

    using Bucket = Vaskor::SituationDealer::Bucket;

    Vaskor::SituationDealer& dealer() { return *game.situations; }
    // The bucket's weight of the first entry of that type (and id); -1 when none.
    int WeightOf(Vaskor::ISituation::Type type, std::optional<std::string> id = std::nullopt) {
        return dealer().bucket().GetWeight([&](const Vaskor::SituationRef& entry) {
            return entry->type == type && (!id || entry->id == id);
        });
    }
    // A story of the first deck, known to the decks, with its bucket entry.
    std::shared_ptr<StandInStory> AddStory(const std::string& name, int baseWeight) {
        auto story = std::make_shared<StandInStory>(name, game.decks->decks.front()->name, baseWeight);
        game.decks->decks.front()->stories.push_back(story);
        dealer().AddSituation(Ref(Vaskor::ISituation::Type::Story, story->deck, name, baseWeight), baseWeight);
        return story;
    }
    void Play(Vaskor::Tutorials::Step step) { game.tutorials->Complete(step); }

    LogCapture log;
    Engine::Random drawRandom;
    Parish parish;
    Vaskor::Game& game = parish.game;
};

}  // namespace TestSupport
