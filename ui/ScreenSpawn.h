#pragma once
// The way every screen comes into the scene and how a sequence waits for it.
//
// A screen class offers a static Spawn that clones its template and fills
// the clone's screen component; from then on the screen owns its object and
// destroys it when it closes. ScreenSpawn::Spawn does the cloning part: it
// gives the clone's component of the screen's type, or nullptr with a
// warning naming the template's path when the entry is empty (its template
// is missing) or the template lacks the component (the clone is then
// destroyed again). Nothing is spawned from an empty entry.
//
// A screen that a sequence waits on also offers a static DoRoutine:
//   static Engine::Routine DoRoutine(...) { return ScreenSpawn::WaitUntilGone(Spawn(...)); }
// WaitUntilGone tests, in the frame it starts and then once per frame,
// whether the screen's object still exists; it ends in the first frame after
// the object was destroyed (the scene frees destroyed objects at the end of
// their frame), and at once for a screen that was not spawned.

#include "engine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"
#include "ui/UITemplate.h"

namespace Vaskor {

class ScreenSpawn {
public:
    enum class Placement {
        UnderParent,        // cloned directly under the parent (nullptr: a root of the current scene)
        AttachedKeepLocal,  // cloned free, then attached to the parent keeping the template's local
                            // placement (the modal and confirmation popups)
    };

    // The clone of the entry's template, or nullptr with a warning.
    static Engine::SceneObject* Clone(const UITemplate& entry, Engine::SceneObject* parent, Placement placement);

    template <typename Screen>
    static Screen* Spawn(const UITemplate& entry, Engine::SceneObject* parent,
                         Placement placement = Placement::UnderParent) {
        Engine::SceneObject* object = Clone(entry, parent, placement);
        if (!object) return nullptr;
        if (Screen* screen = object->GetComponent<Screen>()) return screen;
        NoScreenComponent(entry, *object);
        return nullptr;
    }

    static Engine::Routine WaitUntilGone(const Engine::Component* screen);

private:
    // Warns and destroys the clone.
    static void NoScreenComponent(const UITemplate& entry, Engine::SceneObject& clone);
    static Engine::Routine WaitWhileExists(Engine::SceneHandle object);
};

}  // namespace Vaskor
