#pragma once
// What a promise node, or a jump with a promise, raises to the host: a
// promise for the dealer to keep. The promise is the node's own copy, naming
// the situation that brings the story back.

#include <utility>

#include "core/IPromise.h"
#include "story/IYarrikEvent.h"

namespace FlowNodes {

class PromiseEvent : public Yarrik::IYarrikEvent {
public:
    explicit PromiseEvent(Vaskor::PromisePtr promise) : promise(std::move(promise)) {}
    Vaskor::PromisePtr promise;
};

}  // namespace FlowNodes
