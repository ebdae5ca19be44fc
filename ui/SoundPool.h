#pragma once
// The voices of one profession: male and female voice sets. A content asset
// under "Sounds/Pools/": a JSON object with "name" (the profession, the
// pool's own name), "maleSets" and "femaleSets" (arrays of voice-set
// resource paths, PersonSoundData). A set that cannot be loaded is left out
// with a warning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/DeadlySin.h"
#include "rules/IPerson.h"
#include "ui/PersonSoundData.h"

namespace Vaskor {

class SoundPool {
public:
    static constexpr const char* kFolder = "Sounds/Pools/";

    // The pool's own name; when the asset has none, its file name.
    std::string name;
    std::vector<PersonSoundData> maleSets;
    std::vector<PersonSoundData> femaleSets;

    // The pool at the resource path; nothing, with a warning, when it is
    // missing or not a JSON object.
    static std::optional<SoundPool> Load(std::string_view path);

    // A random voice set of the person's gender (Engine::Random::Shared),
    // then its clip (PersonSoundData::GetSound). None for an empty set list,
    // and with a warning for a neutral person.
    IPerson::AudioClip Get(const IPerson& person, DeadlySin category, CategoryExtreme extreme,
                           bool fallbackSpecial) const;
};

}  // namespace Vaskor
