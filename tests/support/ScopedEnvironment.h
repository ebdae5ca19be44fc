#pragma once
// Sets or unsets an environment variable while it lives and restores the
// previous state afterwards.

#include <stdlib.h>

#include <optional>
#include <string>

namespace TestSupport {

class ScopedEnvironment {
public:
    // Unsets the variable.
    explicit ScopedEnvironment(std::string name) : name_(std::move(name)) {
        if (const char* old = getenv(name_.c_str())) old_ = old;
        unsetenv(name_.c_str());
    }
    ScopedEnvironment(std::string name, const std::string& value) : ScopedEnvironment(std::move(name)) {
        setenv(name_.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace TestSupport
