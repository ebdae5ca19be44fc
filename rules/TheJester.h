#pragma once
// The travelling circus: at the first season start of a priesthood it is
// promised for when the purse holds 25 gold; its graph's "end" ends the
// priesthood with "The Travelling Circus". The subscription ends with the
// person.

#include "core/GameTime.h"
#include "engine/Event.h"
#include "rules/ScriptedPerson.h"

namespace VaskorSpecialCards {

class TheJester : public ScriptedPerson {
public:
    static constexpr int kGoldTarget = 25;
    static constexpr int kWeight = 100;
    static constexpr const char* kEndingID = "The Travelling Circus";

    Vaskor::Game* game = nullptr;

    using ScriptedPerson::Initialize;
    void Initialize(Yarrik::IYarrikContext* context) override;
    bool OnEvent(const std::string& eventID) override;

private:
    void OnTimeEvent(Vaskor::GameTime::Event event);

    Engine::Subscription clock_;
};

}  // namespace VaskorSpecialCards
