/*
 * Shows an amount of gold as a choice of five images. Update compares the live purse with the
 * amount last drawn, and only on a change asks PileFor for the images and switches their objects
 * on or off.
 */
#include "ui/PurseView.h"

#include "core/Game.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/Purse.h"

namespace Vaskor {

namespace {

// In the order of Index, since Read pairs keys and sprites by position.
constexpr const char* kSpriteKeys[PurseView::kImageCount] = {"purse", "stack", "pair1", "pair2", "single"};

}  // namespace

std::array<bool, PurseView::kImageCount> PurseView::PileFor(int gold) {
    std::array<bool, kImageCount> shown{};
    int n = gold;
    if (n > 20) {
        shown.fill(true);
        return shown;
    }
    if (n > 10) {
        shown[IdxPurse] = true;
        // Maps 11 to 20 onto 1 to 10, so 20 leaves 10 and not 0. For 13 the purse shows and 3
        // remains: one pair and the single.
        n = ((n - 1) % 10) + 1;
    }
    if (n > 4) {
        shown[IdxStack] = true;
        n -= 5;
    }
    if (n > 1) {
        shown[IdxPair1] = true;
        n -= 2;
        if (n > 1) {
            shown[IdxPair2] = true;
            n -= 2;
        }
    }
    // Zero and negative amounts fall through every test to here and show nothing.
    if (n > 0) shown[IdxSingle] = true;
    return shown;
}

void PurseView::Update() {
    const Game* game = Game::Get();
    if (!game || !game->purse || game->purse->goldCoins == lastAmount) return;
    lastAmount = game->purse->goldCoins;
    const std::array<bool, kImageCount> shown = PileFor(lastAmount);
    for (int i = 0; i < kImageCount; ++i) {
        if (Engine::Image* image = sprites[i].Get()) image->GetObject().SetActive(shown[i]);
    }
}

void PurseView::Read(Engine::TemplateFields& fields) {
    Engine::TemplateFields images = fields.Nested("sprites");
    for (int i = 0; i < kImageCount; ++i) images.ReadRef(kSpriteKeys[i], sprites[i]);
}

void PurseView::RemapReferences(const Engine::CloneMap& map) {
    for (auto& sprite : sprites) map.Remap(sprite);
}

}  // namespace Vaskor
