// The village pages in the running game: at the end of a working day each
// button of the end-of-day menu opens its page under the menu, the page's
// own button closes it, and going to sleep then leads into the next day.

#include <functional>
#include <string>
#include <vector>

#include "core/Tutorials.h"
#include "play/PlayScene.h"
#include "ui/FamilyView.h"
#include "ui/Ledger.h"
#include "ui/MissionView.h"
#include "ui/ParishView.h"
#include "ui/TavernView.h"

namespace {

using TestSupport::PlayScene;
using Vaskor::DayEndView;

constexpr int kFirstCardFrames = 60 * 20;

// The live page of that kind under the menu's page parent, or null.
template <typename Page>
Page* OpenPage(DayEndView& menu) {
    std::vector<Page*> pages;
    menu.submenusParent->GetObject().GetComponentsInChildren(pages);
    for (Page* page : pages) {
        if (!page->GetObject().IsDestroyed()) return page;
    }
    return nullptr;
}

struct PageCase {
    const char* name;
    Engine::WeakRef<Engine::Button> DayEndView::*button;
    // The page's own closing button, when that page is open.
    std::function<Engine::Button*(DayEndView&)> openPageClose;
};

template <typename Page>
std::function<Engine::Button*(DayEndView&)> CloseOf(Engine::WeakRef<Engine::Button> Page::*close) {
    return [close](DayEndView& menu) -> Engine::Button* {
        Page* page = OpenPage<Page>(menu);
        return page ? (page->*close).Get() : nullptr;
    };
}

TEST_F(PlayScene, EachVillagePageOpensFromTheMenuAndClosesItself) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kFirstCardFrames));
    game.tutorials->Complete(Vaskor::Tutorials::Step::Wife);    // the family page is open to him
    game.tutorials->Complete(Vaskor::Tutorials::Step::Tavern);  // and the tavern
    game.time->JumpToEndOfWork();
    const int day = game.time->day;

    // To the end-of-day menu, answering what comes and closing popups, but not going to sleep.
    DayEndView* menu = nullptr;
    for (int frame = 0; frame < 60 * 120 && !menu; ++frame) {
        std::vector<DayEndView*> menus;
        scene_->GetCanvas().GetComponentsInChildren(menus);
        if (!menus.empty() && menus[0]->sleepBtn->IsInteractable()) {
            menu = menus[0];
            break;
        }
        if (CardWaits()) {
            Swipe(true);
        } else if (Engine::Button* next = PopupButton()) {
            Tap(*next);
        }
        Frame();
    }
    ASSERT_NE(menu, nullptr) << "no end-of-day menu: " << Situation();
    Engine::WeakRef<DayEndView> alive(menu);

    const PageCase cases[] = {
        {"missions", &DayEndView::missionBtn, CloseOf(&Vaskor::MissionView::closeBtn)},
        {"tavern", &DayEndView::tavernBtn, CloseOf(&Vaskor::TavernView::exitBtn)},
        {"family", &DayEndView::familyBtn, CloseOf(&Vaskor::FamilyView::closeBtn)},
        {"ledger", &DayEndView::financesBtn, CloseOf(&Vaskor::Ledger::continueBtn)},
        {"parish", &DayEndView::parishBtn, CloseOf(&Vaskor::ParishView::closeBtn)},
    };
    for (const PageCase& c : cases) {
        ASSERT_TRUE(alive) << c.name;
        Engine::Button* open = (menu->*c.button).Get();
        ASSERT_TRUE(open && open->IsInteractable()) << c.name << " button";
        Tap(*open);
        Frames(60);
        Engine::Button* close = c.openPageClose(*menu);
        ASSERT_NE(close, nullptr) << "the " << c.name << " page did not open";
        Tap(*close);
        Frames(60);
        EXPECT_EQ(c.openPageClose(*menu), nullptr) << "the " << c.name << " page did not close";
        EXPECT_EQ(game.time->day, day) << c.name;
    }

    // The tavern's first visit may have brought somebody to the door; the
    // night follows going to sleep all the same.
    ASSERT_TRUE(RunToNextCard(60 * 60)) << Situation();
    EXPECT_EQ(game.time->day, day + 1);
}

}  // namespace
