#pragma once
// A sin card that walks a chain of rows: the caret picks the row played;
// forgiving moves it one step away from 0, punishing one step towards it.
// No content table makes streams; a stream card exists only when a save
// holds one and a content deck still lists its stream.
//
// Its profession requirement must hold piece by piece (comma-separated): a
// profession equal to the person's, a deck ({Deck:Farm}) that lists it, or a
// braced comparison over the variable Wealth ({Wealth > 2}) that the story
// engine's evaluator finds true.
//
// Saved as {"type": "sinStream", "id": stream id, "caret": int}; loading
// takes the first stream of that id over the content decks and throws
// std::runtime_error "Cannot find sin stream data for id: N" when none is left.

#include <map>
#include <memory>
#include <string>

#include "foundation/IDPool.h"
#include "rules/ISin.h"
#include "rules/Sin.h"
#include "rules/SinData.h"

namespace Vaskor {

class Game;

struct SinStreamData : IDBlock {
    std::string deck;
    std::string professionRequirement;
    IPerson::Gender genderRequirement = IPerson::Gender::Neutral;
    std::map<int, SinDataPtr> sins;  // order number -> row
};

class SinStream : public ISin {
public:
    // An empty stream, to be loaded.
    explicit SinStream(Game* game);
    SinStream(Game* game, SinStreamData data);

    std::string GetID() const override;
    // The deck and category of the row with order 0.
    std::string GetDeck() const override;
    DeadlySin GetDeadlySin() const override;
    bool IsCompatible(const IPerson& person) const override;
    void OnWillUse(const IPerson& person) override;
    void Forgive() override;
    void Punish() override;
    float GetForgiveIncome(const WealthRanges& wealthRanges, IPerson::Wealth wealth,
                           int& componentsAdded) const override;

    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;

    Game* game;
    SinStreamData data;
    std::map<int, std::shared_ptr<Sin>> sins;
    int caret = 0;

private:
    void CreateCards();
    bool PieceHolds(const std::string& piece, const IPerson& person) const;
    // The card at the caret; null, with a warning, when there is none.
    std::shared_ptr<Sin> AtCaret() const;
};

}  // namespace Vaskor
