/*
 * Builds the set of callbacks through which the tutorial acts on and asks about the play scene.
 * The two pointer callbacks share one record of the open hand; the others look up their screen at
 * each call, so they may be made before those screens exist.
 */
#include "ui/SceneTutorialViews.h"

#include <memory>

#include "core/Game.h"
#include "engine/scene/WeakRef.h"
#include "ui/PauseScreen.h"
#include "ui/SinCategoryHelp.h"
#include "ui/SinCategoryView.h"
#include "ui/TopPanel.h"
#include "ui/TutorialPointers.h"

namespace Vaskor {
namespace {

// The hand now shown, and of which kind.
struct OpenPointer {
    Engine::WeakRef<TutorialPointers> view;
    TutorialPointer kind = TutorialPointer::ThumbClick;
};

}  // namespace

TutorialViews MakeSceneTutorialViews(Game& game) {
    // Shared ownership keeps the record alive as long as either pointer callback, or a copy of it,
    // exists.
    auto open = std::make_shared<OpenPointer>();
    TutorialViews views;
    views.spawnPointer = [&game, open](TutorialPointer kind) {
        // The old hand goes first, since the record can hold just one and would lose track of it.
        if (TutorialPointers* shown = open->view.Get()) shown->Destroy();
        // The cast carries the number over unchanged, so both enums must keep their values in
        // step.
        open->view = TutorialPointers::Spawn(game, static_cast<TutorialPointers::PType>(kind));
        open->kind = kind;
    };
    views.removePointer = [open](TutorialPointer kind) {
        TutorialPointers* shown = open->view.Get();
        if (shown && open->kind == kind) shown->Destroy();
    };
    views.isCategoryHelpOpen = [] { return SinCategoryHelp::Instance() != nullptr; };
    views.isPauseMenuOpen = [] { return PauseScreen::Instance != nullptr; };
    views.swapThumbViewWithWait = []() -> Engine::Routine {
        TopPanel* bar = TopPanel::Current();
        SinCategoryView* gauges = bar ? bar->sinCategories.Get() : nullptr;
        if (!gauges) return {};
        return gauges->SwapThumbViewWithWait();
    };
    return views;
}

}  // namespace Vaskor
