#pragma once
// The end-of-day screens of the running game: the gauges of the top bar are
// waited for, and the end-of-day menu (DayEndView) is shown with its night.
// When the menu cannot be spawned (no canvas or template) the headless
// behaviour stands in, so the day still ends. The season-end pages are not
// built yet: ShowSeasonEnd keeps the default, which shows nothing.

#include "core/DayEndScreens.h"

namespace Vaskor {

class SceneDayEndScreens : public DayEndScreens {
public:
    Engine::Routine WaitForGauges(Game& game) override;
    Engine::Routine ShowDayEndMenu(Game& game, bool doEnterAnim) override;
};

}  // namespace Vaskor
