#pragma once
// The tavern's rumours: one whisper per situation waiting in the dealer's
// pre-draw queue, in queue order (what a confessing villager's sin row
// tells of it, or nothing for a situation of another kind), then one per
// pending preemption challenge, in the order they started.
//
// Preempt acts on the whisper at an index of that same list: a queued
// situation leaves the queue (it will not come); a preemption leaves the
// pending list and its story hears of success. An index outside the list
// changes nothing and is reported.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ContentNodes {
class PreemptChallengeNode;
}

namespace Vaskor {

class Game;

class IWhisper {
public:
    virtual ~IWhisper() = default;
    // The rumour's text; none for a situation the tavern cannot tell of.
    virtual std::optional<std::string> GetMessage() const = 0;

    static std::vector<std::unique_ptr<IWhisper>> FetchWhispers(const Game& game);
    // False, with a warning, when nothing is at the index.
    static bool Preempt(Game& game, int index);
};

// A queued random or challenge confession, told by its sin row.
class RandomWhisper : public IWhisper {
public:
    explicit RandomWhisper(std::string message) : message(std::move(message)) {}
    std::optional<std::string> GetMessage() const override { return message; }
    std::string message;
};

// A pending preemption challenge, told by its node.
class PreemptChallengeWhisper : public IWhisper {
public:
    explicit PreemptChallengeWhisper(const ContentNodes::PreemptChallengeNode* node) : node(node) {}
    std::optional<std::string> GetMessage() const override;
    const ContentNodes::PreemptChallengeNode* node;
};

// A queued situation of any other kind.
class UnhandledWhisper : public IWhisper {
public:
    std::optional<std::string> GetMessage() const override { return std::nullopt; }
};

}  // namespace Vaskor
