#pragma once
// One screen of the game drawn offscreen by the front end at a chosen size,
// for pictures: a game root with the root canvas, the template registry
// (the test loads the entries it needs), the clock and the tutorial flags,
// in a fresh data folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/sdl/FrontEnd.h"
#include "support/TempFolder.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace TestSupport {

class DrawnScreen : public testing::Test {
protected:
    DrawnScreen() {
        Engine::DataFolder::SetPath(data.Path());
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
    }
    ~DrawnScreen() override {
        scene.reset();
        frontEnd.reset();
        Engine::Template::ClearCache();
        Engine::DataFolder::SetPath({});
    }

    // The front end and the scene at that size, and the game's root in it.
    void OpenScene(int width, int height) {
        frontEnd = std::make_unique<Engine::Sdl::FrontEnd>(
            app, Engine::Sdl::FrontEnd::Options{.width = width, .height = height, .offscreen = true});
        ASSERT_TRUE(frontEnd->IsOpen());
        scene = std::make_unique<Engine::Scene>(app, frontEnd->GetScreenSize());
        frontEnd->Show(*scene);
        game.rt = &scene->GetCanvas();
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->Initialize(&game);
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Step(app.TargetFrameTime());
    }

    bool silent = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;  // before the front end opens its audio
    TempFolder data;
    Engine::App app;
    Engine::Tweens tweens{app};
    Vaskor::Game game;
    std::unique_ptr<Engine::Sdl::FrontEnd> frontEnd;
    std::unique_ptr<Engine::Scene> scene;
};

}  // namespace TestSupport
