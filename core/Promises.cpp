/*
 * Holds promises until they are due and then moves them out to the caller, so each is handed over
 * once. The OnAdvance methods lower the counters and the checks only read them, so a promise's due
 * time depends on which is called first. End-of-day promises have their own way out and are left
 * alone by Check.
 */
#include "core/Promises.h"

#include <exception>
#include <utility>

#include "core/PromiseKinds.h"
#include "engine/Log.h"

namespace Vaskor {

void Promises::AddPromise(PromisePtr promise) {
    // Refused here because the other methods dereference the entries without a null check.
    if (!promise || !promise->situation) {
        Engine::Log::Warning("[PromisedCards] A promise without a situation is refused.");
        return;
    }
    promises.push_back(std::move(promise));
}

std::vector<PromisePtr> Promises::Check() {
    std::vector<PromisePtr> due;
    std::vector<PromisePtr> kept;
    for (PromisePtr& promise : promises) {
        // The type is tested first, so an end-of-day promise stays in the list even when its
        // counter has run out.
        const bool isDue = promise->type != IPromise::Type::DayEnd && promise->Check(game);
        (isDue ? due : kept).push_back(std::move(promise));
    }
    // The loop has moved every pointer out of the old list, so it must be replaced before anyone
    // reads it again.
    promises = std::move(kept);
    return due;
}

PromisePtr Promises::GetEndOfDayPromise() {
    for (auto it = promises.begin(); it != promises.end(); ++it) {
        if ((*it)->type == IPromise::Type::DayEnd && (*it)->Check(game)) {
            // Moved out before erasing, which destroys the slot and invalidates the iterator;
            // returning at once keeps the loop from using it.
            PromisePtr promise = std::move(*it);
            promises.erase(it);
            return promise;
        }
    }
    return nullptr;
}

bool Promises::HasEndOfDayPromise() const {
    for (const PromisePtr& promise : promises) {
        if (promise->type == IPromise::Type::DayEnd && promise->Check(game)) return true;
    }
    return false;
}

void Promises::OnAdvanceDay() {
    for (const PromisePtr& promise : promises) {
        // There is no floor at zero: a promise that was not collected keeps counting down and
        // stays due.
        if (auto* day = dynamic_cast<DayPromise*>(promise.get())) day->daysRemaining -= 1;
        if (auto* dayEnd = dynamic_cast<DayEndPromise*>(promise.get())) dayEnd->daysRemaining -= 1;
    }
}

void Promises::OnAdvanceSeason() {
    for (const PromisePtr& promise : promises) {
        if (auto* season = dynamic_cast<SeasonPromise*>(promise.get())) season->seasonsRemaining -= 1;
    }
}

Engine::Json Promises::ToJSON() const {
    Engine::Json list = Engine::Json::MakeArray();
    for (const PromisePtr& promise : promises) list.Add(promise->ToJSON());
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("list", std::move(list));
    return node;
}

void Promises::FromJSON(const Engine::Json& node) {
    promises.clear();
    for (const Engine::Json& element : node["list"].Elements()) {
        // Inside the loop, so that one bad element does not end the loading of those after it.
        try {
            promises.push_back(IPromise::ParseJSON(element));
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("[PromisedCards] Could not load promise. ") + error.what());
        }
    }
}

}  // namespace Vaskor
