// Pictures of the tavern opened from the end-of-day menu under the top bar,
// with whispers dealt from the shipped tables (portrait with the draughts
// offered and one row asking to confirm; landscape before the potion
// tutorial), and of the silent tavern; drawn offscreen by the front end and
// compared with the stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/Tutorials.h"
#include "play/DrawnScreen.h"
#include "support/DealerParish.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "ui/DayEndView.h"
#include "ui/TavernView.h"
#include "ui/TavernWhisperView.h"
#include "ui/TopPanel.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();
using Step = Vaskor::Tutorials::Step;

class TavernScreensTest : public TestSupport::DrawnScreen {
protected:
    // The screens go before the parish's game they point to.
    ~TavernScreensTest() override {
        if (!scene) return;
        Engine::SceneObject& canvas = scene->GetCanvas();
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frames(1);
    }

    // The parish's game on the drawn scene, with the top bar and the
    // end-of-day menu, and `confessions` villagers queued.
    void Open(int width, int height, int confessions) {
        OpenScene(width, height);
        tavern.rt = game.rt;
        tavern.uiTemplates = std::move(game.uiTemplates);
        for (Vaskor::UITemplate* entry : {&tavern.uiTemplates->TopPanelTemplate,
                                          &tavern.uiTemplates->DayEndTemplate,
                                          &tavern.uiTemplates->TavernViewTemplate}) {
            entry->Load();
        }
        tavern.tutorials->Complete(Step::Wife);
        tavern.tutorials->Complete(Step::Tavern);
        tavern.tutorials->Complete(Step::FirstEnterTavern);
        for (int i = 0; i < confessions; ++i) {
            parish.dealer().situationBuffer().queue.push_back(parish.parish.Deal());
        }
        ASSERT_NE(Vaskor::TopPanel::Spawn(tavern), nullptr);
        menu = Vaskor::DayEndView::Spawn(tavern, false);
        ASSERT_NE(menu, nullptr);
    }
    Vaskor::TavernView* Enter() {
        return Vaskor::TavernView::Spawn(tavern, menu->submenusParent.Get()->GetObject());
    }
    // The rows in the order of their whispers, the same in every run.
    static void Unshuffle(const Vaskor::TavernView& page) {
        const std::vector<Vaskor::TavernWhisperView*> rows = page.Rows();
        for (int place = 0; place < static_cast<int>(rows.size()); ++place) {
            for (Vaskor::TavernWhisperView* row : rows) {
                if (row->index == place) row->GetObject().SetSiblingIndex(place);
            }
        }
    }

    TestSupport::DealerParish parish;
    Vaskor::Game& tavern = parish.game;
    Vaskor::DayEndView* menu = nullptr;
};

TEST_F(TavernScreensTest, TheTavernInPortraitWithDraughtsToPour) {
    Open(540, 960, 4);
    tavern.tutorials->Complete(Step::Chloroform);
    tavern.purse->chloroform = 3;
    TestSupport::LogCapture logs;
    Vaskor::TavernView* page = Enter();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 4u);
    Unshuffle(*page);
    page->Rows()[1]->OnInitPreemption();
    Frames(3);
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "Tavern");
}

TEST_F(TavernScreensTest, TheTavernInLandscapeBeforeThePotions) {
    Open(960, 540, 3);
    Vaskor::TavernView* page = Enter();
    ASSERT_NE(page, nullptr);
    Unshuffle(*page);
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "TavernLandscape");
}

TEST_F(TavernScreensTest, TheSilentTavern) {
    Open(540, 960, 0);
    ASSERT_NE(Enter(), nullptr);
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "TavernSilent");
}

}  // namespace
