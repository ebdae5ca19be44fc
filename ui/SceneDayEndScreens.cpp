#include "ui/SceneDayEndScreens.h"

#include "ui/DayEndView.h"
#include "ui/ScreenSpawn.h"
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
    co_await DayEndScreens::ShowDayEndMenu(game, doEnterAnim);
}

}  // namespace Vaskor
