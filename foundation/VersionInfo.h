#pragma once
// A comparable version: major, minor and build number, compared in that
// order (the first field that differs decides). Saves are stamped with the
// version that wrote them, and migration steps compare against it.
//
// Parsing takes the version text "major.minor" and the build number apart.
// Empty pieces between dots are dropped ("1..2" reads as "1.2"); each piece is
// a decimal int with optional white space around it and an optional sign.
// Any other text (empty, one piece, three pieces, not a number) is rejected
// with a warning and gives 0.0 (0), older than every real version, so every
// migration treats such a save as old.

#include <compare>
#include <string_view>

namespace Imbrel {

struct VersionInfo {
    int major = 0;
    int minor = 0;
    int buildNumber = 0;

    VersionInfo() = default;
    VersionInfo(int majorPart, int minorPart, int build) : major{majorPart}, minor{minorPart}, buildNumber{build} {}
    VersionInfo(std::string_view text, int bundleCode);

    friend auto operator<=>(const VersionInfo&, const VersionInfo&) = default;
};

}  // namespace Imbrel
