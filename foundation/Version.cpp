/*
 * Formats a version record and holds this build's own, created on first use.
 */
#include "foundation/Version.h"

namespace Imbrel {

std::string Version::ToString() const { return build + " (" + std::to_string(bundleCode) + ")"; }

const Version& Version::Current() {
    static const Version current{"1.2", 161, false};
    return current;
}

}  // namespace Imbrel
