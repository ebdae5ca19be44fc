/*
 * Checks how a version text and a bundle code turn into a comparable value, how a malformed text
 * falls back to a default with one warning, and how values are ordered. One table sends accepted
 * and rejected texts through the same loop. The last test feeds the program's own build record to
 * the parser, so it must change together with the version number.
 */
#include "foundation/VersionInfo.h"

#include <gtest/gtest.h>

#include <ostream>

#include "foundation/Version.h"
#include "support/LogCapture.h"

namespace Imbrel {
// googletest finds this through argument-dependent lookup, so it has to sit in the namespace of
// VersionInfo. A failed comparison then prints as 1.2 (161).
void PrintTo(const VersionInfo& v, std::ostream* out) { *out << v.major << '.' << v.minor << " (" << v.buildNumber << ')'; }
}  // namespace Imbrel

namespace {

using Imbrel::VersionInfo;

struct ParseCase {
    const char* text;
    VersionInfo expected;
    bool rejected;
};

TEST(VersionInfoTest, ParsesMajorMinorAndTakesTheBundleCode) {
    const ParseCase cases[] = {
        {"1.2", {1, 2, 161}, false},
        {"0.9", {0, 9, 161}, false},
        {"1..2", {1, 2, 161}, false},   // empty pieces are dropped
        {".1.2.", {1, 2, 161}, false},
        {" 1 . +2 ", {1, 2, 161}, false},
        {"-1.2", {-1, 2, 161}, false},
        {"1.2.3", {}, true},
        {"1", {}, true},
        {"", {}, true},
        {"...", {}, true},
        {"a.b", {}, true},
        {"1.2b", {}, true},
        {"1.+-2", {}, true},
        {"1. ", {}, true},
        {"1.99999999999", {}, true},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // A new capture for each case keeps one case's warning out of the next case's count.
        TestSupport::LogCapture log;
        EXPECT_EQ(VersionInfo(c.text, 161), c.expected);
        if (c.rejected) {
            // This has to be an ASSERT, because entries[0] is read next and would not exist
            // without a warning.
            ASSERT_EQ(log.Warnings(), 1u);
            const std::string& message = log.entries[0].message;
            EXPECT_EQ(message.rfind("[VersionInfo]", 0), 0u) << message;
            EXPECT_NE(message.find(std::string("\"") + c.text + "\""), std::string::npos) << message;
            EXPECT_TRUE(message.ends_with(". Will default to 0.0 (0)")) << message;
        } else {
            EXPECT_EQ(log.Warnings(), 0u);
        }
    }
}

TEST(VersionInfoTest, ComparesMajorThenMinorThenBuildNumber) {
    EXPECT_LT(VersionInfo(1, 2, 157), VersionInfo(1, 2, 160));
    // Minor versions compare as numbers, so 10 beats 9, and even a build number of 999 cannot make
    // up for a lower minor.
    EXPECT_GT(VersionInfo(1, 10, 0), VersionInfo(1, 9, 999));
    EXPECT_GT(VersionInfo(2, 0, 0), VersionInfo(1, 99, 999));
    EXPECT_FALSE(VersionInfo(1, 2, 3) < VersionInfo(1, 2, 3));
    EXPECT_FALSE(VersionInfo(1, 2, 3) > VersionInfo(1, 2, 3));
    // A rejected text is older than any real version.
    TestSupport::LogCapture log;
    // The fallback is 0.0 (0), so the 500 is dropped. If it were kept, 0.0 (500) would sort after
    // 0.0 (1) and this would fail.
    EXPECT_LT(VersionInfo("broken", 500), VersionInfo(0, 0, 1));
}

TEST(VersionTest, TheBuildRecordReadsAsTextAndParses) {
    const Imbrel::Version& current = Imbrel::Version::Current();
    EXPECT_EQ(current.ToString(), "1.2 (161)");
    EXPECT_EQ(VersionInfo(current.build, current.bundleCode), VersionInfo(1, 2, 161));
}

}  // namespace
