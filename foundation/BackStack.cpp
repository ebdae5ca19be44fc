#include "foundation/BackStack.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Log.h"

namespace Imbrel {

BackKeyReceiver::BackKeyReceiver() { BackStack::Register(*this); }

BackKeyReceiver::~BackKeyReceiver() {
    // Unregistering pops only one entry when it is on top; a receiver that was
    // registered twice must not be left behind.
    const auto& receivers = BackStack::Receivers();
    while (std::find(receivers.begin(), receivers.end(), this) != receivers.end()) BackStack::Unregister(*this);
}

std::vector<BackKeyReceiver*>& BackStack::Receivers() {
    // Never destroyed: receivers that outlive static destruction still find it.
    static auto* receivers = new std::vector<BackKeyReceiver*>();
    return *receivers;
}

void BackStack::Register(BackKeyReceiver& receiver) { Receivers().push_back(&receiver); }

void BackStack::Unregister(BackKeyReceiver& receiver) {
    auto& receivers = Receivers();
    if (receivers.empty()) return;
    if (receivers.back() == &receiver) {
        receivers.pop_back();
        return;
    }
    Engine::Log::Warning("[BackStack] The unregistering receiver is not the top-most one.");
    std::erase(receivers, &receiver);
}

void BackStack::Poll() {
    auto* app = Engine::App::Current();
    if (app && app->GetInput().KeyDown(Engine::Key::Back)) Trigger();
}

void BackStack::Trigger() {
    const auto& receivers = Receivers();
    if (!receivers.empty()) receivers.back()->AndroidBackKey();
}

}  // namespace Imbrel
