#pragma once
// Keyboard state, one frame at a time.
//
// Key events are fed in as they arrive (by the SDL front end, or by tests)
// and take effect at the start of the next frame. KeyDown(key) is true for
// the whole of the frame in which the key went down and false afterwards:
// holding a key (and the repeated press events of a held key) counts once,
// and a press released before the frame began still counts in that frame.
// Key codes are SDL's; Escape is the device back key.
//
// The pointer (the mouse, or the first finger) is fed in the same way:
// PointerDown, PointerMove and PointerUp with a screen position in pixels,
// y up from the bottom left of the window. The events fed in since the last
// frame are the frame's PointerEvents() during that frame, in the order
// they came; the scene routes them to its objects (engine/scene/PointerInput.h).

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"

namespace Engine {

using KeyCode = std::int32_t;

namespace Key {
inline constexpr KeyCode Escape = 27;
inline constexpr KeyCode Back = Escape;  // the device back key
}  // namespace Key

class Input {
public:
    struct PointerEvent {
        enum class Type { Down, Move, Up };
        Type type;
        Vector2 position;
    };

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    bool KeyDown(KeyCode key) const;

    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);

    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents_; }

    // Applies the events fed in since the last frame; the App calls it first
    // in every frame.
    void BeginFrame();

private:
    struct KeyEvent {
        KeyCode key;
        bool pressed;
    };

    std::vector<KeyEvent> pending_;
    std::unordered_set<KeyCode> held_;
    std::unordered_set<KeyCode> down_;
    std::vector<PointerEvent> pendingPointer_;
    std::vector<PointerEvent> pointerEvents_;
};

}  // namespace Engine
