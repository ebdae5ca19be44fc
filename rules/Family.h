#pragma once
// The priest's family: six members from the family table, in the order of
// Family::MemberID; the first three live with the priest from the start,
// the others join later. Each night the priest pays a member's allowance
// or neglects the member: neglect adds a point, allowance takes one away
// every second night. One point short of the member's tolerance shows the
// critical popup or letter; at the tolerance the member dies, which ends
// the priesthood with the member's death ending or shows a message. The
// save section is "family".
//
// Promises: a table with fewer or more than six rows warns and the members
// it lacks are simply absent (GetMember gives null for them); nothing here
// indexes past the members that exist.

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Routine.h"
#include "rules/IPerson.h"
#include "story/GameEventNode.h"

namespace Imbrel {
class CSVData;
}

namespace Vaskor {

class Game;

class FamilyMember {
public:
    enum class State : int { Normal = 0, Tense = 1, Critical = 2, Dead = 3 };
    using EffectType = ScriptNodes::GameEventNode::Type;

    // Nights of allowance per neglect point removed.
    static constexpr int decayTime = 2;

    // Columns ID, DisplayName, Upkeep, CriticalEffect ("popup", "letter",
    // else none), CriticalString, DeathEnding, DeathNoEnding,
    // JoinDescription, Gender. Throws Imbrel::CSVMissingColumn without Upkeep.
    static FamilyMember FromCSV(const Imbrel::CSVData& row);

    // Normal, not joined, no neglect, allowance on.
    void Reset();

    // One night for this member against its tolerance (see Family).
    Engine::Routine Advance(Game* game, int maxTolerance);

    State lastState() const { return lastState_; }

    std::string id;
    std::string name;
    int cost = 0;
    EffectType criticalEffectType = EffectType::None;
    std::string criticalEffectString;
    std::string criticalEffectEnding;
    std::string criticalEffectNoEnding;
    std::string joinMessageID;
    IPerson::Gender gender = IPerson::Gender::Male;
    bool active = false;
    bool hasAllowance = true;
    int neglectPoints = 0;
    int decayAccum = 0;

private:
    friend class Family;
    static State StateFor(int neglectPoints, int tolerance);
    Engine::Routine ShowCriticalEffect(Game* game) const;

    State lastState_ = State::Normal;
};

class Family {
public:
    enum class MemberID : int { Self = 0, Spouse = 1, Daughter = 2, Infant = 3, MotherInLaw = 4, SonInLaw = 5, Invalid = 6 };
    static constexpr int kMemberCount = 6;
    static constexpr int kStartingMembers = 3;

    // Reads the family table (GameData::family), one member per row, then Reset.
    void Initialize(Game* game);
    // The starting family: everyone back to normal, the first three joined.
    void Reset();

    const std::vector<FamilyMember>& members() const { return members_; }
    // Null for Invalid or a member the table lacks.
    FamilyMember* GetMember(MemberID id);
    const FamilyMember* GetMember(MemberID id) const;
    // The member who joined last; null when none has.
    FamilyMember* lastMember();
    int nextMember() const { return nextMember_; }

    // The next member joins and is returned; null when all have joined.
    FamilyMember* TryIncreaseUpkeep();
    // The upkeep of the joined members with allowance.
    int ComputeUpkeep() const;
    // Books the upkeep as "Family Upkeep" (hidden) when it is above 0.
    void ChargeUpkeep();

    // The night: each member in order, each waited for; stops as soon as
    // the priesthood has ended.
    Engine::Routine Advance();

    Engine::Json ToJSON() const;
    // Restores the members' state by index; the members themselves come
    // from the table, so Initialize must have run.
    void FromJSON(const Engine::Json& root);

private:
    int Tolerance(int index) const;
    int Upkeep(int index) const;
    int StartingNextMember() const;

    Game* game_ = nullptr;
    std::vector<FamilyMember> members_;
    int nextMember_ = kStartingMembers;
};

}  // namespace Vaskor
