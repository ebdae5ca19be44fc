#pragma once
// An authored card with two answers: the silent run stops on it, live play
// asks the host to show it, and the swipe books the chosen side's effects
// (CardNodeEvent) and goes on at "left" (punish) or "right" (forgive),
// unless the host says the decision ended the game.
//
// Each side's modifiers hold exactly 8 values: positions 0 to 6 are deltas
// for the categories named, in this order, by idxToCategoryName (looked up
// by asset name, not by their order in the game), position 7 is gold.
// "valueLink" offers the last decision as a bool. Saved: {"lastDecision"}.

#include <any>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "story/IDecisionNode.h"
#include "story/INode.h"

namespace ContentNodes {

class CardNode : public Yarrik::Nodes::INode, public Yarrik::Nodes::IDecisionNode {
public:
    static constexpr int kModifierCount = 8;
    static constexpr std::array<std::string_view, 7> idxToCategoryName = {"Lust",  "Gluttony", "Avarice", "Sloth",
                                                                          "Wrath", "Envy",     "Pride"};

    std::string line;
    std::string leftAnswer;
    std::vector<int> leftModifiers = std::vector<int>(kModifierCount, 0);
    std::string rightAnswer;
    std::vector<int> rightModifiers = std::vector<int>(kModifierCount, 0);
    std::string receipt;
    bool lastDecision = false;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Card"); }
    std::any GetValue(const Graphs::Port& /*port*/) const override { return lastDecision; }

    // The texts with the graph's wildcards filled.
    std::string GetLine() const;
    std::string GetLeft() const;
    std::string GetRight() const;

    // Takes the cursor; live, asks to be shown.
    void Trigger(bool prewarm) override;
    void OnDecision(bool right) override;
    // The chosen side's category deltas by the game's category order.
    std::vector<int> GetMods(bool right) const override;
    void Reset() override { lastDecision = false; }
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;

private:
    std::string Preprocess(const std::string& text) const;
};

}  // namespace ContentNodes
