/*
 * Checks what log hooks are handed and that logging from inside a hook ends. Both hook tests read
 * entries from a LogCapture, which must exist before the first message to record it. The last test
 * fixes the names of the log types as text.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

TEST(LogTest, HooksReceiveTypeMessageAndTraceForWarningsAndWorse) {
    TestSupport::LogCapture log;

    Engine::Log::Info("plain");
    Engine::Log::Warning("[Thing] careful");
    Engine::Log::Error("[Thing] broken");
    Engine::Log::Exception("[Thing] thrown");

    ASSERT_EQ(log.entries.size(), 4u);
    EXPECT_EQ(log.entries[0].type, Engine::LogType::Log);
    // A plain message comes with an empty trace, while the warning below must carry one.
    EXPECT_TRUE(log.entries[0].stackTrace.empty());
    EXPECT_EQ(log.entries[1].message, "[Thing] careful");
    EXPECT_EQ(log.entries[1].type, Engine::LogType::Warning);
    EXPECT_FALSE(log.entries[1].stackTrace.empty());
    EXPECT_EQ(log.entries[2].type, Engine::LogType::Error);
    EXPECT_EQ(log.entries[3].type, Engine::LogType::Exception);
}

TEST(LogTest, HookThatLogsDoesNotRecurse) {
    TestSupport::LogCapture log;
    int calls = 0;
    auto hook = Engine::Log::AddHook([&](const std::string&, const std::string&, Engine::LogType) {
        ++calls;
        // Logged while the hooks are already running. If it were passed on to them, this hook
        // would call itself without end.
        Engine::Log::Warning("logged from a hook");
    });

    Engine::Log::Warning("outer");

    EXPECT_EQ(calls, 1);
    // Only the outer message arrives: the nested warning is withheld from the capture as well, not
    // just from the hook that logged it.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "outer");
}

TEST(LogTest, TypeNamesAreThoseReportsUse) {
    EXPECT_STREQ(Engine::LogTypeName(Engine::LogType::Log), "Log");
    EXPECT_STREQ(Engine::LogTypeName(Engine::LogType::Warning), "Warning");
    EXPECT_STREQ(Engine::LogTypeName(Engine::LogType::Error), "Error");
    EXPECT_STREQ(Engine::LogTypeName(Engine::LogType::Assert), "Assert");
    EXPECT_STREQ(Engine::LogTypeName(Engine::LogType::Exception), "Exception");
}

}  // namespace
