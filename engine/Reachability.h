#pragma once
// Whether the network counts as reachable, judged from the transport's own
// outcomes, since the desktop offers no cheap and portable signal for it.
//
// It starts reachable. A request that could not reach its server at all
// makes it unreachable for kRetrySeconds; after that it counts as reachable
// again, so the next request tries the connection once more. Any other
// outcome (a response of any status, or a failure after connecting) makes
// it reachable at once. Times are seconds on any steady clock.

#include <optional>

namespace Engine {

class Reachability {
public:
    static constexpr double kRetrySeconds = 60;

    void Report(bool connectionFailed, double now) {
        if (connectionFailed) {
            failedAt_ = now;
        } else {
            failedAt_.reset();
        }
    }

    bool IsReachable(double now) const { return !failedAt_ || now >= *failedAt_ + kRetrySeconds; }

private:
    std::optional<double> failedAt_;  // when the last request failed to connect
};

}  // namespace Engine
