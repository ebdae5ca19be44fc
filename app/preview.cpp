// A look at one UI template without the game: clones the template under
// the canvas, runs the given number of frames offscreen (its animator's
// default state plays) and writes the last frame as a PNG. Screens whose
// controllers need the running game show their static look only.
//
//   vaskor-preview TEMPLATE OUT.png [--size WxH] [--frames N] [--content-dir DIR]
//
// TEMPLATE is a resource path such as "UI/TopPanel/TopPanel".

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/sdl/FrontEnd.h"
#include "ui/UIComponents.h"

namespace {

bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height);
}

int Usage() {
    std::fputs("usage: vaskor-preview TEMPLATE OUT.png [--size WxH] [--frames N] [--content-dir DIR]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string templatePath = argv[1];
    const std::string out = argv[2];
    Engine::Sdl::FrontEnd::Options options;
    options.offscreen = true;
    options.audio = false;
    int frames = 1;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--size" && ParseSize(argv[i + 1], options.width, options.height)) continue;
        if (flag == "--frames" && ParseInt(argv[i + 1], frames)) continue;
        if (flag == "--content-dir") {
            Engine::Resources::SetContentRoot(argv[i + 1]);
            continue;
        }
        return Usage();
    }
    if ((argc - 3) % 2 != 0) return Usage();

    Engine::App app;
    Engine::Sdl::FrontEnd frontEnd(app, options);
    if (!frontEnd.IsOpen()) return 1;
    Engine::Scene scene(app, frontEnd.GetScreenSize());
    Engine::Tweens tweens(app);
    frontEnd.Show(scene);
    Vaskor::UIComponents::Register();
    if (!Engine::Template::Instantiate(templatePath, &scene.GetCanvas())) return 1;
    frontEnd.Run(frames);
    return frontEnd.Capture().SavePng(out) ? 0 : 1;
}
