#pragma once
// Nodes that change the story's cast.
//
// ImpersonateNode: another character of the cast confesses from here on.
// Silent, it switches the story's current character and goes on at "next";
// live, it asks the host to bring the person in (ImpersonateEvent) and the
// host calls OnCharacterSwitched once the person has entered. An index
// outside the cast is logged and changes nothing.
//
// SetProfessionNode: gives the cast person at the 1-based position
// characterIdx (0: none) the profession and wealth shown in place of the
// record's. It has no output.

#include <string>

#include "rules/IPerson.h"
#include "story/INode.h"

namespace ContentNodes {

class ImpersonateNode : public Yarrik::Nodes::INode {
public:
    // Index into the story's cast.
    int characterIdx = -1;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Impersonate"); }
    void Trigger(bool prewarm) override;
    // The new character has entered: goes on at "next" live.
    void OnCharacterSwitched() { ContinueAt("next", false); }
};

class SetProfessionNode : public Yarrik::Nodes::INode {
public:
    int characterIdx = 0;
    std::string profession;
    IPerson::Wealth wealth = IPerson::Wealth::Beggar;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Alter Char"); }
    void Trigger(bool prewarm) override;
};

}  // namespace ContentNodes
