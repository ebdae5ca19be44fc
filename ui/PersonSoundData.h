#pragma once
// One voice set: a mumble for each end of each sin category (the sin clip
// and the virtue clip of Boast, Avarice, ... Envy, in that order) and a
// general one, `special`. A content asset: a JSON object whose keys are the
// fifteen field names and whose values are clip resource paths. A missing
// key, or one of another kind, reads as no clip.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "rules/DeadlySin.h"
#include "rules/IPerson.h"

namespace Vaskor {

class PersonSoundData {
public:
    using AudioClip = IPerson::AudioClip;

    AudioClip boast, humility;
    AudioClip avarice, modesty;
    AudioClip lust, chastity;
    AudioClip anger, patience;
    AudioClip nonchalance, diligence;
    AudioClip consumption, abstinence;
    AudioClip envy, kindness;
    AudioClip special;

    // The voice set at the resource path; nothing, with a warning, when it
    // is missing or not a JSON object.
    static std::optional<PersonSoundData> Load(std::string_view path);
    static PersonSoundData FromJSON(const Engine::Json& node);

    // The sin clip (dir Sin) or the virtue clip of a category; none for any
    // other category. An absent result gives `special` when fallbackSpecial.
    AudioClip GetSound(DeadlySin category, CategoryExtreme dir, bool fallbackSpecial) const;
    // The clip of a random category and direction (Engine::Random::Shared),
    // without the fallback.
    AudioClip GetRandom() const;
};

}  // namespace Vaskor
