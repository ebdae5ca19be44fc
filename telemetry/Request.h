#pragma once
// One request of the analytics queue: the JSON it sends and its kind. A
// Single request carries one event object, a Batched one an array of them.
// The kind is stored in the queue file as its number.

#include <utility>

#include "engine/Json.h"

namespace Vaskor::Tracking {

class Request {
public:
    enum class RType : int { Single = 0, Batched = 1 };
    // How one attempt to send a request ended.
    enum class Result { NoInternet = 0, Discard = 1, Retry = 2, Postpone = 3, Success = 4 };

    Request(Engine::Json data, RType type) : data(std::move(data)), type(type) {}

    Engine::Json data;
    RType type;
    // Retries in a row so far; not stored.
    int retries = 0;
};

}  // namespace Vaskor::Tracking
