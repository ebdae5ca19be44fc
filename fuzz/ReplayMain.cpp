// Replays a fuzz target's corpus: every file under the folders (or the
// files) named on the command line goes through LLVMFuzzerTestOneInput
// once. A crash or a failed check aborts; otherwise it prints how many
// inputs it ran.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void RunFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetEcho(false);
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path root(argv[i]);
        if (std::filesystem::is_directory(root)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                if (entry.is_regular_file()) {
                    RunFile(entry.path());
                    ++count;
                }
            }
        } else if (std::filesystem::is_regular_file(root)) {
            RunFile(root);
            ++count;
        } else {
            std::fprintf(stderr, "No corpus at %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("Replayed %d inputs.\n", count);
    return count > 0 ? 0 : 1;
}
