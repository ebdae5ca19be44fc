#pragma once
// A scene with a hand-built game for the tests of the top bar, its clock,
// its coin pile and the flying coins: the root canvas, the template
// registry with the shipped top-bar and coin templates, a clock with a
// living priest at 9:00 on day 1, a purse of 5 gold and the tutorial flags.
// SpawnTopBar clones the shipped top bar. The top bar and every coin are
// destroyed (and a frame run) before the game goes, so no component
// outlives the game it points to.

#include <memory>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/scene/Template.h"
#include "rules/Purse.h"
#include "support/SceneFixture.h"
#include "ui/AnimatedCoin.h"
#include "ui/TopPanel.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace TestSupport {

class TopBarFixture : public SceneFixture {
protected:
    TopBarFixture() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game = std::make_unique<Vaskor::Game>();
        game->rt = &canvas;
        game->uiTemplates = std::make_unique<Vaskor::UIResources>();
        game->uiTemplates->TopPanelTemplate.Load();
        game->uiTemplates->AnimatedCoinTemplate.Load();
        game->tutorials = std::make_unique<Vaskor::Tutorials>();
        game->time = std::make_unique<Vaskor::GameTime>();
        game->time->Initialize(game.get());
        game->time->OnNewGame();
        game->purse = std::make_unique<Vaskor::Purse>();
        game->purse->Initialize(game.get());
    }

    ~TopBarFixture() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        game.reset();
        Engine::Template::ClearCache();
    }

    Vaskor::TopPanel* SpawnTopBar() {
        topBar = Vaskor::TopPanel::Spawn(*game);
        return topBar;
    }

    std::unique_ptr<Vaskor::Game> game;
    Vaskor::TopPanel* topBar = nullptr;
};

}  // namespace TestSupport
