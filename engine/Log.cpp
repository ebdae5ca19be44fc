/*
 * Writes typed messages to standard error and hands them to subscribed hooks. The four named
 * methods all go through Write, which echoes first, then takes a stack trace for the types that
 * carry one, then invokes the hooks. The hook list, the echo switch and the dispatching flag are
 * shared by the whole process.
 */
#include "engine/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

Log::HookEvent& Hooks() {
    static Log::HookEvent hooks;
    return hooks;
}

bool echo = true;
bool dispatching = false;

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }

void Log::Write(LogType type, std::string_view message) {
    const std::string text(message);
    if (echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
    // Checked before the trace is taken, so no trace is built when nobody would receive it.
    if (dispatching || Hooks().ListenerCount() == 0) return;
    const std::string trace = type == LogType::Log ? std::string() : StackTrace();
    dispatching = true;
    try {
        Hooks().Invoke(text, trace, type);
    } catch (...) {
        // Without this reset a throwing hook would leave the flag set, and no later message would
        // reach the hooks.
        dispatching = false;
        throw;
    }
    dispatching = false;
}

Subscription Log::AddHook(HookEvent::Listener hook) { return Hooks().Subscribe(std::move(hook)); }

void Log::SetEcho(bool on) { echo = on; }

std::string Log::StackTrace() {
    void* frames[48];
    const int count = backtrace(frames, 48);
    std::string trace;
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols) return trace;
    // Skip this function itself.
    for (int i = 1; i < count; ++i) {
        trace += symbols[i];
        trace += '\n';
    }
    // backtrace_symbols returns one allocated block that also holds the strings, so they are not
    // freed singly.
    std::free(symbols);
    return trace;
}

}  // namespace Engine
