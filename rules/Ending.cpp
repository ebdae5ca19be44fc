/*
 * Builds an ending from one row of the endings table, copying its texts and keeping the picture
 * and sound paths whose resources exist.
 */
#include "rules/Ending.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Vaskor {

Ending::Ending(const Imbrel::CSVData& row)
    : id(row.StringValue("Trigger")),
      description(row.StringValue("Description")),
      content(row.StringValue("Content")),
      shortReason(row.StringValue("ShortReason")),
      aceComment(row.StringValue("AceComment")),
      achievement(row.StringValue("Achievement")),
      reward(row.StringValue("Reward")),
      rewardDescription(row.StringValue("Reward Description")) {
    // One ArtID names both assets: "07" looks for "Deaths/Graphics/07" and "Deaths/Sounds/07".
    // Each is checked on its own and stored without an extension.
    const std::string art = row.StringValue("ArtID");
    if (Engine::Resources::Exists(kGraphicsFolder + art, Engine::Resources::kImageExtensions)) {
        graphic = kGraphicsFolder + art;
    } else {
        Engine::Log::Warning("[EndingManager] Cannot load graphic for " + art);
    }
    if (Engine::Resources::Exists(kSoundsFolder + art, Engine::Resources::kSoundExtensions)) {
        sound = kSoundsFolder + art;
    } else {
        Engine::Log::Warning("[EndingManager] Cannot load sound for " + art);
    }
}

}  // namespace Vaskor
