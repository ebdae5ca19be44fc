/*
 * Plays keyframed clips on scene objects. Read turns a template into states and hands each to
 * AddState, which sorts it and publishes a new list; Play picks a state by name and looks up its
 * targets. Update, run in the App's Animators phase while the animator is enabled, moves the
 * clock, collects the events passed, applies the pose and only then calls the handlers, which
 * therefore see the new pose. Handlers may call back into Play or AddState, so Update holds on to
 * the list it started with and Dispatch watches the play count.
 */
#include "engine/scene/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/App.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/scene/HexColor.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {
namespace {

// A loop advanced by more than this many passes in one step fires only these.
constexpr int kMaxPassesPerStep = 100;

// Property names as templates write them, matched exactly and with case; Read warns about a name
// that is not in this table.
constexpr std::pair<std::string_view, Animator::Property> kPropertyNames[] = {
    {"position", Animator::Property::Position}, {"scale", Animator::Property::Scale},
    {"rotation", Animator::Property::Rotation}, {"alpha", Animator::Property::Alpha},
    {"color", Animator::Property::Color},       {"fill", Animator::Property::Fill},
    {"active", Animator::Property::Active},
};

// Refuses infinities and NaN as well as text that is no number, so key and event times read from a
// template can be sorted and compared.
std::optional<float> Number(const Json& node) {
    if (!node.IsLeaf()) return std::nullopt;
    const auto value = ParseDouble(node.Text());
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return static_cast<float>(*value);
}

// A key's value in its property's form; nothing when the node has another form.
std::optional<std::array<float, 4>> KeyValue(Animator::Property property, const Json& node) {
    std::array<float, 4> value{};
    switch (property) {
        case Animator::Property::Active:
            if (!node.IsLeaf() || (node.Text() != "true" && node.Text() != "false")) return std::nullopt;
            value[0] = node.Text() == "true" ? 1.0f : 0.0f;
            return value;
        // A colour comes either as hex text, handled here, or as an array of four numbers, which
        // leaves the switch and takes the general path below.
        case Animator::Property::Color:
            if (node.IsLeaf()) {
                const auto color = ParseHexColor(node.Text());
                if (!color) return std::nullopt;
                return std::array<float, 4>{color->r, color->g, color->b, color->a};
            }
            break;
        default:
            break;
    }
    const int count = Animator::ComponentCount(property);
    if (count == 1) {
        const auto number = Number(node);
        if (!number) return std::nullopt;
        value[0] = *number;
        return value;
    }
    // The count must match exactly: a position of one or three numbers is refused rather than
    // padded or cut.
    if (!node.IsArray() || static_cast<int>(node.Count()) != count) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const auto number = Number(node[i]);
        if (!number) return std::nullopt;
        value[static_cast<std::size_t>(i)] = *number;
    }
    return value;
}

const char* ExpectedForm(Animator::Property property) {
    switch (property) {
        case Animator::Property::Position:
        case Animator::Property::Scale: return "[time, [x, y]]";
        case Animator::Property::Color: return "[time, \"#RRGGBB\" or [r, g, b, a]]";
        case Animator::Property::Active: return "[time, true or false]";
        default: return "[time, number]";
    }
}

std::vector<Animator::Key> ReadKeys(const TemplateFields& track, std::string_view propertyName,
                                    Animator::Property property) {
    std::vector<Animator::Key> keys;
    const Json& list = track.Raw()[propertyName];
    if (!list.IsArray()) {
        track.Warn(propertyName, "expected an array of keys " + std::string(ExpectedForm(property)));
        return keys;
    }
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const Json& key = list[i];
        const auto time = Number(key[0]);
        const auto value = KeyValue(property, key[1]);
        // A malformed key is reported by its place counted from 1 and skipped; the well-formed
        // keys around it still make up the track.
        if (!key.IsArray() || key.Count() != 2 || !time || !value) {
            track.Warn(propertyName, "key " + std::to_string(i + 1) + ": expected " + ExpectedForm(property));
            continue;
        }
        keys.push_back({*time, *value});
    }
    return keys;
}

std::vector<Animator::AnimationEvent> ReadEvents(const TemplateFields& state) {
    std::vector<Animator::AnimationEvent> events;
    if (!state.Has("events")) return events;
    const Json& list = state.Raw()["events"];
    if (!list.IsArray()) {
        state.Warn("events", "expected an array of [time, name] or [time, name, argument]");
        return events;
    }
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const Json& event = list[i];
        const auto time = Number(event[0]);
        // The name must not be empty, while the argument may be; an event without a third element
        // gets an empty argument.
        const bool formed = event.IsArray() && (event.Count() == 2 || event.Count() == 3) && time &&
                            event[1].IsLeaf() && !event[1].Text().empty() && (event.Count() == 2 || event[2].IsLeaf());
        if (!formed) {
            state.Warn("events",
                       "event " + std::to_string(i + 1) + ": expected [time, name] or [time, name, argument]");
            continue;
        }
        events.push_back({*time, event[1].Text(), event.Count() == 3 ? event[2].Text() : std::string()});
    }
    return events;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The track's value at the time. Needs at least one key, since front and back are read unchecked;
// ApplyPose skips tracks without keys.
std::array<float, 4> Sample(const Animator::Track& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the first and last key, so next is
    // neither begin nor end and next - 1 exists. With several keys at one time, before is the last
    // of them, which makes the value jump there.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Animator::Key& key) { return t < key.time; });
    const Animator::Key& before = *(next - 1);
    if (track.property == Animator::Property::Active) return before.value;
    const float span = next->time - before.time;
    // With keys of value 10 at 1 s and 30 at 3 s, a time of 1.5 s gives t = 0.5 / 2 = 0.25 and the
    // value 15.
    const float t = span > 0 ? (time - before.time) / span : 1.0f;
    std::array<float, 4> value{};
    // All four slots are blended whatever the property; ReadKeys leaves the unused ones at 0.
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = Lerp(before.value[i], next->value[i], t);
    return value;
}

// The events with times in (from, to], or [from, to] when the start counts.
void CollectEvents(const Animator::State& state, float from, float to, bool withStart,
                   std::vector<const Animator::AnimationEvent*>& due) {
    for (const auto& event : state.events) {
        // The open start keeps an event from firing twice when one step ends exactly on its time
        // and the next begins there.
        if ((event.time > from || (withStart && event.time == from)) && event.time <= to) due.push_back(&event);
    }
}

}  // namespace

int Animator::ComponentCount(Property property) {
    switch (property) {
        case Property::Position:
        case Property::Scale: return 2;
        case Property::Color: return 4;
        default: return 1;
    }
}

void Animator::AddState(State state) {
    // Sample's binary search needs keys in time order. The stable sort keeps keys of equal time as
    // they were given, and below it does the same for events, which then fire in that order.
    for (Track& track : state.tracks) {
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // The list is copied, changed and swapped in, never edited in place: clones share it through
    // the pointer, and an Update in progress may hold references into it.
    auto states = std::make_shared<std::vector<State>>(*states_);
    // Replacing in the same slot and appending otherwise keeps the existing indices, so current_
    // goes on naming the same state.
    const auto same =
        std::find_if(states->begin(), states->end(), [&](const State& s) { return s.name == state.name; });
    if (same != states->end()) {
        *same = std::move(state);
    } else {
        states->push_back(std::move(state));
    }
    states_ = std::move(states);
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(states_->begin(), states_->end(), [name](const State& s) { return s.name == name; });
}

// Sets up the state and its clock but moves nothing; the next Update applies the pose. An unknown
// name returns before any member changes.
bool Animator::Play(std::string_view name, float normalizedTime) {
    const auto found =
        std::find_if(states_->begin(), states_->end(), [name](const State& s) { return s.name == name; });
    if (found == states_->end()) {
        Log::Warning("[Animator] " + GetObject().GetPath() + ": no state \"" + std::string(name) + "\" to play.");
        return false;
    }
    current_ = static_cast<int>(found - states_->begin());
    const float start = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // A loop keeps only the fraction, other states clamp. From 1.25 with a length of 2 s, a loop
    // starts at 0.25 * 2 = 0.5 s, and a state that does not loop starts at 2 s, so its next Update
    // ends it.
    const float fraction = found->loop ? start - std::floor(start) : std::clamp(start, 0.0f, 1.0f);
    time_ = fraction * found->length;
    fresh_ = true;
    ended_ = false;
    // Counts replays of the same state too, which is how Dispatch notices that a handler called
    // Play.
    ++playCount_;
    ResolveTargets(*found);
    return true;
}

// Null before the first Play. The pointer leads into the list states_ holds now, so it must not
// outlive an AddState unless the caller keeps that list, as Update does.
const Animator::State* Animator::Current() const {
    return current_ >= 0 && current_ < static_cast<int>(states_->size()) ? &(*states_)[current_] : nullptr;
}

// The static empty string gives the reference something lasting to point at. A real name lives in
// the state list, so copy it before calling AddState.
const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    const State* state = Current();
    return state ? state->name : none;
}

float Animator::GetNormalizedTime() const {
    const State* state = Current();
    return state && state->length > 0 ? time_ / state->length : 0.0f;
}

float Animator::GetCurrentStateLength() const {
    const State* state = Current();
    return state ? state->length : 0.0f;
}

void Animator::Update(float deltaTime) {
    const auto states = states_;  // kept while handlers run, whatever they add
    const State* state = Current();
    if (!state) return;
    // A bad step still applies the pose and, right after a Play, fires the events at the start
    // time.
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;

    std::vector<const AnimationEvent*> due;
    const bool withStart = fresh_;
    // Cleared before the handlers run, so that a Play from one of them can set it again for the
    // next Update.
    fresh_ = false;
    bool endsNow = false;
    // A loop of length 0 takes the other branch, since wrapping it would never advance and fmod
    // needs a length above 0.
    if (state->loop && state->length > 0) {
        float from = time_;
        float to = time_ + deltaTime;
        CollectEvents(*state, from, std::min(to, state->length), withStart, due);
        // Each turn covers one wrap and counts events at 0 as well. With length 2, time 1.5 and a
        // step of 3, to is 4.5: events in (1.5, 2] are collected first, then [0, 2], then [0,
        // 0.5], and the clock ends at 0.5.
        for (int pass = 1; to >= state->length && pass <= kMaxPassesPerStep; ++pass) {
            to -= state->length;
            from = 0;
            CollectEvents(*state, from, std::min(to, state->length), true, due);
        }
        // Past the limit on passes to may still exceed the length; the remainder drops those
        // passes without their events but keeps the clock right.
        time_ = std::fmod(to, state->length);
    } else {
        // Once at the end, from and to both equal the length: no event repeats, ended_ holds back
        // a second end event, and the last pose is applied again on every Update.
        const float to = std::min(time_ + deltaTime, state->length);
        CollectEvents(*state, time_, to, withStart, due);
        time_ = to;
        if (!state->loop && !ended_ && time_ >= state->length) {
            ended_ = true;
            endsNow = true;
        }
    }
    ApplyPose(*state, time_);
    Dispatch(due, endsNow, state->name);
}

// Called by Play, so paths are searched once per play and not every frame. A missing target is
// stored as null to keep targets_[i] matched with tracks[i].
void Animator::ResolveTargets(const State& state) {
    targets_.clear();
    for (const Track& track : state.tracks) {
        SceneObject* target = GetObject().Find(track.path);
        if (!target) {
            Log::Warning("[Animator] " + GetObject().GetPath() + ": the state \"" + state.name + "\" animates \"" +
                         track.path + "\", which does not exist.");
        }
        targets_.push_back(WeakRef<SceneObject>(target));
    }
}

void Animator::ApplyPose(const State& state, float time) {
    // Covers an animator whose targets were not looked up for this state, such as one that has a
    // current state but no Play of its own.
    if (targets_.size() != state.tracks.size()) ResolveTargets(state);
    for (std::size_t i = 0; i < state.tracks.size(); ++i) {
        const Track& track = state.tracks[i];
        SceneObject* target = targets_[i].Get();
        // A target may have been destroyed since the lookup; its tracks are passed over and the
        // others still move.
        if (!target || target->IsDestroyed() || track.keys.empty()) continue;
        const std::array<float, 4> v = Sample(track, time);
        RectTransform& rect = target->GetTransform();
        switch (track.property) {
            case Property::Position: rect.SetAnchoredPosition({v[0], v[1]}); break;
            case Property::Scale: rect.SetLocalScale({v[0], v[1]}); break;
            case Property::Rotation: rect.SetRotation(v[0]); break;
            case Property::Alpha:
                // A group takes precedence, so the graphic's own colour stays untouched. Without a
                // group only the alpha changes and red, green and blue are kept. A Color track
                // writes alpha as well, so of two such tracks on one target the later in the list
                // wins.
                if (auto* group = target->GetComponent<IAlphaGroup>()) {
                    group->SetAlpha(v[0]);
                } else if (auto* graphic = target->GetComponent<IColorGraphic>()) {
                    Color color = graphic->GetColor();
                    color.a = v[0];
                    graphic->SetColor(color);
                }
                break;
            case Property::Color:
                if (auto* graphic = target->GetComponent<IColorGraphic>()) graphic->SetColor({v[0], v[1], v[2], v[3]});
                break;
            case Property::Fill:
                if (auto* image = target->GetComponent<Image>()) image->fillAmount = v[0];
                break;
            case Property::Active: target->SetActive(v[0] >= 0.5f); break;
        }
    }
}

// Sends the collected events in order, then the end event. The pointers and stateName refer into
// the state list, which the caller must keep alive throughout; Update does so with its local copy
// of the pointer.
void Animator::Dispatch(const std::vector<const AnimationEvent*>& events, bool ended, const std::string& stateName) {
    if (events.empty() && !ended) return;
    const unsigned play = playCount_;
    const auto send = [this](const std::string& name, const std::string& argument) {
        // A snapshot: handlers may add, remove or destroy components.
        std::vector<WeakRef<Component>> handlers;
        SceneObject& object = GetObject();
        for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            const bool takesEvents = dynamic_cast<IAnimationEventHandler*>(&component) != nullptr;
            // Only components enabled when the event is sent are listed; each event takes its own
            // snapshot, so a component added by one event's handler can receive the next.
            if (takesEvents && !component.IsDestroyed() && component.IsEnabled()) handlers.emplace_back(&component);
        }
        bool handled = false;
        for (const auto& handler : handlers) {
            Component* component = handler.Get();
            if (!component || component->IsDestroyed()) continue;
            // The call stands before the ||, otherwise short-circuiting would skip the remaining
            // handlers once one had accepted the event.
            handled = dynamic_cast<IAnimationEventHandler*>(component)->OnAnimationEvent(name, argument) || handled;
        }
        return handled;
    };
    for (const AnimationEvent* event : events) {
        // A Play during the previous event makes the rest stale, even if it restarted the same
        // state. Handlers still listed for that previous event have received it.
        if (playCount_ != play) return;
        if (!send(event->name, event->argument)) {
            Log::Warning("[Animator] " + GetObject().GetPath() + ": no component takes the animation event \"" +
                         event->name + "\" of the state \"" + stateName + "\".");
        }
    }
    // The result is ignored because, unlike a named event, an end that nobody handles is normal.
    if (ended && playCount_ == play) send(kEndEvent, stateName);
}

void Animator::Awake() {
    // A state already played before this call is not replaced by the default.
    if (!defaultState.empty() && current_ < 0) Play(defaultState);
}

void Animator::OnEnable() {
    Scene* scene = GetObject().GetScene();
    if (!scene) return;
    // The callback captures this, so the subscription is kept in phase_ and OnDisable resets it.
    // An object outside a scene gets none and moves only through direct Update calls.
    phase_ = scene->GetApp().Subscribe(App::Phase::Animators, [this] { Update(App::DeltaTime()); });
}

void Animator::OnDisable() { phase_.Reset(); }

void Animator::Read(TemplateFields& fields) {
    fields.Read("defaultState", defaultState);
    if (!fields.Has("states")) return;
    if (!fields.Raw()["states"].IsObject()) {
        fields.Warn("states", "expected an object of states by name");
        return;
    }
    const TemplateFields states = fields.Nested("states");
    for (const auto& [name, body] : states.Raw().Members()) {
        const TemplateFields stateFields = states.Nested(name);
        State state;
        state.name = name;
        stateFields.Read("loop", state.loop);
        // Collects the latest time among keys and events: a last key at 1.5 s and an event at 2 s
        // give a length of 2 s. Starting from 0 keeps the fallback from being negative.
        float lastTime = 0;
        if (stateFields.Has("tracks")) {
            const TemplateFields tracks = stateFields.Nested("tracks");
            for (const auto& [path, properties] : tracks.Raw().Members()) {
                const TemplateFields trackFields = tracks.Nested(path);
                for (const auto& [propertyName, keys] : trackFields.Raw().Members()) {
                    const auto named = std::find_if(std::begin(kPropertyNames), std::end(kPropertyNames),
                                                    [&](const auto& entry) { return entry.first == propertyName; });
                    if (named == std::end(kPropertyNames)) {
                        trackFields.Warn(propertyName, "unknown property (position, scale, rotation, alpha, color, "
                                                       "fill or active)");
                        continue;
                    }
                    Track track{path, named->second, ReadKeys(trackFields, propertyName, named->second)};
                    for (const Key& key : track.keys) lastTime = std::max(lastTime, key.time);
                    // A track whose keys were all refused is dropped, so it neither looks up a
                    // target nor poses anything.
                    if (!track.keys.empty()) state.tracks.push_back(std::move(track));
                }
            }
        }
        state.events = ReadEvents(stateFields);
        for (const AnimationEvent& event : state.events) lastTime = std::max(lastTime, event.time);
        // Without a length the state lasts until its last key or event.
        state.length = lastTime;
        stateFields.Read("length", state.length);
        // Written as a negation so that NaN, which fails every comparison, is refused too and the
        // fallback applies.
        if (!(state.length >= 0)) {
            stateFields.Warn("length", "must not be negative");
            state.length = lastTime;
        }
        AddState(std::move(state));
    }
    // Checked last, when all the states have been added. The name is kept despite the warning, so
    // a state added later through AddState can still satisfy it.
    if (!defaultState.empty() && !HasState(defaultState)) {
        fields.Warn("defaultState", "no state \"" + defaultState + "\"");
    }
}

}  // namespace Engine
