/*
 * Checks where a setting's value comes from: an environment variable first, then the settings file
 * in the data folder, then a built-in default. The fixture supplies a data folder of its own, no
 * override for the pattern and a log capture, so a test adds only the layers it is about. Unknown
 * keys and malformed input lead to a warning and a fallback value rather than a failure.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/DataFolder.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

using Engine::Settings;

// A data folder of its own and no override in the environment.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override { Engine::DataFolder::SetPath(temp_.Path()); }
    // The data folder is static state; an empty path keeps later tests from reading this one.
    void TearDown() override { Engine::DataFolder::SetPath({}); }

    void WriteSettingsFile(const std::string& text) {
        std::ofstream(temp_.Path() / Settings::kFileName, std::ios::binary) << text;
    }

    TestSupport::TempFolder temp_;
    // Covers the whole test, so a value set on the developer's machine cannot win. Overrides made
    // inside a test are nested within it.
    TestSupport::ScopedEnvironment noOverride_{"VASKOR_SCRAMBLE_PATTERN"};
    TestSupport::LogCapture log_;
};

TEST(SettingsNameTest, KeysMapToEnvironmentVariables) {
    // Each capital starts a new word after an underscore, and the prefix goes in front.
    EXPECT_EQ(Settings::EnvironmentName("scramblePattern"), "VASKOR_SCRAMBLE_PATTERN");
    EXPECT_EQ(Settings::EnvironmentName("crashReportUrl"), "VASKOR_CRASH_REPORT_URL");
    EXPECT_EQ(Settings::EnvironmentName("token"), "VASKOR_TOKEN");
}

TEST_F(SettingsTest, BuiltInDefaultWithoutFileOrEnvironment) {
    EXPECT_EQ(Settings::Get("scramblePattern"), "5a17c3e94b");
    // Ten hex digits give five bytes, two digits each, in the order of the text.
    EXPECT_EQ(Settings::ScramblePattern(), (std::vector<std::uint8_t>{0x5a, 0x17, 0xc3, 0xe9, 0x4b}));
    EXPECT_EQ(log_.Warnings(), 0u);
}

TEST_F(SettingsTest, TheFileOverridesTheDefaultAndTheEnvironmentOverridesBoth) {
    // Mixes both line endings, both comment signs, a blank line and spaces around key and value.
    // None of these may warn, nor may the unrelated key at the end.
    WriteSettingsFile("# local settings\r\n; another comment\n\n  scramblePattern =  0102030405 \r\nother=1\n");
    EXPECT_EQ(Settings::Get("scramblePattern"), "0102030405");

    TestSupport::ScopedEnvironment fromEnvironment("VASKOR_SCRAMBLE_PATTERN", "a0a1a2a3a4");
    EXPECT_EQ(Settings::Get("scramblePattern"), "a0a1a2a3a4");
    EXPECT_EQ(log_.Warnings(), 0u);
}

TEST_F(SettingsTest, MalformedFileLinesAreSkippedWithAWarningAndTheLastValueWins) {
    // The last line has no line break and must still be read, since its value is the one expected.
    WriteSettingsFile("[section]\nscramblePattern=0000000000\nscramblePattern=ffffffffff");
    EXPECT_EQ(Settings::Get("scramblePattern"), "ffffffffff");
    EXPECT_TRUE(log_.Contains("[Settings] settings.ini line 1 has no '='"));
}

TEST_F(SettingsTest, UnknownKeysGiveEmptyTextAndAWarning) {
    EXPECT_EQ(Settings::Get("noSuchSetting"), "");
    EXPECT_TRUE(log_.Contains("[Settings] Unknown setting \"noSuchSetting\""));
}

TEST_F(SettingsTest, ScramblePatternParsesFiveHexBytes) {
    TestSupport::ScopedEnvironment fromEnvironment("VASKOR_SCRAMBLE_PATTERN", "00FFa0B1c2");
    EXPECT_EQ(Settings::ScramblePattern(), (std::vector<std::uint8_t>{0x00, 0xff, 0xa0, 0xb1, 0xc2}));
    EXPECT_EQ(log_.Warnings(), 0u);
}

TEST_F(SettingsTest, MalformedScramblePatternsFallBackToTheDefault) {
    const std::vector<std::uint8_t> builtIn{0x5a, 0x17, 0xc3, 0xe9, 0x4b};
    // These fail by length or by content: "01020304" is four bytes and "0102030405ff" six, while
    // "zz02030405" and "0x01020304" have the right ten characters but contain some that are not
    // hex digits.
    for (const char* text : {"", "abc", "01020304", "0102030405ff", "zz02030405", "01 02 03 04 05", "0x01020304"}) {
        SCOPED_TRACE(text);
        log_.Clear();
        TestSupport::ScopedEnvironment fromEnvironment("VASKOR_SCRAMBLE_PATTERN", text);
        EXPECT_EQ(Settings::ScramblePattern(), builtIn);
        EXPECT_TRUE(log_.Contains("[Settings] scramblePattern"));
    }
}

}  // namespace
