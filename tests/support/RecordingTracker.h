#pragma once
// A usage tracker that writes down what it is sent, one line per event
// ("open", "season end 3", "upgrade Hamlet", "death Poverty"), into a list
// the test may share with other recorders to check their order.

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/UsageTracker.h"

namespace TestSupport {

class RecordingTracker : public Vaskor::UsageTracker {
public:
    explicit RecordingTracker(std::vector<std::string>& log) : log_(log) {}

    void SendGameOpenEvent() override { log_.push_back("open"); }
    void SendSeasonEnd(const Vaskor::Game& game) override {
        log_.push_back("season end " + std::to_string(game.time ? game.time->season : -1));
    }
    void SendParishUpgrade(const Vaskor::Game&, const std::string& upgrade) override {
        log_.push_back("upgrade " + upgrade);
    }
    void SendDeathEvent(const Vaskor::Game&, const std::string& deathReason) override {
        log_.push_back("death " + deathReason);
    }

private:
    std::vector<std::string>& log_;
};

}  // namespace TestSupport
