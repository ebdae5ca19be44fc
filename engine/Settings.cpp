#include "engine/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace Engine {
namespace {

struct Default {
    const char* key;
    const char* value;
};

// Every setting the game reads, with its built-in value.
constexpr Default kDefaults[] = {
    // The save file's scramble pattern: part of the save format, so a save
    // written with one pattern reads back only with the same pattern.
    {"scramblePattern", "5a17c3e94b"},
    // The pages the social-links popup opens; empty opens nothing.
    {"websiteUrl", ""},
    {"facebookUrl", ""},
    {"twitterUrl", ""},
    {"instagramUrl", ""},
    {"discordUrl", ""},
    // The usage analytics: the service's track address, ending in
    // "/track/?data=", and the project token. With no address the game
    // reports nothing: it sends only where the studio has configured an
    // endpoint.
    {"analyticsBaseUrl", ""},
    {"analyticsToken", ""},
    // The crash reports' endpoint, the studio's "/vaskor/crash.php" on its
    // host. With no address nothing is reported; only https:// addresses
    // are taken, since every report carries the whole save file.
    {"crashReportUrl", ""},
    // The developer sin reports' endpoint, the studio's "/vaskor/reportSin.php"
    // on its host. With no address nothing can be sent; only https://
    // addresses are taken.
    {"sinReportUrl", ""},
};

constexpr std::size_t kScramblePatternSize = 5;

const Default* FindDefault(std::string_view key) {
    for (const Default& entry : kDefaults) {
        if (key == entry.key) return &entry;
    }
    return nullptr;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The key's value in the settings file of the data folder, when the file sets it.
std::optional<std::string> FromFile(std::string_view key) {
    if (!DataFolder::Exists(Settings::kFileName)) return std::nullopt;
    const auto bytes = DataFolder::ReadAllBytes(Settings::kFileName);
    if (!bytes) return std::nullopt;
    const std::string text(bytes->begin(), bytes->end());
    std::optional<std::string> value;
    std::size_t start = 0;
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Log::Warning(std::string("[Settings] ") + Settings::kFileName + " line " + std::to_string(lineNumber) +
                         " has no '=' and is skipped: " + std::string(line));
            continue;
        }
        if (Trim(line.substr(0, equals)) == key) value = std::string(Trim(line.substr(equals + 1)));
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view text, std::size_t size) {
    if (text.size() != size * 2) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

std::string Settings::Get(std::string_view key) {
    const Default* entry = FindDefault(key);
    if (!entry) {
        Log::Warning("[Settings] Unknown setting \"" + std::string(key) + "\"");
        return {};
    }
    if (const char* fromEnvironment = std::getenv(EnvironmentName(key).c_str())) return fromEnvironment;
    if (auto fromFile = FromFile(key)) return *fromFile;
    return entry->value;
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "VASKOR_";
    for (const char c : key) {
        if (c >= 'A' && c <= 'Z') {
            name += '_';
            name += c;
        } else {
            name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return name;
}

std::vector<std::uint8_t> Settings::ScramblePattern() {
    const std::string text = Get("scramblePattern");
    if (auto pattern = ParseHexBytes(text, kScramblePatternSize)) return *pattern;
    Log::Warning("[Settings] scramblePattern \"" + text + "\" is not " + std::to_string(kScramblePatternSize) +
                 " bytes written as hex digits; using the built-in pattern");
    return *ParseHexBytes(FindDefault("scramblePattern")->value, kScramblePatternSize);
}

}  // namespace Engine
