/*
 * Fills a pool from a JSON asset by way of PoolAsset, then draws portraits from it by gender.
 */
#include "ui/PortraitPool.h"

#include "ui/PoolAsset.h"

namespace Vaskor {
namespace {

constexpr const char* kOwner = "PortraitPool";

}  // namespace

std::optional<PortraitPool> PortraitPool::Load(std::string_view path) {
    const std::optional<Engine::Json> node = PoolAsset::LoadObject(path, kOwner);
    if (!node) return std::nullopt;
    PortraitPool pool;
    pool.name = PoolAsset::NameOf(*node, path);
    pool.maleIcons = PoolAsset::Texts(*node, "maleIcons");
    pool.femaleIcons = PoolAsset::Texts(*node, "femaleIcons");
    return pool;
}

IPerson::Sprite PortraitPool::Get(const IPerson& person) const {
    // The pointer leads into this pool's own lists, so the portrait is returned as a copy; null
    // becomes a default Sprite.
    const IPerson::Sprite* portrait = PoolAsset::PickForGender(person, maleIcons, femaleIcons, kOwner);
    return portrait ? *portrait : IPerson::Sprite();
}

}  // namespace Vaskor
