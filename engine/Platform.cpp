/*
 * Routes requests for opening an address, quitting and reloading to replaceable handlers, one slot
 * for each. OpenUrl checks the address first, so a custom handler and the built-in opener both
 * receive only accepted ones. The built-in opener spawns a child process and remembers its id;
 * each later start first collects the children that have ended.
 */
#include "engine/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

#include "engine/Log.h"

extern char** environ;

namespace Engine {
namespace {

Platform::UrlHandler& UrlSlot() {
    static Platform::UrlHandler handler;
    return handler;
}
Platform::Request& QuitSlot() {
    static Platform::Request handler;
    return handler;
}
Platform::Request& ReloadSlot() {
    static Platform::Request handler;
    return handler;
}

// Openers started and not yet reaped.
std::vector<pid_t>& Openers() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapFinishedOpeners() {
    auto& pids = Openers();
    // With WNOHANG, waitpid returns 0 only while the child is still running. Its id (just reaped)
    // and -1 (nothing left to wait for) both drop the entry.
    pids.erase(std::remove_if(pids.begin(), pids.end(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
               pids.end());
}

bool OpenWithXdgOpen(const std::string& url) {
    ReapFinishedOpeners();
    std::string program = "xdg-open";
    std::string argument = url;
    // posix_spawnp takes non-const char pointers, hence the two local strings, which must stay
    // alive until the call returns.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("[Platform] Could not start xdg-open for " + url + " (error " + std::to_string(error) + ")");
        return false;
    }
    Openers().push_back(pid);
    return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool Platform::IsWebAddress(std::string_view url) {
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Plain char may be signed; without the cast, UTF-8 bytes of 0x80 and up could turn
        // negative and be taken for control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;
    });
}

bool Platform::OpenUrl(std::string_view url) {
    if (url.empty()) return false;
    if (!IsWebAddress(url)) {
        Log::Warning("[Platform] Not a web address, not opened: \"" + std::string(url) + "\"");
        return false;
    }
    const std::string address(url);
    // Calls a copy of the slot, so a handler may replace or clear itself through SetUrlHandler
    // while it runs. Quit and ReloadScene do the same.
    if (UrlHandler handler = UrlSlot()) return handler(address);
    return OpenWithXdgOpen(address);
}

void Platform::SetUrlHandler(UrlHandler handler) { UrlSlot() = std::move(handler); }

void Platform::Quit() {
    if (Request handler = QuitSlot()) {
        handler();
        return;
    }
    Log::Warning("[Platform] Nothing to quit: no front end handles quitting.");
}

void Platform::SetQuitHandler(Request handler) { QuitSlot() = std::move(handler); }

void Platform::ReloadScene() {
    if (Request handler = ReloadSlot()) {
        handler();
        return;
    }
    Log::Warning("[Platform] Nothing to reload: no front end handles reloading the scene.");
}

void Platform::SetReloadHandler(Request handler) { ReloadSlot() = std::move(handler); }

}  // namespace Engine
