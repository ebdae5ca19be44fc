#pragma once
// A generated parishioner confessing one sin: the card shows the deed's
// text with its name placeholders filled; the answer moves the category
// meters (scaled by difficulty), books the row's gold ("Confession of " +
// the person's name, ledger "Bribe" when the row's forgive gold is above 0,
// else "Alms", for a forgive and a punish alike), raises the game's
// situation-done notification and, unless told not to, reports the
// resolution to the current situation handler.
//
// Without a person or a deed the situation is not playable: Play only warns.

#include <memory>
#include <optional>
#include <string>

#include "core/ISituation.h"
#include "core/SituationID.h"
#include "rules/ISin.h"

class NameManager;

namespace Vaskor {

class Sin;

class RandomSituation : public ISituation {
public:
    explicit RandomSituation(bool ignoreParentHandler = false);

    std::shared_ptr<IPerson> person;
    // A Sin or a SinGroup.
    SinPtr deed;
    // The member played when the deed is a SinGroup.
    int groupItemIdx = -1;
    // When set, the resolution is not passed to the current handler.
    bool ignoreParentHandler = false;

    using ISituation::Initialize;
    // The deed is the game's sin dealer's next sin for the person (none when
    // nothing suits: the situation is then not playable).
    void Initialize(Game* game, std::shared_ptr<IPerson> person);
    // Throws std::runtime_error "Shouldn't construct RandomSituation from
    // incompatible Group setup." for a group no member of which suits.
    void Initialize(Game* game, std::shared_ptr<IPerson> person, SinPtr deed);

    std::optional<std::string> GetID() const override;
    // The concrete sin: the deed, the group's chosen member, or the
    // stream's current sin; null otherwise.
    std::shared_ptr<Sin> GetSin() const;
    void Play() override;
    std::shared_ptr<IPerson> GetPerson() const override { return person; }
    void OnPlayerDecision(bool right) override;
    SituationID AsSituationID() const override;
    void FromSituationID(const SituationID& sRef) override;
    IPerson::AudioClip GetMumble() const override;
    bool IsPlayable() const override;

    // The row's whisper for this person: "$gender$" woman/man, "$ppers$"
    // she/he, "$ppos$" her/his (the first of each pair unless Male).
    std::string GetTavernWhisper() const;

    // Fills every "$maleName", "$femaleName" and "$neutralName" with a first
    // name, no name twice in one text while the table has unused ones (then
    // one repeats, with a warning). A "$" not followed by one of these words
    // stays as written.
    static std::string PreprocessSin(const std::string& text, const NameManager& names);

protected:
    RandomSituation(Type type, bool ignoreParentHandler);
};

}  // namespace Vaskor
