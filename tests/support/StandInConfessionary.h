#pragma once
// A confessionary without a scene: persons "walk" in and out on timers.
// The first person enters `enterSeconds` after BringIn (PersonEntered);
// bringing in a person while another is there raises PersonLeft for the
// one leaving 1 s later and PersonEntered for the new one `enterSeconds`
// after that. RemovePerson raises PersonLeft `leaveSeconds` later, also for
// a person sent away halfway in (who then never enters). Reset clears
// everything and hides the card, raising nothing.
//
// `onEvent` sees every event before the listener does.

#include <memory>
#include <utility>

#include "core/IConfessionary.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "PlayerCard.h"

namespace TestSupport {

class StandInConfessionary : public Vaskor::IConfessionary {
public:
    explicit StandInConfessionary(PlayerCard& card) : card_(card) {}

    void RegisterCallback(Callback callback) override { callback_ = std::move(callback); }
    const Callback& callback() const override { return callback_; }
    std::shared_ptr<IPerson> current() const override { return current_; }

    void BringIn(std::shared_ptr<IPerson> person) override {
        const bool change = current_ != nullptr;
        current_ = std::move(person);
        ++broughtIn;
        host_.StopAll();
        host_.Start(Enter(change));
    }

    void RemovePerson() override {
        if (!current_) {
            Engine::Log::Warning("[Confessionary] No person to remove.");
            return;
        }
        current_.reset();
        host_.StopAll();
        host_.Start(Leave());
    }

    void Reset() override {
        current_.reset();
        host_.StopAll();
        card_.Reset();
    }

    float enterSeconds = 1.5f;
    float leaveSeconds = 1.5f;
    int broughtIn = 0;
    Engine::Event<Event> onEvent;

private:
    Engine::Routine Enter(bool change) {
        if (change) {
            co_await Engine::WaitSeconds(1.0f);
            Raise(Event::PersonLeft);
        }
        co_await Engine::WaitSeconds(enterSeconds);
        if (!current_) {
            Engine::Log::Warning("[Confessionary] There's no person set, although a person entered.");
            co_return;
        }
        Raise(Event::PersonEntered);
    }

    Engine::Routine Leave() {
        co_await Engine::WaitSeconds(leaveSeconds);
        Raise(Event::PersonLeft);
    }

    void Raise(Event event) {
        onEvent.Invoke(event);
        Callback listener = callback_;
        if (listener) {
            listener(event);
        } else {
            Engine::Log::Warning("[Confessionary] No listener set for confesisonary event.");
        }
    }

    PlayerCard& card_;
    Callback callback_;
    std::shared_ptr<IPerson> current_;
    Engine::RoutineHost host_;
};

}  // namespace TestSupport
