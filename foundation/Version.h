#pragma once
// The build's version record: the version text ("major.minor") and the build
// number. The save file is stamped with it, and the credits and crash reports
// show it as "1.2 (161)".

#include <string>

namespace Imbrel {

struct Version {
    std::string build;   // "major.minor"
    int bundleCode = 0;  // the build number
    bool beta = false;

    // build + " (" + bundleCode + ")", e.g. "1.2 (161)".
    std::string ToString() const;

    // This build's record.
    static const Version& Current();
};

}  // namespace Imbrel
