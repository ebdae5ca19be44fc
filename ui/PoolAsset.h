#pragma once
// Reading the pool content assets (voice sets, voice pools, portrait
// pools): JSON objects found by resource path. What cannot be read is
// warned about as "[owner] ..." and gives nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/IPerson.h"

namespace Vaskor {

class PoolAsset {
public:
    // The JSON object at the resource path ("Sounds/Pools/Baker").
    static std::optional<Engine::Json> LoadObject(std::string_view path, std::string_view owner);
    // The text leaves of the array under the key; anything else is left out.
    static std::vector<std::string> Texts(const Engine::Json& node, std::string_view key);
    // The asset's "name", or the last part of its path when it has none.
    static std::string NameOf(const Engine::Json& node, std::string_view path);

    // A uniformly random entry of the list for the person's gender
    // (Engine::Random::Shared); nullptr for an empty list, and with the
    // warning "[owner] Did not expect neutral gender... how? Why?" for a
    // neutral person.
    template <typename T>
    static const T* PickForGender(const IPerson& person, const std::vector<T>& male, const std::vector<T>& female,
                                  std::string_view owner) {
        const IPerson::Gender gender = person.GetGender();
        if (gender != IPerson::Gender::Male && gender != IPerson::Gender::Female) {
            Engine::Log::Warning("[" + std::string(owner) + "] Did not expect neutral gender... how? Why?");
            return nullptr;
        }
        const std::vector<T>& list = gender == IPerson::Gender::Male ? male : female;
        if (list.empty()) return nullptr;
        return &list[Engine::Random::Shared().Range(0, static_cast<int>(list.size()))];
    }
};

}  // namespace Vaskor
