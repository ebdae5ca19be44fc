/*
 * Clones screen templates into the scene and lets a routine wait for a screen's object to
 * disappear. Clone and NoScreenComponent serve the Spawn template in the header, which turns both
 * failures into nullptr.
 */
#include "ui/ScreenSpawn.h"

#include "engine/Log.h"

namespace Vaskor {

Engine::SceneObject* ScreenSpawn::Clone(const UITemplate& entry, Engine::SceneObject* parent, Placement placement) {
    if (!entry) {
        Engine::Log::Warning("[ScreenSpawn] The template \"" + entry.path + "\" is missing; nothing is spawned.");
        return nullptr;
    }
    if (placement == Placement::UnderParent) return entry.asset->Instantiate(parent);
    Engine::SceneObject* clone = entry.asset->Instantiate(nullptr);
    if (clone && parent) clone->SetParent(parent, Engine::SceneObject::Placement::KeepLocal);
    return clone;
}

void ScreenSpawn::NoScreenComponent(const UITemplate& entry, Engine::SceneObject& clone) {
    Engine::Log::Warning("[ScreenSpawn] The template \"" + entry.path +
                         "\" lacks the component of its screen; nothing is spawned.");
    clone.Destroy();
}

Engine::Routine ScreenSpawn::WaitUntilGone(const Engine::Component* screen) {
    // The pointer is read only here, before any frame passes; null becomes an empty handle, which
    // ends the wait at once.
    return WaitWhileExists(screen ? Engine::SceneHandle(&screen->GetObject()) : Engine::SceneHandle());
}

// Taken by value so that the coroutine owns its handle across frames.
Engine::Routine ScreenSpawn::WaitWhileExists(Engine::SceneHandle object) {
    while (object) co_await Engine::NextFrame();
}

}  // namespace Vaskor
