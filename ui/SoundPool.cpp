/*
 * Loads a profession's voice sets from its JSON asset and picks a clip for a person by gender,
 * category and extreme.
 */
#include "ui/SoundPool.h"

#include "ui/PoolAsset.h"

namespace Vaskor {
namespace {

constexpr const char* kOwner = "SoundPool";

std::vector<PersonSoundData> LoadSets(const Engine::Json& node, std::string_view key) {
    std::vector<PersonSoundData> sets;
    for (const std::string& path : PoolAsset::Texts(node, key)) {
        // A set that fails to load is skipped, so the list can be shorter than the array of paths,
        // or empty.
        if (std::optional<PersonSoundData> set = PersonSoundData::Load(path)) sets.push_back(std::move(*set));
    }
    return sets;
}

}  // namespace

std::optional<SoundPool> SoundPool::Load(std::string_view path) {
    const std::optional<Engine::Json> node = PoolAsset::LoadObject(path, kOwner);
    if (!node) return std::nullopt;
    SoundPool pool;
    pool.name = PoolAsset::NameOf(*node, path);
    pool.maleSets = LoadSets(*node, "maleSets");
    pool.femaleSets = LoadSets(*node, "femaleSets");
    return pool;
}

IPerson::AudioClip SoundPool::Get(const IPerson& person, DeadlySin category, CategoryExtreme extreme,
                                  bool fallbackSpecial) const {
    const PersonSoundData* set = PoolAsset::PickForGender(person, maleSets, femaleSets, kOwner);
    // Without a set to pick from, the caller gets a default clip instead of an error.
    return set ? set->GetSound(category, extreme, fallbackSpecial) : IPerson::AudioClip();
}

}  // namespace Vaskor
