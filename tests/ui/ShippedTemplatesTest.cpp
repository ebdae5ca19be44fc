// The templates this folder's components ship with load without a warning,
// and every sprite they name is in the content.

#include <gtest/gtest.h>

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
    if (const auto* image = object.GetComponent<Engine::Image>(); image && !image->sprite.empty()) {
        sprites.push_back(image->sprite);
    }
    if (const auto* system = object.GetComponent<Vaskor::ParticleSystem>(); system && !system->sprite.empty()) {
        sprites.push_back(system->sprite);
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) CollectSprites(*object.GetChild(i), sprites);
}

bool SpriteExists(const std::string& sprite) {
    const std::filesystem::path root = Engine::Resources::ContentRoot();
    return std::filesystem::exists(root / (sprite + ".svg")) || std::filesystem::exists(root / (sprite + ".png"));
}

TEST(ShippedTemplatesTest, LoadCleanlyAndNameOnlySpritesThatExist) {
    Vaskor::UIComponents::Register();
    Engine::Template::ClearCache();
    for (const char* path : {"UI/LoadingScreen", "Effects/CanvasParticles/CanvasParticles",
                             "Effects/CanvasParticles/Rain", "Effects/CanvasParticles/Snow"}) {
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
