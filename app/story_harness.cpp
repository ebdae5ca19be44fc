// The story test harness: one story or one special person of a deck played
// alone, with a minimal host, for content authors.
//
//   vaskor-story-harness [--content-dir DIR] [--size WxH]
//       opens the harness scene in a window: pick a deck and a dialogue,
//       play it with the two answer buttons, watch its values and its log.
//   vaskor-story-harness [--content-dir DIR] --list
//       prints every deck with its stories and special persons.
//   vaskor-story-harness [--content-dir DIR] --deck DECK (--story NAME | --special NAME) [--answers LRRL]
//       plays it headless, answering each card in turn (L punish, R forgive),
//       and prints the cards shown and the log of what the graph raised.
//       Exit status 0 when the play reached its end, 1 when it still waits
//       for an answer, 2 for bad arguments or an unknown deck or dialogue.

#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameDecks.h"
#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/FrontEnd.h"
#include "story/CardGraph.h"
#include "story/Story.h"
#include "ui/UIComponents.h"
#include "ui/harness/HeadlessPlay.h"
#include "ui/harness/Test.h"
#include "ui/harness/TestData.h"

namespace {

struct Arguments {
    std::string deck;
    std::string story;
    std::string special;
    std::string answers;
    bool list = false;
    int width = 540;
    int height = 960;
};

bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height);
}

int Usage() {
    std::fputs(
        "usage: vaskor-story-harness [--content-dir DIR] [--size WxH]\n"
        "       vaskor-story-harness [--content-dir DIR] --list\n"
        "       vaskor-story-harness [--content-dir DIR] --deck DECK (--story NAME | --special NAME) [--answers LRRL]\n",
        stderr);
    return 2;
}

bool Parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--list") {
            args.list = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (flag == "--content-dir") {
            Engine::Resources::SetContentRoot(value);
        } else if (flag == "--deck") {
            args.deck = value;
        } else if (flag == "--story") {
            args.story = value;
        } else if (flag == "--special") {
            args.special = value;
        } else if (flag == "--answers") {
            args.answers = value;
        } else if (flag == "--size") {
            if (!ParseSize(value, args.width, args.height)) return false;
        } else {
            return false;
        }
    }
    return args.story.empty() || args.special.empty();
}

void List(const Vaskor::TestData& data) {
    for (const auto& [name, deck] : data.decks) {
        std::printf("%s\n", name.c_str());
        for (const auto& story : deck->stories) std::printf("  story %s\n", story->name.c_str());
        for (const auto& graph : deck->special) std::printf("  special %s\n", graph->name.c_str());
    }
}

int RunScene(const Arguments& args) {
    Engine::Sdl::FrontEnd::Options options;
    options.width = args.width;
    options.height = args.height;
    Engine::App app;
    Engine::Sdl::FrontEnd frontEnd(app, options);
    if (!frontEnd.IsOpen()) return 1;
    Engine::Scene scene(app, frontEnd.GetScreenSize());
    Engine::Tweens tweens(app);
    frontEnd.Show(scene);
    Vaskor::UIComponents::Register();
    if (!Vaskor::Test::Spawn(scene.GetCanvas())) return 1;
    frontEnd.Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) return Usage();
    if (!args.list && args.deck.empty() && args.story.empty() && args.special.empty()) return RunScene(args);
    Vaskor::TestData data = Vaskor::TestData::FromContent();
    if (args.list) {
        List(data);
        return 0;
    }
    if (args.deck.empty() || (args.story.empty() && args.special.empty())) return Usage();
    const Vaskor::HeadlessPlay::Dialogue dialogue = args.story.empty()
                                                        ? Vaskor::HeadlessPlay::Dialogue{true, args.special}
                                                        : Vaskor::HeadlessPlay::Dialogue{false, args.story};
    return static_cast<int>(Vaskor::HeadlessPlay::Run(data, args.deck, dialogue, args.answers, std::cout));
}
