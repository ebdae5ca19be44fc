// What the platform's address opener hands on and what it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Platform.h"
#include "support/LogCapture.h"

namespace {

using Engine::Platform;

// Replaces the URL handler with one that only records, so no test opens a browser.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        Platform::SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The handler captures this fixture, so it has to be removed before the fixture is gone.
    ~PlatformTest() override { Platform::SetUrlHandler({}); }

    std::vector<std::string> opened;
};

// An empty address is refused silently, the other refusals with a warning. A scheme with nothing
// behind it is refused too, and so is a web address containing a space or a line break.
TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
        bool warns;
    } cases[] = {
        {"https://parish.example/news", true, false},
        {"http://parish.example", true, false},
        {"", false, false},
        {"https://", false, true},
        {"file:///etc/passwd", false, true},
        {"--help", false, true},
        {"javascript:alert(1)", false, true},
        {"https://parish.example/a b", false, true},
        {"https://parish.example/\n--new-window", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The list belongs to the fixture and would otherwise carry over from case to case; the
        // capture below is new for each case.
        opened.clear();
        TestSupport::LogCapture logs;
        EXPECT_EQ(Platform::OpenUrl(c.url), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(logs.Warnings() > 0, c.warns);
    }
}

TEST_F(PlatformTest, QuitAndReloadWithoutAFrontEndOnlyWarn) {
    TestSupport::LogCapture logs;
    Platform::Quit();
    Platform::ReloadScene();
    // One warning from each call, and both calls return normally.
    EXPECT_EQ(logs.Warnings(), 2u);
}

}  // namespace
