/*
 * Holds the gold, a ledger with one list per day and the recurring bookings, and follows the
 * game's clock. AddTransaction changes the balance and writes a line into the list that DayList
 * picks for the clock's day. Clock events tick the subscriptions, restart the ledger when a season
 * begins and close each day, where days in debt are counted and may end the game. Initialize comes
 * first, as it sets the balance and subscribes to the clock.
 */
#include "rules/Purse.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/BonusManager.h"

namespace Vaskor {
namespace {

// Used when there is no bonus manager to give a limit.
constexpr int kDefaultDebtDays = 3;

Engine::Json TransactionToJSON(const Transaction& line) {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("description", line.description);
    node.Set("delta", line.delta);
    // An empty category is left out, and reading the missing key gives empty text again.
    if (!line.category.empty()) node.Set("category", line.category);
    node.Set("isStart", line.isStart);
    return node;
}

Transaction TransactionFromJSON(const Engine::Json& node) {
    return {node["description"].Text(), node["delta"].AsInt(), node["category"].Text(), node["isStart"].AsBool()};
}

// A saved subscription, or none (with a warning) when its text is not a
// record or its period cannot book.
std::optional<RecurrentTransaction> SubscriptionFromText(const std::string& text) {
    // ToJSON stores each subscription as a string that itself holds JSON, so it takes a second
    // parse to read one.
    const auto parsed = Engine::Json::ParseText(text);
    if (!parsed || !parsed.value->IsObject()) {
        Engine::Log::Warning("[Purse] Bad saved subscription: " + text);
        return std::nullopt;
    }
    const Engine::Json& record = *parsed.value;
    RecurrentTransaction subscription;
    subscription.name = record["name"].Text();
    subscription.delta = record["delta"].AsInt();
    const int type = record["type"].AsInt();
    // An unknown type only warns and the subscription is kept, whereas a bad period below drops
    // it.
    if (type == static_cast<int>(RecurrentTransaction::PeriodType::Seasons)) {
        subscription.type = RecurrentTransaction::PeriodType::Seasons;
    } else if (type != static_cast<int>(RecurrentTransaction::PeriodType::Days)) {
        Engine::Log::Warning("[Purse] Invalid subscription type " + record["type"].Text() + " of " +
                             subscription.name + ". Counting days.");
    }
    subscription.period = record["period"].AsInt();
    subscription.accumulator = record["accumulator"].AsInt();
    if (subscription.period < 1) {
        Engine::Log::Warning("[Purse] Invalid subscription period: " + Engine::FormatInt(subscription.period));
        return std::nullopt;
    }
    return subscription;
}

}  // namespace

std::string RecurrentTransaction::ToText() const {
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("name", name);
    record.Set("delta", delta);
    record.Set("type", static_cast<int>(type));
    record.Set("period", period);
    record.Set("accumulator", accumulator);
    return record.ToText();
}

void Purse::Initialize(Game* game) {
    game_ = game;
    goldCoins = kStartingGold;
    chloroform = 0;
    subscriptions_.clear();
    // Dropped before the clock is looked for, so that a game without one leaves no old
    // subscription running.
    clockSubscription_.Reset();
    if (game_ && game_->time) {
        clockSubscription_ = game_->time->onGameEvent.Subscribe([this](GameTime::Event event) { OnGameEvent(event); });
    } else {
        Engine::Log::Warning("[Purse] No clock to follow.");
    }
}

// hideTransaction holds back only the coin display; the ledger line and the sound come all the
// same. Without a game the booking still counts, but nothing is heard or shown.
void Purse::AddTransaction(std::string_view comment, int value, std::string_view category, bool hideTransaction) {
    goldCoins += value;
    DayList().push_back({std::string(comment), value, std::string(category), false});
    if (!game_) return;
    // A value of 0 sounds like a payment but shows no coins.
    game_->presentation().PlayTransactionSound(value <= 0);
    if (value != 0 && !hideTransaction) game_->presentation().ShowCoins(std::abs(value), value < 0);
}

// The list of the clock's day. Days the log has not reached yet are opened
// on demand with their balance line, so a booking always has its day.
std::vector<Transaction>& Purse::DayList() {
    // On day 3 with one list in the log, days 2 and 3 are opened and the list at position 2 is
    // returned. Without a clock the last list is used, and a day below 1 counts as day 1.
    const int day = game_ && game_->time ? game_->time->day : static_cast<int>(theMoneyLog_.size());
    const int dayNumber = std::max(1, day);
    while (static_cast<int>(theMoneyLog_.size()) < dayNumber) OpenDay(static_cast<int>(theMoneyLog_.size()) + 1);
    return theMoneyLog_[dayNumber - 1];
}

void Purse::AddSubscription(const RecurrentTransaction& subscription) {
    // A period of 0 or less would be reached at every tick, since TickSubscriptions only asks
    // whether the count is still below it.
    if (subscription.period < 1) {
        Engine::Log::Warning("[Purse] Invalid subscription period: " + Engine::FormatInt(subscription.period));
        return;
    }
    subscriptions_.push_back(subscription);
}

const std::vector<Transaction>& Purse::GetLastDayLog() const {
    // The empty list is static so that the returned reference outlives the call.
    static const std::vector<Transaction> none;
    return theMoneyLog_.empty() ? none : theMoneyLog_.back();
}

void Purse::Reset(bool resetCoinsToo) {
    if (resetCoinsToo) {
        goldCoins = kStartingGold;
        subscriptions_.clear();
    }
    theMoneyLog_.clear();
    // Opens day 1 through the whole day-end step, so a negative balance also counts as a debt day
    // here.
    OnDayEnded(0);
}

void Purse::OnGameEvent(GameTime::Event event) {
    switch (event) {
        case GameTime::Event::OnSeasonWillStart:
            // The ledger restarts before the seasonal bookings; in the other order their lines
            // would be cleared.
            Reset(false);
            TickSubscriptions(RecurrentTransaction::PeriodType::Seasons);
            break;
        case GameTime::Event::StartWork:
            TickSubscriptions(RecurrentTransaction::PeriodType::Days);
            break;
        case GameTime::Event::OnDayEnded:
            // The clock is taken to have moved on already: when it says 4, day 3 has ended and day
            // 4 is opened. Without a clock, the number of lists stands for the day that ended.
            OnDayEnded(game_ && game_->time ? game_->time->day - 1 : static_cast<int>(theMoneyLog_.size()));
            break;
        default:
            break;
    }
}

void Purse::OpenDay(int dayNumber) {
    // The delta of this line is the balance and not a change; isStart tells it apart, so leave it
    // out when adding up a day.
    theMoneyLog_.push_back({{"Start of day " + Engine::FormatInt(dayNumber), goldCoins, "", true}});
}

void Purse::OnDayEnded(int day) {
    OpenDay(day + 1);
    // Only debt at day ends in a row adds up. With a limit of 3, balances of -5, -2, 4 and -1 give
    // counts of 1, 2, 0 and 1, and the game goes on.
    consecutiveDebtDays_ = goldCoins < 0 ? consecutiveDebtDays_ + 1 : 0;
    if (consecutiveDebtDays_ < DebtDaysLimit()) return;
    if (game_ && game_->loop) {
        game_->loop->EndGame("Poverty", nullptr);
    } else {
        Engine::Log::Warning("[Purse] No day loop to end the priesthood in Poverty.");
    }
}

// At least one day end in debt is needed: a limit of 0 or less (from a
// reward or a save) would otherwise end every priesthood at its first day
// end, in debt or not.
int Purse::DebtDaysLimit() const {
    const int limit = game_ && game_->bonuses ? game_->bonuses->debtDays : kDefaultDebtDays;
    return std::max(1, limit);
}

// A subscription books when its count reaches its period (or has passed
// it, as a changed period may leave it).
void Purse::TickSubscriptions(RecurrentTransaction::PeriodType type) {
    for (std::size_t i = 0; i < subscriptions_.size(); ++i) {
        RecurrentTransaction& subscription = subscriptions_[i];
        if (subscription.type != type) continue;
        if (++subscription.accumulator < subscription.period) continue;
        // With a period of 3 the counts run 1, 2, then 3 books and starts over. Any excess is
        // dropped: a count of 7 books once and returns to 0.
        subscription.accumulator = 0;
        // AddTransaction takes a view of the name and calls out to the presentation. The copy, and
        // the loop by index, keep this valid even if subscriptions_ changes during the call.
        const std::string name = subscription.name;
        AddTransaction(name, subscription.delta, "", true);
    }
}

Engine::Json Purse::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("coins", goldCoins);
    node.Set("chloroform", chloroform);
    // `log` refers into `node`, so it is filled before the next Set on `node`, which might move
    // it.
    Engine::Json& log = node.Set("moneyLog", Engine::Json::MakeArray());
    for (const auto& dayList : theMoneyLog_) {
        Engine::Json& lines = log.Add(Engine::Json::MakeArray());
        for (const Transaction& line : dayList) lines.Add(TransactionToJSON(line));
    }
    Engine::Json& subscriptions = node.Set("subscriptions", Engine::Json::MakeArray());
    for (const RecurrentTransaction& subscription : subscriptions_) subscriptions.Add(subscription.ToText());
    node.Set("consecutiveDebtDays", consecutiveDebtDays_);
    return node;
}

void Purse::FromJSON(const Engine::Json& root) {
    // The balance is taken as saved and not added up from the ledger, and no booking is replayed.
    goldCoins = root["coins"].AsInt();
    chloroform = root["chloroform"].AsInt();
    theMoneyLog_.clear();
    for (const Engine::Json& dayList : root["moneyLog"].Elements()) {
        // Days are restored directly, without OpenDay, because the saved lists already hold their
        // opening lines.
        auto& lines = theMoneyLog_.emplace_back();
        for (const Engine::Json& line : dayList.Elements()) lines.push_back(TransactionFromJSON(line));
    }
    subscriptions_.clear();
    for (const Engine::Json& text : root["subscriptions"].Elements()) {
        if (auto subscription = SubscriptionFromText(text.Text())) subscriptions_.push_back(*subscription);
    }
    consecutiveDebtDays_ = root["consecutiveDebtDays"].AsInt();
    // A negative count would put off the end in debt: from -2, a limit of 3 would take five day
    // ends.
    if (consecutiveDebtDays_ < 0) {
        Engine::Log::Warning("[Purse] Invalid saved debt day count: " + root["consecutiveDebtDays"].Text() +
                             ". Using 0.");
        consecutiveDebtDays_ = 0;
    }
}

}  // namespace Vaskor
