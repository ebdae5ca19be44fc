/*
 * Gives one content row the behaviour of a sin card. The accessors read through the row pointer
 * and fall back to neutral values while the card is empty. Forgive and Punish share Play, which
 * applies one side of the row, and FromJSON fills an empty card by finding its row again among the
 * game's sins.
 */
#include "rules/Sin.h"

#include <algorithm>
#include <stdexcept>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/LoopInterrupts.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/WealthRanges.h"

namespace Vaskor {
namespace {

// The accessors below return references, so an empty card needs lasting empty objects to refer to.
const std::vector<SinData::Modifier> kNoModifiers;
const std::string kNoText;

// Moves the meters by the chosen side's deltas and queues that side's events
// for the end of the situation.
void Play(Game* game, const SinData& data, bool forgive) {
    // With onForgive 2 and onPunish -1, forgiving calls Delta(2) and punishing calls Delta(-1); a
    // zero makes no call.
    for (const SinData::Modifier& modifier : data.modifiers) {
        const int delta = forgive ? modifier.onForgive : modifier.onPunish;
        if (delta != 0 && modifier.category) modifier.category->Delta(delta);
    }
    const std::vector<GameEventInterrupt>& events = forgive ? data.forgiveInterrupts : data.punishInterrupts;
    if (events.empty()) return;
    // This check comes after the meters have moved, so without a day loop only the events are
    // lost.
    if (!game || !game->loop) {
        Engine::Log::Warning("[Sin] No day loop to schedule the deed's events; they are dropped.");
        return;
    }
    for (const GameEventInterrupt& gei : events) {
        game->loop->interrupts.Schedule(gei, LoopInterrupts::Point::SituationEnd);
    }
}

}  // namespace

Sin::Sin(Game* game) : game(game) {}

Sin::Sin(Game* game, SinDataPtr data) : game(game), data(std::move(data)) {}

std::string Sin::GetID() const { return data ? "sin:" + Engine::FormatInt(data->id) : std::string(); }

std::string Sin::GetDeck() const { return data ? data->deck : std::string(); }

DeadlySin Sin::GetDeadlySin() const { return data ? data->deadlySin : DeadlySin::Invalid; }

bool Sin::IsCompatible(const IPerson& person) const {
    if (!data) return false;
    const bool genderFits =
        data->genderRequirement == IPerson::Gender::Neutral || person.GetGender() == data->genderRequirement;
    return genderFits && data->CheckConstraints(person);
}

void Sin::OnWillUse(const IPerson& /*person*/) {
    if (game && game->sins) game->sins->OnSinDrawn(*this);
}

void Sin::Forgive() {
    if (data) Play(game, *data, true);
}

void Sin::Punish() {
    if (data) Play(game, *data, false);
}

// Zero deltas are skipped, while negative ones are passed on as 0 and still count. With onForgive
// values 3, -2 and 0 the sum takes GetModifier of 3 and of 0, and componentsAdded grows by 2. The
// counter is added to and not reset, so the caller must set its start value.
float Sin::GetForgiveIncome(const WealthRanges& wealthRanges, IPerson::Wealth wealth, int& componentsAdded) const {
    float income = 0;
    for (const SinData::Modifier& modifier : modifiers()) {
        if (modifier.onForgive == 0) continue;
        income += wealthRanges.GetModifier(static_cast<float>(std::max(modifier.onForgive, 0)), wealth);
        ++componentsAdded;
    }
    return income;
}

const std::string& Sin::description() const { return data ? data->text : kNoText; }

const std::vector<SinData::Modifier>& Sin::modifiers() const { return data ? data->modifiers : kNoModifiers; }

Engine::Json Sin::ToJSON() const { return RowJSON("sin"); }

Engine::Json Sin::RowJSON(const char* type) const {
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("type", type);
    root.Set("id", data ? data->id : -1);
    root.Set("deck", GetDeck());
    return root;
}

void Sin::FromJSON(const Engine::Json& root) {
    const int id = root["id"].AsInt();
    const std::string& deck = root["deck"].Text();
    // Cleared before the search, so a card whose row is not found ends up empty and does not keep
    // its former row.
    data = nullptr;
    if (game && game->sins) {
        const auto& rows = game->sins->allSins;
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const SinDataPtr& row) { return row->id == id && row->deck == deck; });
        if (found != rows.end()) data = *found;
    }
    if (!data) throw std::runtime_error("Cannot find sin with id " + Engine::FormatInt(id) + ".");
}

}  // namespace Vaskor
