#pragma once
// Collects what is logged while it lives, and silences the console echo.
// Tests use it to assert on warnings by their text.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace TestSupport {

class LogCapture {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;
        Engine::LogType type;
    };

    LogCapture()
        : hook_(Engine::Log::AddHook([this](const std::string& message, const std::string& trace, Engine::LogType type) {
              entries.push_back({message, trace, type});
          })) {
        Engine::Log::SetEcho(false);
    }
    ~LogCapture() { Engine::Log::SetEcho(true); }

    std::size_t Count(Engine::LogType type) const {
        return std::count_if(entries.begin(), entries.end(), [type](const Entry& e) { return e.type == type; });
    }
    std::size_t Warnings() const { return Count(Engine::LogType::Warning); }
    // Whether any message contains the text.
    bool Contains(const std::string& text) const {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.message.find(text) != std::string::npos; });
    }
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;

private:
    Engine::Subscription hook_;
};

}  // namespace TestSupport
