#include "core/IConfessionary.h"

#include <utility>

namespace Vaskor {
namespace {

// Waits for one event of the confessionary with a listener of its own, then
// puts back the listener it found.
Engine::Routine AwaitEvent(IConfessionary& confessionary, IConfessionary::Event awaited,
                           std::function<void()> start) {
    IConfessionary::Callback kept = confessionary.callback();
    auto noted = std::make_shared<bool>(false);
    confessionary.RegisterCallback([noted, awaited](IConfessionary::Event event) {
        if (event == awaited) *noted = true;
    });
    start();
    auto done = [noted] { return *noted; };
    co_await Engine::WaitUntil(done);
    confessionary.RegisterCallback(std::move(kept));
}

}  // namespace

Engine::Routine IConfessionary::BringInAsync(std::shared_ptr<IPerson> person) {
    return AwaitEvent(*this, Event::PersonEntered, [this, person] { BringIn(person); });
}

Engine::Routine IConfessionary::RemovePersonAsync() {
    return AwaitEvent(*this, Event::PersonLeft, [this] { RemovePerson(); });
}

}  // namespace Vaskor
