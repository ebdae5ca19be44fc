// Reachability judged from the transport's outcomes.

#include "engine/Reachability.h"

#include <gtest/gtest.h>

namespace {

TEST(Reachability, AFailedConnectionMakesTheNetworkUnreachableForAMinute) {
    Engine::Reachability reachability;
    EXPECT_TRUE(reachability.IsReachable(0)) << "reachable until something fails";
    // The first argument is true for a failed connection, the second is the time in seconds.
    reachability.Report(true, 100);
    EXPECT_FALSE(reachability.IsReachable(100));
    EXPECT_FALSE(reachability.IsReachable(100 + Engine::Reachability::kRetrySeconds - 0.5));
    // The waiting time ends exactly at kRetrySeconds, not just after it.
    EXPECT_TRUE(reachability.IsReachable(100 + Engine::Reachability::kRetrySeconds)) << "time to try again";
    reachability.Report(true, 200);
    // Comes one second after a new failure, far inside the waiting time, and still clears it.
    reachability.Report(false, 201);
    EXPECT_TRUE(reachability.IsReachable(201)) << "any answer makes it reachable at once";
}

}  // namespace
