#pragma once
// A temporary content root for hand-made tables: while it lives,
// Engine::Resources reads from an empty folder of its own, into which a test
// writes the assets it needs by resource path. The default root comes back
// when it dies.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "support/TempFolder.h"

namespace TestSupport {

class ContentRoot {
public:
    ContentRoot() { Engine::Resources::SetContentRoot(folder_.Path()); }
    ~ContentRoot() { Engine::Resources::SetContentRoot({}); }
    ContentRoot(const ContentRoot&) = delete;
    ContentRoot& operator=(const ContentRoot&) = delete;

    // Writes the text to the asset at the path ("Decks/Farm.csv").
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = folder_.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    TempFolder folder_;
};

}  // namespace TestSupport
