#pragma once
// Named animation states of one object, on one layer.
//
// A state is a clip: keyframed tracks, each moving one property of the
// object or of a descendant (by child path, "" for the object itself) with
// linear interpolation between keys, and events at given times. Properties:
//   Position  the rect's anchored position      Scale  its local scale
//   Rotation  its z rotation in degrees         Fill   an Image's fillAmount
//   Alpha     a CanvasGroup's alpha, or the graphic's colour alpha without one
//   Color     the graphic's colour              Active the object's active flag
//             (stepped: the last key at or before the time counts)
// Before its first key a track holds the first key's value, after its last
// the last key's.
//
// Play(state, normalizedTime) switches at once: the current state, its
// time, length and normalized time are the new state's from that moment.
// The pose is applied by the next Update, which then dispatches the events
// whose times it passed: after a Play those at the start time too, so a
// zero step right after Play(state) fires the events at 0. A state that
// does not loop stops at its end and then raises the end event
// "OnAnimEnded" with the state's name as argument, once per Play; a looping
// state wraps and fires its events on every pass.
//
// Events go to every enabled component of the object that implements
// IAnimationEventHandler, in component order; one that no component takes
// is logged (the end event excepted). A handler may Play another state:
// the events still due from the old state are then dropped.
//
// While enabled and live in a scene the animator advances by the frame time
// in the App's Animators phase. Update can also be called directly, enabled
// or not. Disabling freezes the pose.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class TemplateFields;

// A component that takes animation events of its object's animator.
class IAnimationEventHandler {
public:
    virtual ~IAnimationEventHandler() = default;
    // The event's name and its argument ("" when it has none); returns
    // whether the component handled the event.
    virtual bool OnAnimationEvent(const std::string& name, const std::string& argument) = 0;
};

class Animator : public Component {
public:
    static constexpr const char* kEndEvent = "OnAnimEnded";

    enum class Property { Position, Scale, Rotation, Alpha, Color, Fill, Active };

    struct Key {
        float time = 0;
        std::array<float, 4> value{};  // as many components as the property has
    };
    struct Track {
        std::string path;  // child path from the animator's object; "" is the object itself
        Property property = Property::Position;
        std::vector<Key> keys;  // sorted by time
    };
    struct AnimationEvent {
        float time = 0;
        std::string name;
        std::string argument;
    };
    struct State {
        std::string name;
        float length = 0;  // seconds
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<AnimationEvent> events;  // sorted by time
    };

    // The number of values a key of the property holds.
    static int ComponentCount(Property property);

    // Adds a state (replacing one of the same name); keys and events are sorted here.
    void AddState(State state);
    bool HasState(std::string_view name) const;
    // False, with a warning, when there is no such state; the current state stays.
    bool Play(std::string_view name, float normalizedTime = 0);

    // "" while no state has been played.
    const std::string& GetCurrentStateName() const;
    // Time over length: up to 1 for a state that does not loop, 0 to 1 within
    // the pass for one that loops; 0 without a state or for a length of 0.
    float GetNormalizedTime() const;
    float GetCurrentStateLength() const;

    // Advances the current state (a negative or non-finite step counts as 0),
    // applies its pose and dispatches the events passed.
    void Update(float deltaTime);

    std::string defaultState;  // played when the animator is first enabled, if set

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }
    // Reads "defaultState" and "states" (the form is in content/UI/README.md).
    void Read(TemplateFields& fields);

protected:
    using Component::Update;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const State* Current() const;
    void ApplyPose(const State& state, float time);
    void ResolveTargets(const State& state);
    void Dispatch(const std::vector<const AnimationEvent*>& events, bool ended, const std::string& stateName);

    std::shared_ptr<const std::vector<State>> states_ = std::make_shared<const std::vector<State>>();
    int current_ = -1;
    float time_ = 0;
    bool fresh_ = false;  // played and not yet updated: events at the start time still fire
    bool ended_ = false;  // a state that does not loop has raised its end event
    unsigned playCount_ = 0;
    NotCloned<std::vector<WeakRef<SceneObject>>> targets_;  // the current state's track targets
    NotCloned<Subscription> phase_;
};

}  // namespace Engine
