/*
 * Turns resource paths into files under the content root and reads them whole. The four public
 * lookups pass their path through Resolve, which refuses unsuitable ones before the disk is
 * touched, and then test for a regular file. The root is worked out anew on each call, so a change
 * through SetContentRoot or the environment affects the next load. Failures are logged as warnings
 * and come back as empty results.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/FileBytes.h"
#include "engine/Log.h"

namespace Engine {
namespace {

std::filesystem::path& ExplicitRoot() {
    static std::filesystem::path root;
    return root;
}

std::string Quoted(std::string_view path) { return "\"" + std::string(path) + "\""; }

bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Walks the components between slashes: "a/../b" gives "a", then "..", and is refused, while a
    // name such as "..a" passes. At the last component find returns npos, which min turns into the
    // path's length, so start ends one past it and the loop stops.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// The file or folder a resource path names under the root, or nothing (with a warning) when it is refused.
std::optional<std::filesystem::path> Resolve(std::string_view path, bool allowRoot) {
    // The / operator discards its left side when the right one is absolute, which is why IsSafe
    // must turn away a leading slash before the join.
    if ((path.empty() && allowRoot) || IsSafe(path)) return Resources::ContentRoot() / std::string(path);
    Log::Warning("[Resources] Refused resource path " + Quoted(path) +
                 ": it must be relative, without \"..\", backslashes or NUL bytes");
    return std::nullopt;
}

bool IsFile(const std::filesystem::path& file) {
    // The error_code overload does not throw on a file system error; the answer is then false, the
    // same as for a missing file.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file, std::string_view path) {
    std::error_code error;
    auto bytes = ReadFileBytes(file, error);
    if (!bytes) Log::Warning("[Resources] Cannot read " + Quoted(path) + " (" + file.string() + "): " + error.message());
    return bytes;
}

// Copies byte for byte with no decoding, so line endings and a byte order mark stay in the text.
std::string ToText(std::vector<std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) { ExplicitRoot() = std::move(root); }

std::filesystem::path Resources::ContentRoot() {
    if (!ExplicitRoot().empty()) return ExplicitRoot();
    const char* fromEnvironment = std::getenv("VASKOR_CONTENT_DIR");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return "content";
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Resolve(path, false);
    if (!file) return std::nullopt;
    std::vector<std::filesystem::path> candidates{*file};
    // += appends to the name without a separator and keeps dots already in it: "Tables/Names.v2"
    // becomes "Tables/Names.v2.csv".
    for (const char* extension : kTextExtensions) candidates.push_back(std::filesystem::path(*file) += extension);
    for (const std::filesystem::path& candidate : candidates) {
        if (!IsFile(candidate)) continue;
        auto bytes = Read(candidate, path);
        // The first candidate that exists decides the outcome. If it cannot be read, the remaining
        // extensions are not tried.
        if (!bytes) return std::nullopt;
        return ToText(std::move(*bytes));
    }
    Log::Warning("[Resources] Missing text asset " + Quoted(path) + " under " + ContentRoot().string());
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::span<const std::string_view> extensions) {
    const auto file = Resolve(path, false);
    if (!file) return false;
    if (IsFile(*file)) return true;
    return std::any_of(extensions.begin(), extensions.end(), [&file](std::string_view extension) {
        return IsFile(std::filesystem::path(*file) += std::string(extension));
    });
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto file = Resolve(path, false);
    if (!file) return std::nullopt;
    if (!IsFile(*file)) {
        Log::Warning("[Resources] Missing asset " + Quoted(path) + " under " + ContentRoot().string());
        return std::nullopt;
    }
    return Read(*file, path);
}

std::vector<Resources::NamedText> Resources::LoadAllText(std::string_view folder, std::string_view extension) {
    std::vector<NamedText> assets;
    const auto directory = Resolve(folder, true);
    if (!directory) return assets;
    std::error_code error;
    std::filesystem::directory_iterator entry(*directory, error);
    // A failed open or increment sets error and ends the loop; the files gathered until then are
    // still sorted and returned.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& file = entry->path();
        // Only the last extension counts: "a.b.json" matches ".json" and gets the name "a.b".
        if (file.extension().string() != extension || !IsFile(file)) continue;
        const std::string name = file.stem().string();
        auto bytes = Read(file, file.filename().string());
        if (bytes) assets.push_back({name, ToText(std::move(*bytes))});
    }
    if (error) {
        Log::Warning("[Resources] Cannot list folder " + Quoted(folder) + " under " + ContentRoot().string() + ": " +
                     error.message());
    }
    // Directory iteration has no specified order, so sorting is what makes the result repeatable.
    std::sort(assets.begin(), assets.end(), [](const NamedText& a, const NamedText& b) { return a.name < b.name; });
    return assets;
}

}  // namespace Engine
