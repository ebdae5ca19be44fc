#pragma once
// The priest's gold and chloroform, the money log of the current season
// (one list of bookings per day, each opened by that day's balance line),
// the recurring subscriptions that stories set up, and the debt rule: the
// gold below zero at `debtDays` day ends in a row ends the priesthood with
// "Poverty". Everything that changes gold books a Transaction here. The
// save section is "purse".
//
// Promises: a booking always lands in the clock day's list (missing days
// are opened on demand); a subscription's period is always at least 1.

#include <string>
#include <string_view>
#include <vector>

#include "core/GameTime.h"
#include "engine/Event.h"
#include "engine/Json.h"

namespace Vaskor {

class Game;

// One line of the money log.
struct Transaction {
    std::string description;
    int delta = 0;           // the change of gold; for a balance line the balance
    std::string category;    // "Confession Service", "Alms", "Bribe", "Cheats"; "" for none
    bool isStart = false;    // a day's balance line
};

// A subscription: books `delta` under `name` every `period` days or seasons.
struct RecurrentTransaction {
    enum class PeriodType : int { Days = 0, Seasons = 1 };

    std::string name;
    int delta = 0;
    PeriodType type = PeriodType::Days;
    int period = 1;
    int accumulator = 0;     // ticks counted since the last booking

    // The compact record text of the save: {"name":..,"delta":..,"type":..,"period":..,"accumulator":..}.
    std::string ToText() const;
};

class Purse {
public:
    static constexpr int kStartingGold = 5;

    // Gold 5, chloroform 0, no subscriptions; follows the clock's events.
    void Initialize(Game* game);

    // Books a change of gold into the current day's list, plays the booking
    // sound and, unless hidden or zero, flies the coins.
    void AddTransaction(std::string_view comment, int value, std::string_view category, bool hideTransaction);
    // Refuses (with a warning) a period below 1.
    void AddSubscription(const RecurrentTransaction& subscription);
    void DeltaChloroform(int delta) { chloroform += delta; }

    // The current day's list (empty before the log is opened).
    const std::vector<Transaction>& GetLastDayLog() const;

    // With resetCoinsToo: gold 5 and no subscriptions. Always: a new money
    // log opened with the balance line of day 1 (which counts as a day end).
    void Reset(bool resetCoinsToo);

    void OnGameEvent(GameTime::Event event);
    // A day end: opens the list of day + 1 and updates the debt counter.
    void OnDayEnded(int day);

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& root);

    Game* game() const { return game_; }

    int goldCoins = kStartingGold;
    int chloroform = 0;

    const std::vector<std::vector<Transaction>>& theMoneyLog() const { return theMoneyLog_; }
    const std::vector<RecurrentTransaction>& subscriptions() const { return subscriptions_; }
    int consecutiveDebtDays() const { return consecutiveDebtDays_; }

private:
    void OpenDay(int dayNumber);
    std::vector<Transaction>& DayList();
    void TickSubscriptions(RecurrentTransaction::PeriodType type);
    int DebtDaysLimit() const;

    Game* game_ = nullptr;
    std::vector<std::vector<Transaction>> theMoneyLog_;
    std::vector<RecurrentTransaction> subscriptions_;
    int consecutiveDebtDays_ = 0;
    Engine::Subscription clockSubscription_;
};

}  // namespace Vaskor
