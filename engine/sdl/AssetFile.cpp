/*
 * Turns an asset's name into a path and its bytes. The name is probed as it stands, then with each
 * extension in the given order, and the first regular file found under the content root is read.
 * If nothing matches, the bare name still goes to Resources, so the failure is handled there.
 */
#include "engine/sdl/AssetFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/Resources.h"

namespace Engine::Sdl {
namespace {

bool Exists(const std::string& path) {
    std::error_code error;
    // With the error_code overload a failed lookup counts as "not there" instead of throwing.
    return std::filesystem::is_regular_file(Resources::ContentRoot() / path, error);
}

}  // namespace

bool AssetFile::HasExtension(std::string_view extension) const {
    if (path.size() < extension.size()) return false;
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // The size check above keeps this start inside the path. For "Card.SVG" and ".svg" the last
    // four characters are compared.
    return std::equal(extension.begin(), extension.end(), path.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

std::optional<AssetFile> AssetFile::Load(std::string_view path, std::initializer_list<const char*> extensions) {
    // Existence is only probed here; Resources refuses unsafe paths when reading.
    std::string found(path);
    if (!path.empty() && !Exists(found)) {
        for (const char* extension : extensions) {
            const std::string candidate = std::string(path) + extension;
            if (Exists(candidate)) {
                found = candidate;
                break;
            }
        }
    }
    auto bytes = Resources::LoadBytes(found);
    if (!bytes) return std::nullopt;
    return AssetFile{found, std::move(*bytes)};
}

}  // namespace Engine::Sdl
