#pragma once
// The story engine's host. The game root is the one host; the story engine
// itself (constants, wildcards, events, log, runner) is filled in when the
// story layer is built. Persons keep their context to reach the root.

namespace Yarrik {

class IYarrikContext {
public:
    virtual ~IYarrikContext() = default;
};

}  // namespace Yarrik
