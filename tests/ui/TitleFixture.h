#pragma once
// A game root over a headless scene with the templates of the title screen,
// the pause screen and their popups, a clock with the priest history, the
// sound player, and a data folder of its own. The platform's openers are
// stand-ins that record what they were asked.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/DataFolder.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/scene/Button.h"
#include "engine/scene/Template.h"
#include "foundation/BackStack.h"
#include "foundation/DataEncoder.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"
#include "ui/PauseScreen.h"
#include "ui/Sounds.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace TestSupport {

class TitleFixture : public SceneFixture {
protected:
    TitleFixture() {
        Engine::DataFolder::SetPath(data.Path());
        Imbrel::DataEncoder::InitializePattern(Engine::Settings::ScramblePattern());
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        Vaskor::UIResources& t = *game.uiTemplates;
        for (Vaskor::UITemplate* entry : {&t.MainMenuTemplate, &t.TombstoneViewTemplate, &t.CreditsTemplate,
                                          &t.SocialPopupTemplate, &t.PauseScreenTemplate,
                                          &t.HardResetConfirmationTemplate, &t.VayaConDios}) {
            entry->Load();
        }
        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->Initialize(&game);
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.sounds = Vaskor::Sounds::Spawn(canvas);
        if (game.sounds) game.sounds->SetGame(&game);
        Engine::Platform::SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Engine::Platform::SetQuitHandler([this] { ++quits; });
        Engine::Platform::SetReloadHandler([this] { ++reloads; });
    }
    ~TitleFixture() override {
        // Screens freed together leave the back stack out of order; that is no fault here.
        LogCapture quiet;
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Platform::SetUrlHandler({});
        Engine::Platform::SetQuitHandler({});
        Engine::Platform::SetReloadHandler({});
        Engine::Template::ClearCache();
        Engine::DataFolder::SetPath({});
    }

    static void Press(const Engine::WeakRef<Engine::Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        button.Get()->onClick.Invoke();
    }
    static void Press(Engine::SceneObject& root, const std::string& path) {
        Engine::SceneObject* object = root.Find(path);
        ASSERT_NE(object, nullptr) << path;
        Engine::Button* button = object->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The screens' component of type T anywhere under the canvas, or null.
    template <typename T>
    T* Find() const {
        const std::vector<T*> found = canvas.GetComponentsInChildren<T>();
        for (T* screen : found) {
            if (!screen->GetObject().IsDestroyed()) return screen;
        }
        return nullptr;
    }
    bool TapPlaying() const { return game.sounds && game.sounds->buttons->IsPlaying(); }
    void StopTap() const {
        if (game.sounds) game.sounds->buttons->Stop();
    }

    TempFolder data;
    Vaskor::Game game;
    std::vector<std::string> opened;
    int quits = 0;
    int reloads = 0;
};

}  // namespace TestSupport
