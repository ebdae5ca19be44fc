/*
 * Keeps one category's meter and tells listeners when it moves or is loaded. Play goes through a
 * difficulty-scaled change, while setting, resetting and loading write the value directly. The
 * other methods derive texts from the meter and from the table columns copied in beforehand. No
 * path clamps the value, so code reading it has to cope with any integer.
 */
#include "rules/DeadlySinCategory.h"

#include <cmath>
#include <utility>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "foundation/CSVData.h"
#include "rules/BonusManager.h"
#include "telemetry/Cheats.h"

namespace {

constexpr int kStartValue = 50;
constexpr std::size_t kTavernEventCount = 6;

// The first UTF-8 character of the text: its lead byte and continuation bytes.
std::string FirstCharacter(const std::string& text) {
    if (text.empty()) return {};
    // Continuation bytes have the form 10xxxxxx. For a two-byte letter such as C3 89 the loop
    // moves length from 1 to 2, so the letter is not cut in half.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

}  // namespace

DeadlySinCategory::DeadlySinCategory(std::string oldId, Vaskor::DeadlySin id) : id(id), oldId_(std::move(oldId)) {}

void DeadlySinCategory::Set(int value) {
    value_ = value;
    onValueChanged.Invoke(this);
}

void DeadlySinCategory::Delta(int delta) {
    if (Vaskor::Cheats::ignoreOutcomeDeltas) return;
    value_ += ComputeDifficultyAdjustedDelta(delta);
    onValueChanged.Invoke(this);
}

// Without a bonus manager the game is at its starting difficulty, Easy.
int DeadlySinCategory::ComputeDifficultyAdjustedDelta(int baseDelta) {
    float factor = Vaskor::BonusManager::difficulties[0];
    if (const Vaskor::Game* game = Vaskor::Game::Get(); game && game->bonuses) factor = game->bonuses->GetDifficultyFactor();
    const float scaled = static_cast<float>(baseDelta) * factor;
    // Rounding follows the floating-point mode, by default halves to even: a scaled 2.5 gives 2
    // and 3.5 gives 4. A small delta can therefore round to 0, yet Delta still raises its event.
    return static_cast<int>(std::nearbyintf(scaled));
}

void DeadlySinCategory::Reset() {
    value_ = kStartValue;
    onValueChanged.Invoke(this);
    onValueLoaded.Invoke();
}

std::string DeadlySinCategory::GetSinInitial() const { return FirstCharacter(deadlySin); }

std::string DeadlySinCategory::GetVirtueInitial() const { return FirstCharacter(heavenlyVirtue); }

std::string DeadlySinCategory::GetTavernEvent() const {
    if (tavernEvents.size() != kTavernEventCount) {
        Engine::Log::Warning("[DeadlySinCategory] Improper setup. No event.");
        return {};
    }
    // The tests run upwards, so each needs only its upper bound: 45 gives the third text, 46 to 54
    // none, 55 the fourth. Values below 0 fall in the first band and those above 100 in the last.
    if (value_ <= 10) return tavernEvents[0];
    if (value_ <= 25) return tavernEvents[1];
    if (value_ <= 45) return tavernEvents[2];
    if (value_ <= 54) return {};
    if (value_ <= 75) return tavernEvents[3];
    if (value_ <= 90) return tavernEvents[4];
    return tavernEvents[5];
}

void DeadlySinCategory::SetTavernEvents(std::vector<std::string> events) { tavernEvents = std::move(events); }

void DeadlySinCategory::FromCSV(const Imbrel::CSVData& row) {
    balanceName = row.Item("BALANCE");
    deadlySin = row.Item("Sin");
    heavenlyVirtue = row.Item("Virtue");
    endingSin = row.Item("ForgiveEnding");
    endingVirtue = row.Item("PunishEnding");
    hintSynonyms = row.Item("SynonymLine");
    hintSin = row.Item("ForgiveExtreme");
    hintVirtue = row.Item("PunishExtreme");
}

Engine::Json DeadlySinCategory::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("value", value_);
    return node;
}

void DeadlySinCategory::FromJSON(const Engine::Json& node) {
    // Listeners of onValueLoaded hear twice during a load: here with 50, and at the end with the
    // final value.
    Reset();
    if (node.Has("value")) {
        if (const auto saved = Engine::ParseInt32(node["value"].Text())) {
            value_ = *saved;
        } else {
            Engine::Log::Warning("[DeadlySinCategory] Bad saved value for " + oldId_ + ": \"" + node["value"].Text() +
                                 "\". Keeping 50.");
        }
    }
    onValueLoaded.Invoke();
}
