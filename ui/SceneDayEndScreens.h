#pragma once
// The end-of-day and end-of-season screens of the running game: the gauges
// of the top bar are waited for, the end-of-day menu (DayEndView) is shown
// with its night, and the season-end pages (SeasonEndScreen) are shown, the
// parish growth's page first when there is one. When the menu cannot be
// spawned (no canvas or template) the headless behaviour stands in, so the
// day still ends; season-end pages that cannot be spawned show nothing and
// the season goes on.

#include <memory>

#include "core/DayEndScreens.h"

namespace Vaskor {

class SceneDayEndScreens : public DayEndScreens {
public:
    Engine::Routine WaitForGauges(Game& game) override;
    Engine::Routine ShowDayEndMenu(Game& game, bool doEnterAnim) override;
    Engine::Routine ShowSeasonEnd(Game& game, std::shared_ptr<GameDeckDefinition> upgrade,
                                  bool doInitialAnim) override;
};

}  // namespace Vaskor
