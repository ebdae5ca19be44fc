#pragma once
// A minimal card for deck tests: an id, saved as {"type": "fake", "id": n}.
// FakeCardScope installs a builder that rebuilds such cards (and nothing
// else) and a seeded random source, and removes both when it ends.

#include <memory>
#include <vector>

#include "engine/Json.h"
#include "engine/Random.h"
#include "foundation/CardFactory.h"
#include "foundation/IGameCard.h"

namespace TestSupport {

class FakeCard : public Imbrel::Cards::IGameCard {
public:
    explicit FakeCard(int cardId = 0) : id(cardId) {}

    Engine::Json ToJSON() const override {
        Engine::Json root;
        root.Set("type", "fake");
        root.Set("id", id);
        return root;
    }
    void FromJSON(const Engine::Json& root) override { id = root["id"].AsInt(); }

    int id;
};

inline std::shared_ptr<FakeCard> MakeFakeCard(int id) { return std::make_shared<FakeCard>(id); }

// The id of a card that is a FakeCard, else -1.
inline int FakeId(const Imbrel::Cards::CardPtr& card) {
    const auto* fake = dynamic_cast<const FakeCard*>(card.get());
    return fake ? fake->id : -1;
}

// The ids of a list of cards, in order.
inline std::vector<int> FakeIds(const std::vector<Imbrel::Cards::CardPtr>& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(FakeId(card));
    return ids;
}

// Fake cards with the given ids, in order.
inline std::vector<Imbrel::Cards::CardPtr> MakeFakeCards(std::initializer_list<int> ids) {
    std::vector<Imbrel::Cards::CardPtr> cards;
    for (int id : ids) cards.push_back(MakeFakeCard(id));
    return cards;
}

class FakeCardScope {
public:
    explicit FakeCardScope(std::uint64_t seed = 7) : random_(seed) {
        Engine::Random::SetShared(&random_);
        Imbrel::Cards::CardFactory::SetBuilder([](const Engine::Json& json) -> Imbrel::Cards::CardPtr {
            if (json["type"].Text() != "fake") return nullptr;
            auto card = std::make_shared<FakeCard>();
            card->FromJSON(json);
            return card;
        });
    }
    ~FakeCardScope() {
        Imbrel::Cards::CardFactory::SetBuilder(nullptr);
        Engine::Random::SetShared(nullptr);
    }
    FakeCardScope(const FakeCardScope&) = delete;
    FakeCardScope& operator=(const FakeCardScope&) = delete;

private:
    Engine::Random random_;
};

}  // namespace TestSupport
