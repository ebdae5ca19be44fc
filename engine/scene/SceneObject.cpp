/*
 * Keeps a tree in which the parent's child list, or the scene's root list, owns a node, and
 * carries moves, activity and destruction through it. Structural changes relink the owning pointer
 * first and run RefreshActive last, so component callbacks meet a finished tree. Activity flows
 * from parent to child through a stored flag. Inside a scene, destruction only marks the subtree
 * and queues it for the scene to free. Clones are copied and remapped outside any scene before
 * they join one.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"

namespace Engine {

SceneObject::SceneObject(std::string name, Scene* scene, SceneObject* parent)
    : name_(std::move(name)),
      scene_(scene),
      parent_(parent),
      transform_(*this),
      life_(std::make_shared<const int>(0)) {}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr, nullptr));
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene_, this));
    SceneObject& added = *child;
    children_.push_back(std::move(child));
    transform_.layoutChanged_ = true;
    added.RefreshActive();
    return added;
}

SceneObject* SceneObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Takes one name per turn of the loop: "Panel/Ok" looks up "Panel", then "Ok" among its children.
// A leading or doubled '/' yields an empty name, which matches only a child with an empty name.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* object = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : object->children_) {
            if (!child->destroyed_ && child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        object = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (slash != std::string_view::npos && path.empty()) return nullptr;  // a trailing '/'
    }
    return const_cast<SceneObject*>(object);
}

std::string SceneObject::GetPath(const SceneObject* ancestor) const {
    if (ancestor && !IsChildOf(*ancestor)) ancestor = nullptr;
    std::string path = name_;
    for (const SceneObject* object = parent_; object && object != ancestor; object = object->parent_) {
        path = object->name_ + "/" + path;
    }
    return path;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = parent_; object; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

std::vector<std::unique_ptr<SceneObject>>* SceneObject::Siblings() const {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    return nullptr;
}

// The caller must know that a sibling list exists, as the result of Siblings is used untested:
// SetParent has checked the scene, and Destroy the parent.
std::unique_ptr<SceneObject> SceneObject::Release() {
    auto* siblings = Siblings();
    const auto it = std::find_if(siblings->begin(), siblings->end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings->erase(it);
    // Must come before parent_ is cleared, or the old parent would not learn that it lost a child.
    MarkParentLayoutChanged();
    parent_ = nullptr;
    return owned;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    transform_.layoutChanged_ = true;
}

namespace {

// The transform that takes the old parent's space to the new parent's.
Matrix3x2 ParentChange(const RectTransform* oldParent, const RectTransform* newParent) {
    const Matrix3x2 oldWorld = oldParent ? oldParent->GetWorldMatrix() : Matrix3x2{};
    const Matrix3x2 newInverse = newParent ? newParent->GetWorldToLocalMatrix() : Matrix3x2{};
    return newInverse * oldWorld;
}

}  // namespace

void SceneObject::SetParent(SceneObject* parent, Placement placement) {
    if (parent == parent_) return;
    if (!scene_ || (parent && parent->scene_ != scene_)) {
        Log::Warning("[SceneObject] " + name_ + " cannot move between scenes or outside one.");
        return;
    }
    // A parent inside this subtree would close a ring of owning pointers that no root reaches.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Warning("[SceneObject] " + name_ + " cannot become a child of itself or of its descendant " +
                     parent->name_ + ".");
        return;
    }
    // Measured before Release, which clears parent_ and with it the way to the old space.
    const Matrix3x2 change = ParentChange(transform_.GetParent(), parent ? &parent->transform_ : nullptr);
    const Vector2 localPosition = change.Apply(transform_.GetLocalPosition());
    const Vector2 size = transform_.GetSize();

    std::unique_ptr<SceneObject> owned = Release();
    if (parent) {
        parent->Adopt(std::move(owned));
    } else {
        scene_->roots_.push_back(std::move(owned));
    }
    transform_.MarkDirty();

    if (placement == Placement::KeepWorld) {
        // The parent change as a rotation, then a scale whose y is negative
        // when it mirrors (exact when the parents scale evenly). A mirror
        // turns the object's own rotation the other way; its own scale keeps
        // its signs.
        const float scaleX = std::hypot(change.a, change.b);
        // An even doubling has a = 2, b = 0 and determinant 4, which gives scaleX 2, scaleY 4 / 2
        // = 2 and 0 degrees. A mirror with a = 1, b = 0 and determinant -1 gives scaleY -1, and an
        // own rotation of 30 becomes -30. The test avoids dividing by a zero scaleX.
        const float scaleY = scaleX == 0 ? 0 : change.Determinant() / scaleX;
        const float degrees = std::atan2(change.b, change.a) * 57.29577951308232f;
        const float ownRotation = scaleY < 0 ? -transform_.GetRotation() : transform_.GetRotation();
        const Vector2 scale = transform_.GetLocalScale();
        transform_.SetRotation(degrees + ownRotation);
        transform_.SetLocalScale({scale.x * scaleX, scale.y * scaleY});
        transform_.SetSize(size);
        transform_.SetLocalPosition(localPosition);
    }
    // Runs once the placement is final, because the callbacks it sets off may read it.
    RefreshActive();
}

void SceneObject::InsertAfter(SceneObject& sibling, Placement placement) {
    if (&sibling == this) return;
    SetParent(sibling.parent_, placement);
    if (parent_ != sibling.parent_) return;  // refused
    const int index = GetSiblingIndex();
    const int target = sibling.GetSiblingIndex();
    // Taking this object out from before the sibling shifts the sibling down by one. In A B C D, A
    // goes after C with index 2 (B C A D), while D goes after B with index 1 + 1 = 2 (A B D C).
    SetSiblingIndex(index > target ? target + 1 : target);
}

int SceneObject::GetSiblingIndex() const {
    const auto* siblings = Siblings();
    if (!siblings) return 0;
    const auto it = std::find_if(siblings->begin(), siblings->end(), [this](const auto& o) { return o.get() == this; });
    return static_cast<int>(it - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from != to) MarkParentLayoutChanged();
    if (from < to) {
        // Rotates only the stretch between the two places, so the others keep their order: B from
        // 1 to 3 in A B C D gives A C D B. The other branch is the mirror image: D from 3 to 1
        // gives A D B C.
        std::rotate(siblings->begin() + from, siblings->begin() + from + 1, siblings->begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings->begin() + to, siblings->begin() + from, siblings->begin() + from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    if (const auto* siblings = Siblings()) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkParentLayoutChanged();
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // Reads the parent's stored flag instead of climbing, so a parent must be refreshed before its
    // children. Without a scene the result is false, which keeps detached prototypes asleep.
    const bool active = scene_ && activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged result here means nothing changes for the children through this object, so the
    // walk ends.
    if (active == activeInHierarchy_) return;
    // Stored before the callbacks, so that they read the new state and a nested call with the same
    // outcome returns at once.
    activeInHierarchy_ = active;
    // By index: the callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    if (scene_ && this == scene_->canvas_) {
        Log::Warning("[SceneObject] The canvas root lives as long as its scene; it cannot be destroyed.");
        return;
    }
    // The marks must precede RefreshActive, which turns the destroyed flag into inactivity.
    MarkDestroyed();
    MarkParentLayoutChanged();
    RefreshActive();
    // In a scene the object stays in its list until the scene frees it. In the other branch the
    // discarded result of Release frees this very object, so no member may be touched afterwards.
    if (scene_) {
        scene_->QueueDestroyed(*this);
    } else if (parent_) {
        // Outside a scene nothing runs, so the subtree can go at once. A
        // detached root stays marked until its owner frees it.
        Release();
    }
}

void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& child : children_) child->MarkDestroyed();
}

void SceneObject::CallOnDestroy() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.awoken_ && !component.destroyCalled_) {
            // Set before the call, so a handler that leads back here cannot run OnDestroy twice.
            // Components that never awoke are passed over.
            component.destroyCalled_ = true;
            component.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->CallOnDestroy();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    // Comes last, when the component knows its object and can be found in the list, since Refresh
    // may run callbacks at once.
    added.Refresh();
}

SceneObject* SceneObject::Clone(SceneObject* parent) const {
    Scene* scene = parent ? parent->scene_ : Scene::Current();
    if (!parent && !scene) {
        Log::Warning("[SceneObject] Cannot clone " + name_ + " without a parent: there is no scene.");
        return nullptr;
    }
    // The copy is built outside any scene, so nothing wakes before every
    // reference points into it.
    CloneMap map;
    std::unique_ptr<SceneObject> copy = CopyTree(map);
    // Needs the complete map, because a component may refer to an object that is copied after it.
    copy->RemapTree(map);
    SceneObject* result = copy.get();
    // Each node needs its scene before RefreshActive, which treats a node without one as inactive.
    // A detached parent passes on nullptr, and the copy stays asleep.
    copy->SetSceneTree(scene);
    if (parent) {
        parent->Adopt(std::move(copy));
    } else {
        scene->roots_.push_back(std::move(copy));
    }
    result->transform_.MarkDirty();
    result->RefreshActive();
    return result;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(CloneMap& map) const {
    auto copy = std::unique_ptr<SceneObject>(new SceneObject(name_, nullptr, nullptr));
    copy->activeSelf_ = activeSelf_;
    copy->transform_.CopyPlacementFrom(transform_);
    map.objects_[this] = copy.get();
    for (const auto& component : components_) {
        if (component->destroyed_) continue;
        std::unique_ptr<Component> cloned = component->Clone();
        // Linked by hand rather than through Attach, so no Refresh runs on a half-built copy.
        cloned->object_ = copy.get();
        map.components_[component.get()] = cloned.get();
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        copy->Adopt(child->CopyTree(map));
    }
    return copy;
}

void SceneObject::RemapTree(const CloneMap& map) {
    for (auto& component : components_) component->RemapReferences(map);
    for (auto& child : children_) child->RemapTree(map);
}

void SceneObject::SetSceneTree(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneTree(scene);
}

void SceneObject::MarkParentLayoutChanged() {
    if (parent_) parent_->transform_.layoutChanged_ = true;
}

}  // namespace Engine
