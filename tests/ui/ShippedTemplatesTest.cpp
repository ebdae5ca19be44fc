// Every shipped template loads without a warning, and every sprite it
// names is in the content.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/scene/Image.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "ui/ParticleSystem.h"
#include "ui/UIComponents.h"

namespace {

// Every sprite named by an Image or a ParticleSystem in the subtree.
void CollectSprites(const Engine::SceneObject& object, std::vector<std::string>& sprites) {
    // An empty sprite name is allowed and means there is no file to look for, so it is left out.
    if (const auto* image = object.GetComponent<Engine::Image>(); image && !image->sprite.empty()) {
        sprites.push_back(image->sprite);
    }
    if (const auto* system = object.GetComponent<Vaskor::ParticleSystem>(); system && !system->sprite.empty()) {
        sprites.push_back(system->sprite);
    }
    // Goes through the children depth first, so sprites at any level of the template are found.
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) CollectSprites(*object.GetChild(i), sprites);
}

bool SpriteExists(const std::string& sprite) {
    const std::filesystem::path root = Engine::Resources::ContentRoot();
    // Templates name sprites without an extension, so either file type counts:
    // "Decks/headers/Church" is found as Church.svg or as Church.png in that folder.
    return std::filesystem::exists(root / (sprite + ".svg")) || std::filesystem::exists(root / (sprite + ".png"));
}

// Every template shipped under content/UI and content/Effects, by resource path.
std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> paths;
    const std::filesystem::path root = Engine::Resources::ContentRoot();
    for (const char* folder : {"UI", "Effects"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            // Turns a file such as UI/SeasonEnd/NextSeasonPage.json below the root into
            // "UI/SeasonEnd/NextSeasonPage", the form Load takes, with forward slashes on every
            // platform.
            std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            paths.push_back(std::move(path));
        }
    }
    // Directory iteration has no fixed order; sorting makes failures appear in the same order on
    // each run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(ShippedTemplatesTest, LoadCleanlyAndNameOnlySpritesThatExist) {
    Vaskor::UIComponents::Register();
    // With an empty cache every Load really parses its file, so its warnings fall into the capture
    // below.
    Engine::Template::ClearCache();
    const std::vector<std::string> paths = ShippedTemplates();
    // Without this check an empty folder would let the test pass with nothing examined.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // A new capture for each template ties a warning to the path being loaded.
        TestSupport::LogCapture logs;
        const auto loaded = Engine::Template::Load(path);
        ASSERT_NE(loaded, nullptr) << path;
        EXPECT_EQ(logs.Warnings(), 0u) << path;
        std::vector<std::string> sprites;
        CollectSprites(loaded->GetPrototype(), sprites);
        for (const std::string& sprite : sprites) EXPECT_TRUE(SpriteExists(sprite)) << path << ": " << sprite;
    }
    Engine::Template::ClearCache();
}

}  // namespace
