#pragma once
// One way a priesthood can end, from a row of the endings table: its texts,
// its picture and sound, the bonus it grants the first time, and how often
// it has happened (saved with the endings). An ending is an achievement,
// unlocked once it has happened.

#include <string>

#include "foundation/CSVData.h"
#include "rules/IAchievable.h"

namespace Vaskor {

class Ending : public IAchievable {
public:
    static constexpr const char* kGraphicsFolder = "Deaths/Graphics/";
    static constexpr const char* kSoundsFolder = "Deaths/Sounds/";

    Ending() = default;
    // Reads the row; a missing picture or sound warns and stays empty.
    explicit Ending(const Imbrel::CSVData& row);

    std::string id;
    std::string description;
    std::string content;
    std::string shortReason;
    std::string aceComment;
    std::string achievement;
    std::string reward;
    std::string rewardDescription;
    int timesOccured = 0;
    bool achievementSeen = false;
    // Resource paths; empty when the asset is missing.
    std::string graphic;
    std::string sound;

    std::string GetTitle() const override { return shortReason; }
    std::string GetDescription() const override { return description; }
    std::string GetIcon() const override { return graphic; }
    std::string GetReward() const override { return rewardDescription; }
    bool IsUnlocked() const override { return timesOccured > 0; }
    bool IsUnseen() const override { return !achievementSeen; }
    void SetSeen() override { achievementSeen = true; }
};

}  // namespace Vaskor
