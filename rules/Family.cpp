/*
 * Runs the family's nights: what the joined members cost, and how neglect and allowance move a
 * member between normal and dead. Initialize builds the members and ends in Reset; ChargeUpkeep
 * books the cost, while Advance takes the members one at a time and may wait on a popup or letter.
 * Both use per-member overrides from the bonuses. nextMember_ is the count of joined members and
 * also the index of the next to join, so it must stay within the size of the list.
 */
#include "rules/Family.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "foundation/CSVReader.h"
#include "rules/BonusManager.h"
#include "rules/Purse.h"

namespace Vaskor {
namespace {

// Goes on once the popup or letter is gone (at once when it never opened).
Engine::Routine WaitUntilClosed(Presentation::IsOpen isOpen) {
    if (isOpen) co_await Engine::WaitWhile(isOpen);
}

}  // namespace

FamilyMember FamilyMember::FromCSV(const Imbrel::CSVData& row) {
    FamilyMember member;
    member.id = row.Item("ID");
    member.name = row.Item("DisplayName");
    member.cost = row.IntValue("Upkeep");
    const std::string effect = row.Item("CriticalEffect");
    member.criticalEffectType = effect == "popup"    ? EffectType::Popup
                                : effect == "letter" ? EffectType::Letter
                                                     : EffectType::None;
    member.criticalEffectString = row.Item("CriticalString");
    member.criticalEffectEnding = row.Item("DeathEnding");
    member.criticalEffectNoEnding = row.Item("DeathNoEnding");
    member.joinMessageID = row.Item("JoinDescription");
    member.gender = IPerson::GenderFromString(row.Item("Gender"));
    return member;
}

// Clears only the nightly state; texts and cost stay. It also switches the member off, so
// Family::Reset must activate the starting members afterwards.
void FamilyMember::Reset() {
    active = false;
    hasAllowance = true;
    neglectPoints = 0;
    decayAccum = 0;
    lastState_ = State::Normal;
}

// A member at or past the tolerance is dead whatever the tolerance is.
FamilyMember::State FamilyMember::StateFor(int neglectPoints, int tolerance) {
    // Tested first so that a small tolerance overrides the bands below: with tolerance 2, 1 point
    // is Tense and 2 is Dead; with tolerance 5, 3 and 4 are Critical.
    if (neglectPoints >= tolerance) return State::Dead;
    if (neglectPoints <= 0) return State::Normal;
    if (neglectPoints <= 2) return State::Tense;
    return State::Critical;
}

Engine::Routine FamilyMember::ShowCriticalEffect(Game* game) const {
    if (!game) co_return;
    Presentation& presentation = game->presentation();
    if (criticalEffectType == EffectType::Popup) {
        co_await WaitUntilClosed(presentation.ShowInfoPopup(criticalEffectString));
    } else if (criticalEffectType == EffectType::Letter) {
        co_await WaitUntilClosed(presentation.ShowLetter(criticalEffectString + "_header", criticalEffectString,
                                                         criticalEffectString + "_signature"));
    }
}

// A dead member (at or past the tolerance) no longer advances.
Engine::Routine FamilyMember::Advance(Game* game, int maxTolerance) {
    if (!active || neglectPoints >= maxTolerance) co_return;
    if (!hasAllowance) {
        ++neglectPoints;
        // A neglected night wipes half-earned recovery: paid, neglected, paid removes no point.
        decayAccum = 0;
        // With tolerance 4, reaching 3 points shows the effect and 4 is death. A member who
        // recovers to 2 and is neglected again sees it once more. With tolerance 1 the first point
        // is already death.
        if (neglectPoints == maxTolerance - 1) co_await ShowCriticalEffect(game);
        if (neglectPoints == maxTolerance) {
            if (!criticalEffectEnding.empty()) {
                if (game && game->loop) {
                    game->loop->EndGame(criticalEffectEnding, nullptr);
                } else {
                    Engine::Log::Warning("[Family] No day loop to end the priesthood with " + criticalEffectEnding);
                }
            } else if (!criticalEffectNoEnding.empty() && game) {
                co_await WaitUntilClosed(game->presentation().ShowInfoPopup(criticalEffectNoEnding));
            }
        }
    } else if (neglectPoints > 0) {
        // Paid nights count only while there is neglect to remove: from 2 points, the first makes
        // decayAccum 1, the second sets it back to 0 and leaves 1 point.
        if (++decayAccum >= decayTime) {
            decayAccum = 0;
            --neglectPoints;
        }
    }
    lastState_ = StateFor(neglectPoints, maxTolerance);
}

void Family::Initialize(Game* game) {
    game_ = game;
    members_.clear();
    try {
        const Imbrel::CSVReader reader(game_ ? game_->data.family : std::string());
        for (const Imbrel::CSVData& row : reader.data()) {
            // Surplus rows are dropped here, but the check below counts rows, so seven rows load
            // six members and still warn.
            if (members_.size() == kMemberCount) break;
            members_.push_back(FamilyMember::FromCSV(row));
        }
        if (reader.data().size() != kMemberCount) {
            Engine::Log::Warning("[Family] The family table must have " + Engine::FormatInt(kMemberCount) +
                               " rows, one per member; it has " + Engine::FormatInt(reader.data().size()) + ".");
        }
    } catch (const Imbrel::CSVFormatError& error) {
        // Members read before the error are thrown away, so a broken table leaves none rather than
        // some.
        members_.clear();
        Engine::Log::Warning(std::string("[Family] Cannot read the family table: ") + error.what());
    } catch (const Imbrel::CSVMissingColumn& error) {
        members_.clear();
        Engine::Log::Warning("[Family] The family table has no column " + error.column() + ".");
    }
    // Runs after a failure too, which brings nextMember_ to 0 when no member was loaded.
    Reset();
}

// Capped by the table: two rows give 2, six give 3. Reset relies on this when it indexes members_.
int Family::StartingNextMember() const { return std::min<int>(kStartingMembers, static_cast<int>(members_.size())); }

void Family::Reset() {
    for (FamilyMember& member : members_) member.Reset();
    nextMember_ = StartingNextMember();
    for (int i = 0; i < nextMember_; ++i) members_[i].active = true;
}

const FamilyMember* Family::GetMember(MemberID id) const {
    const int index = static_cast<int>(id);
    return index >= 0 && index < static_cast<int>(members_.size()) ? &members_[index] : nullptr;
}

FamilyMember* Family::GetMember(MemberID id) { return const_cast<FamilyMember*>(std::as_const(*this).GetMember(id)); }

FamilyMember* Family::lastMember() {
    return nextMember_ > 0 ? GetMember(static_cast<MemberID>(nextMember_ - 1)) : nullptr;
}

FamilyMember* Family::TryIncreaseUpkeep() {
    if (nextMember_ >= static_cast<int>(members_.size())) return nullptr;
    // The index is used before it moves on: at 3 the fourth member joins and nextMember_ becomes
    // 4. The pointer returned lasts until Initialize rebuilds the list.
    FamilyMember& member = members_[nextMember_++];
    member.active = true;
    return &member;
}

int Family::Tolerance(int index) const {
    if (game_ && game_->bonuses) {
        const auto& tolerances = game_->bonuses->familyTolerances;
        if (const auto found = tolerances.find(static_cast<MemberID>(index)); found != tolerances.end()) {
            return found->second;
        }
    }
    return BonusManager::kDefaultTolerance;
}

// A bonus entry replaces the table's cost and is not added to it. The index must name an existing
// member, since members_ is read without a range check.
int Family::Upkeep(int index) const {
    if (game_ && game_->bonuses) {
        const auto& upkeeps = game_->bonuses->familyUpkeeps;
        if (const auto found = upkeeps.find(static_cast<MemberID>(index)); found != upkeeps.end()) return found->second;
    }
    return members_[index].cost;
}

int Family::ComputeUpkeep() const {
    int upkeep = 0;
    for (int i = 0; i < nextMember_; ++i) {
        if (members_[i].hasAllowance) upkeep += Upkeep(i);
    }
    return upkeep;
}

void Family::ChargeUpkeep() {
    const int upkeep = ComputeUpkeep();
    if (upkeep <= 0) return;
    if (game_ && game_->purse) {
        game_->purse->AddTransaction("Family Upkeep", -upkeep, "", true);
    } else {
        Engine::Log::Warning("[Family] No purse to charge the upkeep to.");
    }
}

Engine::Routine Family::Advance() {
    for (std::size_t i = 0; i < members_.size(); ++i) {
        co_await members_[i].Advance(game_, Tolerance(static_cast<int>(i)));
        // Checked after each member because a death may have ended the priesthood; the members
        // further down then get no night.
        if (game_ && game_->time && !game_->time->currentTry) co_return;
    }
}

Engine::Json Family::ToJSON() const {
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("nextMember", nextMember_);
    // Set hands back the stored array, so entries are added in place. They carry no id: position
    // alone ties a member to its state, and reordering the table's rows would give it to someone
    // else.
    Engine::Json& members = root.Set("members", Engine::Json::MakeArray());
    for (const FamilyMember& member : members_) {
        Engine::Json node = Engine::Json::MakeObject();
        node.Set("hasAllowance", member.hasAllowance);
        node.Set("active", member.active);
        node.Set("neglectPoints", member.neglectPoints);
        node.Set("decayAcuum", member.decayAccum);
        node.Set("lastState", static_cast<int>(member.lastState_));
        members.Add(std::move(node));
    }
    return root;
}

void Family::FromJSON(const Engine::Json& root) {
    const int next = root["nextMember"].AsInt();
    if (next >= 0 && next <= static_cast<int>(members_.size())) {
        nextMember_ = next;
    } else {
        Engine::Log::Warning("[Family] Invalid saved next member: " + root["nextMember"].Text() + ".");
        nextMember_ = StartingNextMember();
    }
    const Engine::Json& saved = root["members"];
    // Saved entries beyond the table are ignored, and members beyond the saved list keep the state
    // they had.
    const std::size_t count = std::min(saved.Count(), members_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Engine::Json& node = saved[i];
        FamilyMember& member = members_[i];
        member.hasAllowance = node["hasAllowance"].AsBool();
        member.active = node["active"].AsBool();
        member.neglectPoints = node["neglectPoints"].AsInt();
        if (member.neglectPoints < 0) {
            Engine::Log::Warning("[Family] Invalid saved neglect points of " + member.id + ": " +
                                 node["neglectPoints"].Text() + ".");
            member.neglectPoints = 0;
        }
        member.decayAccum = node["decayAcuum"].AsInt();
        const int state = node["lastState"].AsInt();
        // Only 0 to 3 name a State, so the number is checked before the cast.
        if (state >= 0 && state <= static_cast<int>(FamilyMember::State::Dead)) {
            member.lastState_ = static_cast<FamilyMember::State>(state);
        } else {
            Engine::Log::Warning("[Family] Invalid saved state of " + member.id + ": " + node["lastState"].Text() + ".");
            member.lastState_ = FamilyMember::State::Normal;
        }
    }
}

}  // namespace Vaskor
