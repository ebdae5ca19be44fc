// The game's entry point. The screens are not built yet: for now the program
// reads its folders from the command line, checks that the content is where
// it should be, and says plainly that there is nothing to play yet.
//
//   vaskor [--content-dir DIR] [--data-dir DIR]

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

void PrintUsage() { std::fputs("usage: vaskor [--content-dir DIR] [--data-dir DIR]\n", stderr); }

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if ((flag == "--content-dir" || flag == "--data-dir") && i + 1 < argc) {
            const std::filesystem::path folder = argv[++i];
            if (flag == "--content-dir") {
                Engine::Resources::SetContentRoot(folder);
            } else {
                Engine::DataFolder::SetPath(folder);
            }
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
    std::puts("Vaskor is not playable yet: only its engine core and foundation library exist so far.");
    return 0;
}
