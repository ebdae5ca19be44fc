/*
 * Hands the steps of the day's end to the views in the scene and gives the caller a routine to
 * await. Without a gauge row the wait is an empty routine, and without a menu the base class runs
 * its own version.
 */
#include "ui/SceneDayEndScreens.h"

#include <utility>

#include "ui/DayEndView.h"
#include "ui/ScreenSpawn.h"
#include "ui/SeasonEndScreen.h"
#include "ui/SinCategoryView.h"
#include "ui/TopPanel.h"

namespace Vaskor {

Engine::Routine SceneDayEndScreens::WaitForGauges(Game& /*game*/) {
    TopPanel* bar = TopPanel::Current();
    SinCategoryView* gauges = bar ? bar->sinCategories.Get() : nullptr;
    if (!gauges) return {};
    return gauges->WaitDisplayAll();
}

Engine::Routine SceneDayEndScreens::ShowDayEndMenu(Game& game, bool doEnterAnim) {
    if (DayEndView* menu = DayEndView::Spawn(game, doEnterAnim)) {
        co_await ScreenSpawn::WaitUntilGone(menu);
        co_return;
    }
    // Reached only when Spawn gave nullptr; the co_return above keeps the base version from
    // running after the menu.
    co_await DayEndScreens::ShowDayEndMenu(game, doEnterAnim);
}

Engine::Routine SceneDayEndScreens::ShowSeasonEnd(Game& game, std::shared_ptr<GameDeckDefinition> upgrade,
                                                  bool doInitialAnim) {
    if (upgrade) return SeasonEndScreen::DoRoutineWithUpgrade(game, std::move(upgrade), doInitialAnim);
    return SeasonEndScreen::DoRoutine(game, doInitialAnim);
}

}  // namespace Vaskor
