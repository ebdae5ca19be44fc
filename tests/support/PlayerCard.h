#pragma once
// A confession card that answers like a player: each shown card is
// answered `thinkSeconds` (plus up to `thinkSpread`, at random) later with
// a seeded random choice (punish or forgive), never a side the purse cannot afford (the card blocks a side
// whose gold modifier is negative and larger than the coins held). When
// both sides are blocked the card waits, as the real one does.
//
// Reset drops a pending answer (the card is hidden). `onAnswered` is raised
// after the decision listener has returned, so a test sees the game as the
// answer left it (saved, when the answer led to the next situation).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/IConfessionCard.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "rules/Purse.h"
#include "story/CardNode.h"

namespace TestSupport {

class PlayerCard : public Vaskor::IConfessionCard {
public:
    explicit PlayerCard(std::uint64_t seed) : random_(seed) {}

    void SetCallback(Callback callback) override { callback_ = std::move(callback); }

    void Show(Vaskor::SinDataPtr row, const std::string& /*text*/, std::shared_ptr<IPerson> /*person*/) override {
        const int punishGold = row ? row->punishGoldMod : 0;
        const int forgiveGold = row ? row->forgiveGoldMod : 0;
        StartAnswer(punishGold, forgiveGold);
    }
    void Show(ContentNodes::CardNode& node, std::shared_ptr<IPerson> /*person*/) override {
        StartAnswer(GoldOf(node.GetMods(false)), GoldOf(node.GetMods(true)));
    }
    void ShowBlocked(const std::string& /*text*/, std::shared_ptr<IPerson> /*person*/) override {
        ++shown;
        host_.StopAll();
        waiting_ = false;
    }
    void SetActiveDecision(Yarrik::Nodes::IDecisionNode* /*node*/) override {}
    void Reset() override {
        host_.StopAll();
        waiting_ = false;
    }
    Engine::Routine WaitCycle() override { return {}; }
    bool IsWaiting() const { return waiting_; }

    // The game whose purse decides which sides are affordable.
    Vaskor::Game* game = nullptr;
    float thinkSeconds = 4.0f;
    int thinkSpread = 0;
    int shown = 0;
    int answered = 0;
    Engine::Event<bool> onAnswered;

private:
    bool Blocked(int goldMod) const {
        const int coins = game && game->purse ? game->purse->goldCoins : 0;
        return goldMod < 0 && coins < -goldMod;
    }

    static int GoldOf(const std::vector<int>& mods) { return mods.size() > 7 ? mods[7] : 0; }

    void StartAnswer(int punishGold, int forgiveGold) {
        ++shown;
        host_.StopAll();
        host_.Start(Answer(punishGold, forgiveGold));
    }

    Engine::Routine Answer(int punishGold, int forgiveGold) {
        waiting_ = true;
        const int spread = thinkSpread > 0 ? random_.Range(0, thinkSpread + 1) : 0;
        co_await Engine::WaitSeconds(thinkSeconds + static_cast<float>(spread));
        const bool blockLeft = Blocked(punishGold);
        const bool blockRight = Blocked(forgiveGold);
        if (blockLeft && blockRight) co_return;
        const bool right = blockLeft || (!blockRight && random_.Range(0, 2) == 1);
        waiting_ = false;
        ++answered;
        Callback listener = callback_;
        if (listener) listener(right);
        onAnswered.Invoke(right);
    }

    Callback callback_;
    Engine::Random random_;
    bool waiting_ = false;
    Engine::RoutineHost host_;
};

}  // namespace TestSupport
