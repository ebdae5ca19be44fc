/*
 * Works through the day's promised situations as one routine, then gives the day loop its binding
 * back. Initialize must come before Flush, since it binds this handler. Flush creates each
 * situation and waits in DoSituation until the shared active pointer is empty, so two of them do
 * not overlap.
 */
#include "core/DayEndPromiseHandler.h"

#include <utility>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/IConfessionary.h"
#include "core/SituationDealer.h"
#include "engine/Log.h"

namespace Vaskor {

void DayEndPromiseHandler::Initialize(Game* g) {
    ISituationHandler::Initialize(g);
    Bind();
}

Engine::Routine DayEndPromiseHandler::Flush() {
    if (game && game->situations) {
        SituationDealer& dealer = *game->situations;
        while (auto promise = dealer.promises().GetEndOfDayPromise()) {
            std::shared_ptr<ISituation> situation = dealer.CreateSituation(promise->situation);
            if (!situation) {
                Engine::Log::Warning("[SituationDealer] Fix this. Not good...");
                continue;
            }
            co_await DoSituation(std::move(situation));
        }
    }
    if (game && game->loop) game->loop->Bind();
}

Engine::Routine DayEndPromiseHandler::DoSituation(std::shared_ptr<ISituation> situation) {
    std::shared_ptr<IPerson> person = situation ? situation->GetPerson() : nullptr;
    IConfessionary* confessionary = game ? game->confessionary : nullptr;
    if (!person || !confessionary) {
        Engine::Log::Warning("[DayEndPromiseHandler] Cannot play a promised situation without a person and a "
                             "confessionary; it is dropped.");
        co_return;
    }
    // Set before the person is brought in, so an entry reported at once already finds its
    // situation.
    active = std::move(situation);
    confessionary->BringIn(std::move(person));
    // The handler must outlive this wait, as the condition reads its active member through this.
    auto resolved = [this] { return !active; };
    co_await Engine::WaitUntil(resolved);
}

}  // namespace Vaskor
