#pragma once
// Multicast callbacks.
//
// An Event<Args...> holds any number of listeners. Subscribe() returns a
// Subscription: while it lives the listener is called, and when it is
// destroyed (or Reset) the listener is gone, so a subscriber that dies can
// never be called afterwards. Invoke() works on a snapshot of the listeners
// taken when it starts: a listener may unsubscribe itself or others, or
// subscribe new ones, during a call. A listener removed during a call is not
// called later in that same call; one added during a call is first called by
// the next Invoke().

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// RAII handle of one listener of one event. Movable, not copyable.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the listener now. Safe to call more than once.
    void Reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    bool IsActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto state = weakState.lock();
            auto entry = weakEntry.lock();
            if (!state || !entry) return;
            entry->alive = false;
            std::erase(state->entries, entry);
        });
    }

    // Calls every listener subscribed when the call starts and still
    // subscribed when its turn comes, in subscription order.
    void Invoke(Args... args) const {
        const auto snapshot = state_->entries;
        for (const auto& entry : snapshot) {
            if (entry->alive) entry->listener(args...);
        }
    }

    std::size_t ListenerCount() const { return state_->entries.size(); }

private:
    struct Entry {
        Listener listener;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Engine
