#pragma once
// The build's settings: values the game needs but that are not content,
// such as the save scrambler's pattern and the service addresses.
//
// Every setting has a built-in default, registered in one table in
// Settings.cpp. A default is overridden by the settings file "settings.ini"
// in the data folder, and both by an environment variable whose name follows
// from the key: "VASKOR_" and the key in upper case with '_' before each
// capital ("scramblePattern" -> VASKOR_SCRAMBLE_PATTERN). A variable that is
// set wins even when it is empty.
//
// The settings file holds one "key = value" per line; white space around key
// and value is dropped, blank lines and lines starting with '#' or ';' are
// skipped, and a later line for the same key wins. A line without '=' is
// skipped with a warning. The file is read on every Get, so it always
// follows the data folder in use; settings are read rarely.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Settings {
public:
    static constexpr const char* kFileName = "settings.ini";

    // The setting's value; "" with a warning for a key that has no default.
    static std::string Get(std::string_view key);

    // The environment variable that overrides the key.
    static std::string EnvironmentName(std::string_view key);

    // The save scrambler's pattern, "scramblePattern": exactly five bytes
    // written as ten hex digits. Malformed text falls back to the built-in
    // default with a warning.
    static std::vector<std::uint8_t> ScramblePattern();
};

}  // namespace Engine
