#pragma once
// The portraits of one profession. A content asset under "Portraits/Pools/":
// a JSON object with "name" (the profession, the pool's own name),
// "maleIcons" and "femaleIcons" (arrays of sprite resource paths).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/IPerson.h"

namespace Vaskor {

class PortraitPool {
public:
    static constexpr const char* kFolder = "Portraits/Pools/";

    // The pool's own name; when the asset has none, its file name.
    std::string name;
    std::vector<IPerson::Sprite> maleIcons;
    std::vector<IPerson::Sprite> femaleIcons;

    // The pool at the resource path; nothing, with a warning, when it is
    // missing or not a JSON object.
    static std::optional<PortraitPool> Load(std::string_view path);

    // A random portrait of the person's gender (Engine::Random::Shared).
    // None for an empty list, and with a warning for a neutral person.
    IPerson::Sprite Get(const IPerson& person) const;
};

}  // namespace Vaskor
