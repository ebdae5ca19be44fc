/*
 * Holds a voice set's clips and picks one by sin category and direction. Two tables of member
 * pointers do the work: FromJSON fills the fields through kKeys, and GetSound chooses through
 * kCategoryClips. Load adds reading the asset, and GetRandom goes through GetSound.
 */
#include "ui/PersonSoundData.h"

#include <array>
#include <utility>

#include "engine/Random.h"
#include "ui/PoolAsset.h"

namespace Vaskor {
namespace {

using Clip = PersonSoundData::AudioClip PersonSoundData::*;

// The sin clip and the virtue clip of each category, in DeadlySin order.
constexpr std::array<std::pair<Clip, Clip>, kDeadlySinCount> kCategoryClips{{
    {&PersonSoundData::boast, &PersonSoundData::humility},
    {&PersonSoundData::avarice, &PersonSoundData::modesty},
    {&PersonSoundData::lust, &PersonSoundData::chastity},
    {&PersonSoundData::anger, &PersonSoundData::patience},
    {&PersonSoundData::nonchalance, &PersonSoundData::diligence},
    {&PersonSoundData::consumption, &PersonSoundData::abstinence},
    {&PersonSoundData::envy, &PersonSoundData::kindness},
}};

// Every clip with its key in the asset.
constexpr std::array<std::pair<const char*, Clip>, 15> kKeys{{
    {"boast", &PersonSoundData::boast},
    {"humility", &PersonSoundData::humility},
    {"avarice", &PersonSoundData::avarice},
    {"modesty", &PersonSoundData::modesty},
    {"lust", &PersonSoundData::lust},
    {"chastity", &PersonSoundData::chastity},
    {"anger", &PersonSoundData::anger},
    {"patience", &PersonSoundData::patience},
    {"nonchalance", &PersonSoundData::nonchalance},
    {"diligence", &PersonSoundData::diligence},
    {"consumption", &PersonSoundData::consumption},
    {"abstinence", &PersonSoundData::abstinence},
    {"envy", &PersonSoundData::envy},
    {"kindness", &PersonSoundData::kindness},
    {"special", &PersonSoundData::special},
}};

}  // namespace

std::optional<PersonSoundData> PersonSoundData::Load(std::string_view path) {
    const std::optional<Engine::Json> node = PoolAsset::LoadObject(path, "PersonSoundData");
    if (!node) return std::nullopt;
    return FromJSON(*node);
}

PersonSoundData PersonSoundData::FromJSON(const Engine::Json& node) {
    PersonSoundData data;
    // Keys absent from the asset leave their clips empty, so this step cannot fail. A new clip
    // field needs a row in kKeys or it is never filled.
    for (const auto& [key, clip] : kKeys) data.*clip = node[key].Text();
    return data;
}

PersonSoundData::AudioClip PersonSoundData::GetSound(DeadlySin category, CategoryExtreme dir,
                                                     bool fallbackSpecial) const {
    AudioClip clip;
    const int index = static_cast<int>(category);
    // The check must come before the table lookup, which has no bounds check of its own. A
    // category outside the table leaves the clip empty.
    if (IsCategoryIndex(index)) {
        const auto& [sin, virtue] = kCategoryClips[index];
        // Any direction other than Sin gives the virtue clip.
        clip = dir == CategoryExtreme::Sin ? this->*sin : this->*virtue;
    }
    // With lust empty, asking for its sin clip gives special when the fallback is on and an empty
    // clip when it is off. If special is empty too, the result is still empty.
    if (clip.empty() && fallbackSpecial) return special;
    return clip;
}

PersonSoundData::AudioClip PersonSoundData::GetRandom() const {
    Engine::Random& random = Engine::Random::Shared();
    // The choice does not look at which clips exist, so a sparse set sometimes gives an empty one.
    const auto category = static_cast<DeadlySin>(random.Range(0, kDeadlySinCount));
    const auto dir = static_cast<CategoryExtreme>(random.Range(0, 2));
    return GetSound(category, dir, false);
}

}  // namespace Vaskor
