/*
 * Presents a card, takes the answer and passes the flow on. Trigger parks the cursor here in
 * either run, and a live run also raises the view event; the flow then waits until OnDecision
 * records the side, raises its effects and continues at the matching port. The three texts go
 * through Preprocess, and GetMods reorders a side's values without applying them.
 */
#include "story/CardNode.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "rules/DeadlySins.h"
#include "story/ContentEvents.h"
#include "story/Graph.h"
#include "story/TextPreprocessor.h"

namespace ContentNodes {

void CardNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Output("valueLink");
    fields.Value("line", line);
    fields.Value("leftAnswer", leftAnswer);
    fields.Value("leftModifiers", leftModifiers, Graphs::Count::Exactly(kModifierCount));
    fields.Value("rightAnswer", rightAnswer);
    fields.Value("rightModifiers", rightModifiers, Graphs::Count::Exactly(kModifierCount));
    fields.Output("left");
    fields.Output("right");
    fields.Value("receipt", receipt);
}

std::string CardNode::Preprocess(const std::string& text) const {
    // Without a graph or a preprocessor the text comes back as written, wildcards included.
    const Yarrik::Graph* owner = graph();
    const Yarrik::TextPreprocessor* preprocessor = owner ? owner->preprocessor() : nullptr;
    return preprocessor ? preprocessor->Run(text) : text;
}

std::string CardNode::GetLine() const { return Preprocess(line); }
std::string CardNode::GetLeft() const { return Preprocess(leftAnswer); }
std::string CardNode::GetRight() const { return Preprocess(rightAnswer); }

void CardNode::Trigger(bool prewarm) {
    SetCurrent();
    if (prewarm) return;
    ConfessionViewEvent show(this, nullptr, nullptr);
    if (Yarrik::Graph* owner = graph()) owner->RaiseEvent(show);
}

void CardNode::OnDecision(bool right) {
    // Stored before the event goes out, so a handler that reads the node's value or saves it
    // already sees this choice.
    lastDecision = right;
    // The event refers to this node's modifier vector instead of copying it, so it must not be
    // kept past this call.
    CardNodeEvent effects(right ? rightModifiers : leftModifiers, receipt);
    Yarrik::Graph* owner = graph();
    if (!owner || !owner->RaiseEvent(effects)) return;
    ContinueAt(right ? "right" : "left", false);
}

std::vector<int> CardNode::GetMods(bool right) const {
    std::vector<int> mods(Vaskor::kDeadlySinCount, 0);
    const Yarrik::Graph* owner = graph();
    const auto* game = owner ? dynamic_cast<const Vaskor::Game*>(owner->context()) : nullptr;
    const Vaskor::DeadlySins* sins = game ? game->sins.get() : nullptr;
    const std::vector<int>& side = right ? rightModifiers : leftModifiers;
    // Gold is left out because the names end at position 6. If Gluttony, position 1, has index 4
    // in the game, side[1] goes to mods[4].
    for (std::size_t p = 0; p < idxToCategoryName.size() && p < side.size(); ++p) {
        const int index = sins ? sins->GetCategoryIndexByOldId(idxToCategoryName[p]) : -1;
        // Without a game the index stays -1, so the result is all zeros, with a warning per name.
        if (index < 0 || static_cast<std::size_t>(index) >= mods.size()) {
            Engine::Log::Warning("[CardNode] Cannot find category: " + std::string(idxToCategoryName[p]));
            continue;
        }
        mods[static_cast<std::size_t>(index)] = side[p];
    }
    return mods;
}

Engine::Json CardNode::ToJSON() const {
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("lastDecision", lastDecision);
    return record;
}

void CardNode::FromJSON(const Engine::Json& node) { lastDecision = node["lastDecision"].AsBool(); }

}  // namespace ContentNodes
