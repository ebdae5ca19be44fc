#pragma once
// Adds story characters to, or removes them from, the season's pool of
// confessing characters (the confession pool's story deck), entry by entry
// in order. It acts in both runs, does not take the cursor (a silent run
// that passed it would otherwise trigger it again on every pass) and has
// no output: it sits on a port beside the continuation.
//
// An entry names its character by asset name; a name the character registry
// does not know is warned about and skipped, and a character already in the
// pool is not added twice.

#include <string>
#include <vector>

#include "story/INode.h"

namespace ContentNodes {

class CharacterSinControlNode : public Yarrik::Nodes::INode {
public:
    enum class Op : int { Add = 0, Remove = 1 };

    struct Entry {
        Op operation = Op::Add;
        // The story character's asset name.
        std::string person;
        void Declare(Graphs::Fields& fields);
    };
    std::vector<Entry> entries;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Char Control"); }
    void Trigger(bool prewarm) override;
};

}  // namespace ContentNodes
