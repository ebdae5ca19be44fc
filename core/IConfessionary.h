#pragma once
// The confessionary as the day loop sees it: it brings a person in, sends
// the person away, and reports the end of those animations to its one
// listener (PersonEntered when the entrance has ended, PersonLeft when the
// exit has ended). A new listener replaces the old one; an empty one clears
// it. `current` is the person at the confessional, null from the moment the
// person is sent away.
//
// The waiting variants put a listener of their own in place while they run
// and then restore the one they found, which therefore does not see their
// event.
//
// The scene itself belongs to the screens: start-up spawns it into
// Game::confessionary (none headless, and then the loop only logs whom it
// would bring in); tests install a stand-in.

#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "rules/IPerson.h"

namespace Vaskor {

class IConfessionary {
public:
    enum class Event : int { Bogus = 0, PersonEntered = 1, PersonLeft = 2 };
    using Callback = std::function<void(Event)>;

    virtual ~IConfessionary() = default;

    virtual void RegisterCallback(Callback callback) = 0;
    virtual const Callback& callback() const = 0;
    // The person at the confessional; null when nobody is there.
    virtual std::shared_ptr<IPerson> current() const = 0;

    // Makes the person current and starts the entrance (the change, when
    // someone is there already).
    virtual void BringIn(std::shared_ptr<IPerson> person) = 0;
    // Sends the current person away; with nobody there only warns.
    virtual void RemovePerson() = 0;
    // Nobody there, nothing under way, the confession card hidden; raises
    // nothing (after an ending).
    virtual void Reset() = 0;

    // BringIn, ending when the person has entered.
    virtual Engine::Routine BringInAsync(std::shared_ptr<IPerson> person);
    // RemovePerson, ending when the person has left. Callers start it only
    // while someone is there.
    virtual Engine::Routine RemovePersonAsync();
};

}  // namespace Vaskor
