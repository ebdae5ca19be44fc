/*
 * Maps wealth levels to income ranges and estimates what a confession pays. The constructor fills
 * the map from the table; GetIncomeFromConfession hands this object to the deed, together with the
 * person's wealth, to get the amount.
 */
#include "rules/WealthRanges.h"

#include <cmath>
#include <exception>

#include "core/RandomSituation.h"
#include "engine/Log.h"
#include "foundation/CSVReader.h"

WealthRanges::WealthRanges(const std::string& table) {
    if (table.empty()) {
        Engine::Log::Warning("[WealthRanges] Cannot load wealth ranges.");
        return;
    }
    try {
        Imbrel::CSVReader reader(table);
        for (const Imbrel::CSVData& row : reader.data()) {
            int level = row.IntValue("WealthLevel");
            if (level < 0 || level > static_cast<int>(IPerson::Wealth::Royalty)) {
                Engine::Log::Warning("[WealthRanges] Unknown wealth level " + std::to_string(level) + ". Row skipped.");
                continue;
            }
            ranges[static_cast<IPerson::Wealth>(level)] =
                Range{static_cast<float>(row.DoubleValue("Minimum")), static_cast<float>(row.DoubleValue("Maximum"))};
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[WealthRanges] Cannot load wealth ranges: ") + error.what());
        // Drops the rows already read, so a table that fails midway leaves no partial set.
        ranges.clear();
    }
}

float WealthRanges::GetModifier(float mod, IPerson::Wealth wealth) const {
    auto found = ranges.find(wealth);
    if (found == ranges.end()) return 0;
    const Range& range = found->second;
    // A mod of 0 gives the minimum and 25 the maximum: for 10 to 30, mod 5 gives 10 + 0.2 x 20 =
    // 14. mod is not clamped, so 50 gives 50.
    return range.min + mod / 25 * (range.max - range.min);
}

int WealthRanges::GetIncomeFromConfession(const Vaskor::RandomSituation& situation) const {
    if (!situation.deed || !situation.person) return 0;
    int components = 0;
    float income = situation.deed->GetForgiveIncome(*this, situation.person->GetWealth(), components);
    // An income of 25 over 2 components is 12.5 and ends as 12; 27 over 2 is 13.5 and ends as 14.
    if (components > 0) income /= static_cast<float>(components);
    return static_cast<int>(std::nearbyintf(income));
}
