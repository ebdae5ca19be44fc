#pragma once
// The story engine's host: the one way the engine reaches the game. The game
// root is the host in play; the story test harness is another. Persons keep
// their context to reach the root.
//
// Every operation has a neutral default (attach nothing, refuse every event,
// drop trace lines, no runner), so a host overrides only what it offers.

#include <string>

namespace Engine {
class RoutineHost;
}

namespace Yarrik {

class EvalEngine;
class IYarrikEvent;
class TextPreprocessor;

class IYarrikContext {
public:
    virtual ~IYarrikContext() = default;

    // Sets the host's named constants in the evaluator.
    virtual void AttachConstants(EvalEngine& /*engine*/) {}
    // Fills the preprocessor's wildcard map.
    virtual void AttachWildcards(TextPreprocessor& /*preprocessor*/) {}
    // Handles an event a node raised: true when consumed (the node may go
    // on), false when refused.
    virtual bool OnEvent(IYarrikEvent& /*event*/) { return false; }
    // One trace line of the engine.
    virtual void OnLog(const std::string& /*message*/) {}
    // The object on which waiting routines are started; null: none.
    virtual Engine::RoutineHost* GetRunner() { return nullptr; }
};

}  // namespace Yarrik
