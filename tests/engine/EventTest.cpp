/*
 * Checks how Engine::Event treats listeners that come and go around Invoke. Each test holds what
 * Subscribe returns, because dropping or resetting that Subscription removes the listener. The
 * callbacks write into locals captured by reference, and the tests compare those locals after the
 * last Invoke.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(EventTest, ListenersRunInSubscriptionOrderUntilTheirSubscriptionDies) {
    Engine::Event<int> event;
    std::vector<int> calls;
    // Each entry is the argument times ten plus the listener's number: Invoke(1) gives 11 and 12,
    // and Invoke(2), with the second listener gone, gives only 21.
    auto first = event.Subscribe([&](int v) { calls.push_back(v * 10 + 1); });
    std::optional<Engine::Subscription> second = event.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });

    event.Invoke(1);
    second.reset();
    event.Invoke(2);

    EXPECT_EQ(calls, (std::vector<int>{11, 12, 21}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, ListenerRemovedDuringACallIsNotCalledLaterInThatCall) {
    Engine::Event<> event;
    std::vector<int> calls;
    // Declared before the first listener so its lambda can capture it, and filled afterwards so
    // the second listener is next in line when it is removed.
    Engine::Subscription second;
    auto first = event.Subscribe([&] {
        calls.push_back(1);
        second.Reset();
    });
    second = event.Subscribe([&] { calls.push_back(2); });

    event.Invoke();

    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(EventTest, ListenerAddedDuringACallWaitsForTheNextCall) {
    Engine::Event<> event;
    int lateCalls = 0;
    Engine::Subscription late;
    auto first = event.Subscribe([&] {
        // The IsActive check stops the second Invoke from subscribing again, which would replace
        // the listener being counted.
        if (!late.IsActive()) late = event.Subscribe([&] { ++lateCalls; });
    });

    event.Invoke();
    EXPECT_EQ(lateCalls, 0);
    event.Invoke();
    EXPECT_EQ(lateCalls, 1);
}

TEST(EventTest, ListenerMayDropItsOwnSubscriptionWhileRunning) {
    Engine::Event<> event;
    int calls = 0;
    auto self = std::make_unique<Engine::Subscription>();
    *self = event.Subscribe([&] {
        ++calls;
        // Destroys the subscription while its own callback is still running.
        self.reset();
    });

    event.Invoke();
    event.Invoke();

    EXPECT_EQ(calls, 1);
}

TEST(EventTest, SubscriptionOutlivingItsEventIsHarmless) {
    Engine::Subscription subscription;
    {
        // The inner scope destroys the event first, leaving the subscription without one.
        Engine::Event<> event;
        subscription = event.Subscribe([] {});
    }
    subscription.Reset();
    EXPECT_FALSE(subscription.IsActive());
}

}  // namespace
