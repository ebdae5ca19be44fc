/*
 * Queues key and pointer events as they arrive and hands them over in BeginFrame, so what a frame
 * sees does not change until the next BeginFrame.
 */
#include "engine/Input.h"

namespace Engine {

void Input::PressKey(KeyCode key) { pending_.push_back({key, true}); }

void Input::ReleaseKey(KeyCode key) { pending_.push_back({key, false}); }

bool Input::KeyDown(KeyCode key) const { return down_.contains(key); }

void Input::PointerDown(Vector2 position) { pendingPointer_.push_back({PointerEvent::Type::Down, position}); }

void Input::PointerMove(Vector2 position) { pendingPointer_.push_back({PointerEvent::Type::Move, position}); }

void Input::PointerUp(Vector2 position) { pendingPointer_.push_back({PointerEvent::Type::Up, position}); }

void Input::BeginFrame() {
    down_.clear();
    for (const auto& event : pending_) {
        // Events replay in order: a press and release within one frame still leaves the key in
        // down_, while a repeated press of a held key adds nothing.
        if (!event.pressed) {
            held_.erase(event.key);
        } else if (held_.insert(event.key).second) {
            down_.insert(event.key);
        }
    }
    pending_.clear();
    // Swapping keeps both buffers' capacity, so a frame allocates nothing.
    pointerEvents_.swap(pendingPointer_);
    pendingPointer_.clear();
}

}  // namespace Engine
