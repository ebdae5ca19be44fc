#pragma once
// A member that a clone starts without.
//
// Listeners added at run time (Event subscriptions, callbacks set by code,
// Subscription handles, registries rebuilt in OnEnable) are not part of a
// clone. Wrapping such a member in NotCloned lets the component keep its
// defaulted copy constructor: a copy of a NotCloned<T> is a default T, and
// assigning one NotCloned to another leaves the target as it was.
//
//   NotCloned<Event<>> onClick;                      // onClick.Subscribe(...)
//   NotCloned<std::function<void(bool)>> callback;   // callback = ...; callback(true)

#include <type_traits>
#include <utility>

#include "engine/Event.h"

namespace Engine {

template <typename T>
class NotCloned : public T {
public:
    NotCloned() = default;
    NotCloned(const NotCloned&) : T() {}
    NotCloned& operator=(const NotCloned&) { return *this; }

    template <typename U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, NotCloned>)
    NotCloned& operator=(U&& value) {
        T::operator=(std::forward<U>(value));
        return *this;
    }
};

// An event of a component: listeners subscribe at run time, so clones start with none.
template <typename... Args>
using SceneEvent = NotCloned<Event<Args...>>;

}  // namespace Engine
