#pragma once
// The base of everything that attaches to a scene object.
//
// Lifecycle, for an object that lives in a scene:
//   Awake      once, when the component is first on an object that is
//              active in the hierarchy (at AddComponent, at the end of a
//              clone, or when the object is first activated)
//   OnEnable   after Awake, and whenever the component (enabled) or its
//              object (active in hierarchy) comes back
//   Start      once, at the start of the first Update phase in which it is
//              active and enabled (before that frame's Updates), or before
//              its first Update when it comes to life during that phase
//   Update     every frame in the App's Update phase, LateUpdate in its
//              LateUpdate phase, while active and enabled; components run
//              in the order in which they last became active and enabled.
//              A component that needs neither says so to its base
//              (FrameCalls) and costs nothing per frame.
//   OnDisable  when it or its object stops being active and enabled, and
//              when it is destroyed
//   OnDestroy  once, when it is freed (after the frame of Destroy)
// Objects outside any scene (template prototypes) never run these.
//
// Cloning: a component declares how it copies itself by overriding Clone,
// normally with its copy constructor:
//   std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
// The copy takes the settings; the base copy constructor gives it a fresh
// identity (no object, not awake). Members that hold run-time listeners are
// wrapped in NotCloned so the copy starts without them. After the whole
// subtree is copied, RemapReferences lets the component point its WeakRef
// fields into the clone (map.Remap(field)); references to objects outside
// the cloned subtree stay as they are.

#include <memory>

#include "engine/scene/WeakRef.h"

namespace Engine {

class CloneMap;
class RectTransform;
class SceneObject;

class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    SceneObject& GetObject() const { return *object_; }
    RectTransform& GetTransform() const;
    // Defined in SceneObject.h: the first component of type T on this object.
    template <typename T>
    T* GetComponent() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy of a scene, and not
    // destroyed: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const;

    // Removes this component at the end of the frame; it is disabled at once.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    virtual std::unique_ptr<Component> Clone() const = 0;

protected:
    // The per-frame calls the component takes.
    enum FrameCalls : unsigned char { kNoFrameCalls = 0, kUpdateCall = 1, kLateUpdateCall = 2, kAllFrameCalls = 3 };

    explicit Component(FrameCalls calls = kAllFrameCalls) : life_(std::make_shared<const int>(0)), calls_(calls) {}
    Component(const Component& other)
        : life_(std::make_shared<const int>(0)), calls_(other.calls_), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void RemapReferences(const CloneMap& /*map*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend const LifeToken& LifetimeOf(const Component& component);

    // Brings the component in line with whether it should be live now:
    // Awake the first time, then OnEnable or OnDisable on a change.
    void Refresh();

    SceneObject* object_ = nullptr;
    LifeToken life_;
    FrameCalls calls_;
    int updateSlot_ = -1;      // place in the scene's Update list
    int lateUpdateSlot_ = -1;  // place in the scene's LateUpdate list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable was called and OnDisable not since
    bool destroyed_ = false;
    bool destroyCalled_ = false;  // OnDestroy ran
};

inline const LifeToken& LifetimeOf(const Component& component) { return component.life_; }

}  // namespace Engine
