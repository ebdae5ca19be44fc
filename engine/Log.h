#pragma once
// The application log.
//
// Every message has a type. Warnings and worse carry a stack trace of the
// place that logged them. Hooks receive every message with its trace and
// type, in subscription order; a message logged by a hook while it runs is
// written to the console but not handed to the hooks again, so a hook that
// logs can never recurse. Messages go to standard error unless the echo is
// switched off (tests do that and read the hooks instead).

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

// The name a log type is reported under: "Log", "Warning", "Error", "Assert", "Exception".
const char* LogTypeName(LogType type);

class Log {
public:
    using HookEvent = Event<const std::string& /*message*/, const std::string& /*stackTrace*/, LogType>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Listens to every message logged from now on.
    [[nodiscard]] static Subscription AddHook(HookEvent::Listener hook);

    // Whether messages are also written to standard error (on by default).
    static void SetEcho(bool echo);

    // The current call stack, one frame a line.
    static std::string StackTrace();
};

}  // namespace Engine
