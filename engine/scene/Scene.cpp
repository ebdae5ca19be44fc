/*
 * Owns the root objects and drives component life from three app phases. Listen queues a
 * component's Start and registers it for the calls it wants; Update handles pointer input, then
 * pending Starts, then the updates. Destroyed objects and components are only queued, and
 * FreeDestroyed later calls OnDestroy and removes them. The queues hold weak references, so
 * entries whose component or object has gone are skipped.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/Canvas.h"

namespace Engine {
namespace {

// The first scene keeps this place until it is destroyed; one built meanwhile does not take over
// afterwards.
Scene* current = nullptr;

}  // namespace

Scene::Scene(App& app, Vector2 screenSize) : app_(&app), screenSize_(screenSize), pointerInput_(*this) {
    if (current) {
        Log::Error("[Scene] Another scene is already the current one; this one is not.");
    } else {
        current = this;
    }
    canvas_ = &CreateRoot("Canvas");
    auto& scaler = canvas_->AddComponent<Canvas>();
    if (!scaler.Fit(screenSize)) {
        // The given size was refused, so the default is recorded and fitted instead.
        screenSize_ = kDefaultScreenSize;
        scaler.Fit(screenSize_);
    }
    update_ = app.Subscribe(App::Phase::Update, [this] { Update(); });
    lateUpdate_ = app.Subscribe(App::Phase::LateUpdate, [this] { LateUpdate(); });
    deferredDestruction_ = app.Subscribe(App::Phase::DeferredDestruction, [this] { FreeDestroyed(); });
}

Scene::~Scene() {
    // The callbacks capture this, so they are dropped before the teardown starts.
    update_.Reset();
    lateUpdate_.Reset();
    deferredDestruction_.Reset();
    // Everything is disabled and told of its end before anything is freed.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        // The index and the size read on each pass let the loop also reach a root added by a
        // callback.
        roots_[i]->MarkDestroyed();
        roots_[i]->RefreshActive();
    }
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->CallOnDestroy();
    roots_.clear();
    // Cleared last, so Current() still finds this scene during OnDestroy.
    if (current == this) current = nullptr;
}

Scene* Scene::Current() { return current; }

void Scene::SetScreenSize(Vector2 pixels) {
    if (canvas_->GetComponent<Canvas>()->Fit(pixels)) screenSize_ = pixels;
}

SceneObject& Scene::CreateRoot(std::string name) {
    auto root = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this, nullptr));
    // Moving the pointer into roots_ leaves the object where it is, so the reference stays valid.
    SceneObject& added = *root;
    roots_.push_back(std::move(root));
    added.RefreshActive();
    return added;
}

SceneObject* Scene::GetRoot(std::size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->IsDestroyed() || root->GetName() != name) continue;
        // "Canvas/Panel/Title" picks the root "Canvas" and hands it "Panel/Title". Only the first
        // living root of that name is searched, even if the rest is not found there.
        return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::Update() {
    pointerInput_.ProcessFrame(app_->GetInput());
    // By index: a Start may bring more components to life.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        // A component that went live twice before its Start is queued twice; started_ lets only
        // the first entry through. One that is not live now is dropped, and Listen queues it again
        // later.
        if (component && component->live_ && !component->started_) {
            // Set before the call, so Listen does not queue the component again if Start switches
            // it off and on.
            component->started_ = true;
            component->Start();
        }
    }
    starting_.clear();
    updates_.ForEach([](Component& component) {
        if (!component.started_) {  // became live during this pass
            component.started_ = true;
            component.Start();
            // Start may have disabled the component, which then must not get its Update.
            if (!component.live_) return;
        }
        component.Update();
    });
}

void Scene::LateUpdate() {
    lateUpdates_.ForEach([](Component& component) {
        // A component that came to life after the update pass waits for its Start in the next
        // frame.
        if (component.started_) component.LateUpdate();
    });
}

void Scene::Listen(Component& component) {
    if (!component.started_) starting_.emplace_back(&component);
    if (component.calls_ & Component::kUpdateCall) updates_.Add(component, component.updateSlot_);
    if (component.calls_ & Component::kLateUpdateCall) lateUpdates_.Add(component, component.lateUpdateSlot_);
}

void Scene::Unlisten(Component& component) {
    updates_.Remove(component.updateSlot_);
    lateUpdates_.Remove(component.lateUpdateSlot_);
}

void Scene::QueueDestroyed(SceneObject& object) { destroyedObjects_.emplace_back(&object); }

void Scene::QueueDestroyed(Component& component) { destroyedComponents_.emplace_back(&component); }

void Scene::FreeDestroyed() {
    // OnDestroy may destroy more; those go in this same pass.
    while (!destroyedComponents_.empty() || !destroyedObjects_.empty()) {
        for (std::size_t i = 0; i < destroyedComponents_.size(); ++i) {
            Component* component = destroyedComponents_[i].Get();
            // An entry queued twice finds nothing the second time, because the first one erased
            // the component.
            if (!component) continue;
            if (component->awoken_ && !component->destroyCalled_) {
                component->destroyCalled_ = true;
                component->OnDestroy();
            }
            // This erases the owning pointer, so component must not be used afterwards.
            std::erase_if(component->object_->components_,
                          [component](const auto& owned) { return owned.get() == component; });
        }
        destroyedComponents_.clear();
        for (std::size_t i = 0; i < destroyedObjects_.size(); ++i) {
            SceneObject* object = destroyedObjects_[i].Get();
            if (!object) continue;
            // OnDestroy runs before Release. Objects it queues are reached by this loop,
            // components by another round of the outer one.
            object->CallOnDestroy();
            object->Release();
        }
        destroyedObjects_.clear();
    }
}

}  // namespace Engine
