/*
 * Owns the seven meters and the counters of dealt deeds, both indexed by the category's integer.
 * The constructor builds the meters, and initialization then fills their texts from two content
 * tables that find them by old id. During play, drawn deeds raise the counters, whose spread sets
 * the draw weights, and the meters are compared with the limits from the bonuses to find a due
 * ending. The lowest and highest counts are cached, so code that changes a counter must also
 * refresh them.
 */
#include "rules/DeadlySins.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/Log.h"
#include "foundation/CSVReader.h"
#include "rules/BonusManager.h"
#include "rules/ISin.h"

namespace Vaskor {
namespace {

// The old id each category is named by, in DeadlySin order.
constexpr const char* kOldIds[kDeadlySinCount] = {"Pride", "Avarice", "Lust", "Wrath", "Sloth", "Gluttony", "Envy"};

// The tavern table's columns, coolest to hottest.
constexpr const char* kTavernColumns[] = {"-15", "-7", "-3", "3", "7", "15"};

struct SinName {
    const char* name;
    DeadlySin sin;
};

// Two names may lead to one category, so both the old ids and the enum names are understood.
constexpr SinName kSinNames[] = {
    {"Pride", DeadlySin::Boast},           {"Boast", DeadlySin::Boast},
    {"Avarice", DeadlySin::Avarice},       {"Lust", DeadlySin::Lust},
    {"Anger", DeadlySin::Anger},           {"Wrath", DeadlySin::Anger},
    {"Nonchalance", DeadlySin::Nonchalance}, {"Sloth", DeadlySin::Nonchalance},
    {"Consumption", DeadlySin::Consumption}, {"Gluttony", DeadlySin::Consumption},
    {"Envy", DeadlySin::Envy},
};

constexpr SinName kVirtueNames[] = {
    {"Humility", DeadlySin::Boast},       {"Generosity", DeadlySin::Avarice}, {"Chastity", DeadlySin::Lust},
    {"Patience", DeadlySin::Anger},       {"Diligence", DeadlySin::Nonchalance},
    {"Abstinence", DeadlySin::Consumption}, {"Kindness", DeadlySin::Envy},
};

// Compares exactly, including case, and takes the array by reference so that its length is deduced
// from the table.
template <std::size_t N>
DeadlySin Find(const SinName (&names)[N], std::string_view text) {
    for (const SinName& entry : names) {
        if (text == entry.name) return entry.sin;
    }
    return DeadlySin::Invalid;
}

// The rows of a content table; none (with a warning) when it cannot be read.
std::vector<Imbrel::CSVData> ReadTable(const std::string& table, std::string_view what) {
    // Only format errors are turned into an empty table; other exceptions pass on to the caller.
    try {
        return Imbrel::CSVReader(table).data();
    } catch (const Imbrel::CSVFormatError& error) {
        Engine::Log::Warning("[DeadlySins] Cannot read the " + std::string(what) + " table: " + error.what());
        return {};
    }
}

}  // namespace

// Meters are created in enum order, which makes position i the meter of category i. The lookups
// dereference the elements without a null check and rely on all seven being filled here.
DeadlySins::DeadlySins() {
    for (int i = 0; i < kDeadlySinCount; ++i) {
        categories_[i] = std::make_unique<DeadlySinCategory>(kOldIds[i], static_cast<DeadlySin>(i));
    }
}

void DeadlySins::Initialize(Game* game) {
    game_ = game;
    // Without a game there are no tables to read, so the meters keep empty texts but still work as
    // numbers.
    if (!game_) return;
    LoadCategoryTable(game_->data.sinCategoryData);
    LoadTavernTable(game_->data.tavernEvents);
}

void DeadlySins::LoadCategoryTable(const std::string& table) {
    for (const Imbrel::CSVData& row : ReadTable(table, "sin category")) {
        const std::string id = row.Item("CategoryID");
        if (DeadlySinCategory* category = GetCategoryByOldId(id)) {
            category->FromCSV(row);
        } else {
            Engine::Log::Warning("[Unknown sin category: " + id);
        }
    }
}

void DeadlySins::LoadTavernTable(const std::string& table) {
    for (const Imbrel::CSVData& row : ReadTable(table, "tavern")) {
        const std::string id = row.Item("Category");
        DeadlySinCategory* category = GetCategoryByOldId(id);
        if (!category) {
            Engine::Log::Warning("Unknown sin category: " + id);
            continue;
        }
        std::vector<std::string> events;
        // The column order fixes the positions GetTavernEvent reads: the first text belongs to the
        // lowest band and the sixth to the highest.
        for (const char* column : kTavernColumns) events.push_back(row.Item(column));
        category->SetTavernEvents(std::move(events));
    }
}

// Touches the meters only; the draw counters stay as they are, unlike in Reset.
void DeadlySins::Create() {
    for (const auto& category : categories_) category->Reset();
}

void DeadlySins::Reset() {
    Create();
    occurences_.fill(0);
    minOccurences_ = 0;
    maxOccurences_ = 0;
}

DeadlySinCategory* DeadlySins::GetCategoryByOldId(std::string_view id) const {
    const int index = GetCategoryIndexByOldId(id);
    return index < 0 ? nullptr : categories_[index].get();
}

int DeadlySins::GetCategoryIndexByOldId(std::string_view id) const {
    for (int i = 0; i < kDeadlySinCount; ++i) {
        if (categories_[i]->originalSinName() == id) return i;
    }
    return -1;
}

DeadlySinCategory* DeadlySins::GetCategoryByType(DeadlySin sin) const {
    const int index = static_cast<int>(sin);
    // Invalid has the value 7, just past the array, so the range check must come before the
    // indexing.
    return IsCategoryIndex(index) ? categories_[index].get() : nullptr;
}

std::string DeadlySins::EndGameAvailable(DeadlySinCategory*& category) const {
    const BonusManager* bonuses = game_ ? game_->bonuses.get() : nullptr;
    if (!bonuses) {
        Engine::Log::Warning("[DeadlySins] No bonuses to take the limits from.");
        return {};
    }
    for (int i = 0; i < kDeadlySinCount; ++i) {
        DeadlySinCategory* meter = categories_[i].get();
        const auto sin = static_cast<DeadlySin>(i);
        // Both limits are inclusive. With a virtue limit of 0, a meter at 0 or below ends the
        // game. The lower end is tested first, and an earlier category wins when several meters
        // are past a limit.
        if (meter->value() <= bonuses->GetDeadlySinLimit(sin, CategoryExtreme::Virtue)) {
            category = meter;
            return meter->endingVirtue;
        }
        if (meter->value() >= bonuses->GetDeadlySinLimit(sin, CategoryExtreme::Sin)) {
            category = meter;
            return meter->endingSin;
        }
    }
    return {};
}

void DeadlySins::OnSinDrawn(const ISin& sin) {
    const int index = static_cast<int>(sin.GetDeadlySin());
    // An uncategorised deed would index outside the counters, so it is reported and not counted.
    if (!IsCategoryIndex(index)) {
        Engine::Log::Warning("[DeadlySins] A deed without a category was drawn: " + sin.GetID());
        return;
    }
    ++occurences_[index];
    RecomputeMinMax();
}

void DeadlySins::RecomputeMinMax() {
    const auto [lowest, highest] = std::minmax_element(occurences_.begin(), occurences_.end());
    minOccurences_ = *lowest;
    maxOccurences_ = *highest;
}

float DeadlySins::GetDrawWeight(const DeadlySinCategory* category) const {
    int index = -1;
    for (int i = 0; i < kDeadlySinCount; ++i) {
        // Matches by address, so null or a meter of another set leaves the index at -1 and gets
        // weight 0.
        if (categories_[i].get() == category) index = i;
    }
    if (index < 0) return 0.0f;
    // Equal counters would make the division below 0 by 0.
    if (minOccurences_ == maxOccurences_) return 1.0f;
    const float share = static_cast<float>(occurences_[index] - minOccurences_) /
                        static_cast<float>(maxOccurences_ - minOccurences_);
    // With counts from 2 to 6, a category at 4 has share 0.5 and weight 0.525. The factor 0.95
    // keeps the most dealt category at 0.05, so it can still be drawn.
    return 1.0f - 0.95f * share;
}

Engine::Json DeadlySins::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    Engine::Json& categories = node.Set("categories", Engine::Json::MakeArray());
    // The meters' records hold no id, so their order in the array is what identifies them on
    // loading.
    for (const auto& category : categories_) categories.Add(category->ToJSON());
    Engine::Json& counters = node.Set("occurences", Engine::Json::MakeArray());
    for (int count : occurences_) counters.Add(count);
    node.Set("letterViewMode", game_ ? game_->presentation().GaugeLetterMode() : false);
    return node;
}

void DeadlySins::FromJSON(const Engine::Json& node) {
    const Engine::Json& categories = node["categories"];
    // Positions can be matched to categories only when exactly seven entries are present;
    // otherwise the meters start afresh at 50.
    if (categories.Count() != static_cast<std::size_t>(kDeadlySinCount)) {
        Create();
    } else {
        for (int i = 0; i < kDeadlySinCount; ++i) categories_[i]->FromJSON(categories[i]);
        const Engine::Json& counters = node["occurences"];
        // Limits the copy to the shorter of the two arrays, so a saved list of any length stays
        // within bounds.
        const std::size_t taken = std::min(counters.Count(), static_cast<std::size_t>(kDeadlySinCount));
        for (std::size_t i = 0; i < taken; ++i) occurences_[i] = counters[i].AsInt();
        // The lowest and highest counts are not saved and must be derived again before weights are
        // asked for.
        RecomputeMinMax();
    }
    // A saved true switches letter mode on; a saved false leaves the current mode alone.
    if (node["letterViewMode"].AsBool() && game_) game_->presentation().SetGaugeLetterMode(true);
}

DeadlySin DeadlySins::GetDeadlySin(std::string_view name) { return Find(kSinNames, name); }

void DeadlySins::ParseBalanceString(std::string_view text, DeadlySin& sin, CategoryExtreme& extreme) {
    // Sin names are tried first. A text found in neither list ends as extreme Virtue with Invalid,
    // so callers must check the category, not the extreme.
    sin = GetDeadlySin(text);
    if (sin != DeadlySin::Invalid) {
        extreme = CategoryExtreme::Sin;
        return;
    }
    extreme = CategoryExtreme::Virtue;
    sin = Find(kVirtueNames, text);
}

}  // namespace Vaskor
