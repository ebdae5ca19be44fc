#pragma once
// Finds a content asset that its users name with or without its extension
// ("Sprites/Card" or "Sprites/Card.svg"): the path itself when such a file
// exists, else the path with the first of the given extensions that exists.
// A missing or unreadable asset gives nothing and Resources' warning, which
// names the path. Sprites, fonts and sounds load through it.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

struct AssetFile {
    std::string path;  // the resource path that was read, extension included
    std::vector<std::uint8_t> bytes;

    // Whether the path ends in the extension (".svg"), in any letter case.
    bool HasExtension(std::string_view extension) const;

    static std::optional<AssetFile> Load(std::string_view path, std::initializer_list<const char*> extensions);
};

}  // namespace Engine::Sdl
