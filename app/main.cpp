// The game's entry point: reads its folders from the command line, checks
// that the content is where it should be, opens the game's window with the
// loading screen, and starts the game root, which loads the content and the
// save behind it and then plays.
//
//   vaskor [--content-dir DIR] [--data-dir DIR] [--frames N] [--screenshot FILE.png]
//
// --frames N ends after N frames. --screenshot renders offscreen, without a
// window or a display, for N frames (1 unless given) and writes the last
// frame as a PNG.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/FrontEnd.h"
#include "ui/GameBoot.h"

namespace {

void PrintUsage() {
    std::fputs("usage: vaskor [--content-dir DIR] [--data-dir DIR] [--frames N] [--screenshot FILE.png]\n", stderr);
}

bool ParseCount(std::string_view text, int& count) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() && count > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 0;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if ((flag == "--content-dir" || flag == "--data-dir") && hasValue) {
            const std::filesystem::path folder = argv[++i];
            if (flag == "--content-dir") {
                Engine::Resources::SetContentRoot(folder);
            } else {
                Engine::DataFolder::SetPath(folder);
            }
        } else if (flag == "--frames" && hasValue && ParseCount(argv[i + 1], frames)) {
            ++i;
        } else if (flag == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else {
            PrintUsage();
            return 2;
        }
    }

    const auto content = Engine::Resources::ContentRoot();
    if (!std::filesystem::is_directory(content)) {
        Engine::Log::Error("[Main] No content folder at " + content.string());
        return 1;
    }
    std::printf("Content: %s\nSaves: %s\n", content.string().c_str(), Engine::DataFolder::Path().string().c_str());

    Engine::App app;
    Engine::Sdl::FrontEnd::Options options;
    options.offscreen = !screenshot.empty();
    Engine::Sdl::FrontEnd frontEnd(app, options);
    if (!frontEnd.IsOpen()) return 1;

    // A hard reset plays on in a scene built afresh; quitting ends the run.
    bool reload = false;
    Engine::Platform::SetQuitHandler([&frontEnd] { frontEnd.Stop(); });
    Engine::Platform::SetReloadHandler([&frontEnd, &reload] {
        reload = true;
        frontEnd.Stop();
    });
    do {
        reload = false;
        // Before the scene: the screens point to the root until they are freed.
        Vaskor::Game game;
        Engine::Scene scene(app, frontEnd.GetScreenSize());
        Engine::Tweens tweens(app);
        frontEnd.Show(scene);
        Vaskor::BootGame(game, scene);
        frontEnd.Run(screenshot.empty() ? frames : std::max(frames, 1));
        if (!screenshot.empty()) return frontEnd.Capture().SavePng(screenshot) ? 0 : 1;
        frontEnd.Hide();
    } while (reload);
    return 0;
}
