#pragma once
// One deadly-sin category meter (Boast, Avarice, ...), named by its old id
// ("Pride", "Avarice", "Lust", "Wrath", "Sloth", "Gluttony", "Envy") by
// which the content tables and the save find it.
//
// The meter starts at 50 and is never clamped: it may pass 0 or 100; the
// ending check (DeadlySins) compares it with the limits of the bonuses.
// Play changes it only through Delta, which scales by the difficulty.
// onValueChanged is raised after Set, Delta and Reset; onValueLoaded after
// a reset and after a load. Its texts come from the category table.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Json.h"
#include "rules/DeadlySin.h"

namespace Imbrel {
class CSVData;
}

class DeadlySinCategory {
public:
    using OnValueChanged = Engine::Event<DeadlySinCategory*>;
    using OnValueLoaded = Engine::Event<>;

    // The meter at 50; the texts empty until FromCSV.
    DeadlySinCategory(std::string oldId, Vaskor::DeadlySin id);
    DeadlySinCategory(const DeadlySinCategory&) = delete;
    DeadlySinCategory& operator=(const DeadlySinCategory&) = delete;

    // The category this meter stands for.
    Vaskor::DeadlySin id;

    // Display texts (category table columns BALANCE, Sin, Virtue, SynonymLine,
    // ForgiveExtreme, PunishExtreme) and the ending ids of the two limits
    // (ForgiveEnding for the sin limit, PunishEnding for the virtue limit).
    std::string balanceName;
    std::string deadlySin;
    std::string heavenlyVirtue;
    std::string endingSin;
    std::string endingVirtue;
    std::string hintSynonyms;
    std::string hintSin;
    std::string hintVirtue;
    // Six tavern texts, for the columns "-15", "-7", "-3", "3", "7", "15".
    std::vector<std::string> tavernEvents;

    OnValueChanged onValueChanged;
    OnValueLoaded onValueLoaded;

    // The old id this meter is named by.
    const std::string& originalSinName() const { return oldId_; }

    int value() const { return value_; }
    void Set(int value);
    // Adds the difficulty-scaled delta; does nothing while the developer
    // switch Cheats::ignoreOutcomeDeltas is on.
    void Delta(int delta);
    // The delta times the current difficulty factor (single precision),
    // rounded to the nearest integer, halves to even.
    static int ComputeDifficultyAdjustedDelta(int baseDelta);
    void Reset();

    // The first character of the sin or virtue name ("" when it is empty).
    std::string GetSinInitial() const;
    std::string GetVirtueInitial() const;

    // The tavern gossip for the meter's band; "" in the middle band (46 to 54)
    // and, with a warning, when the six texts are not set up.
    std::string GetTavernEvent() const;
    void SetTavernEvents(std::vector<std::string> events);

    // Copies the text columns of one row of the category table.
    void FromCSV(const Imbrel::CSVData& row);

    // {"value": int}. FromJSON resets the meter (raising both callbacks),
    // takes the saved value without raising onValueChanged, then raises
    // onValueLoaded. An entry without a usable value keeps 50.
    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

private:
    std::string oldId_;
    int value_ = 50;
};
