/*
 * Keeps named files in one folder and replaces them atomically. Each operation first passes its
 * name through Resolve, which checks it and joins it to the folder that Path finds at that moment,
 * so a later SetPath affects the next call. Writing goes through a temporary file, a flush, a
 * rename and a flush of the folder, in that order. Copy is built from the read and the write and
 * adds no file handling of its own.
 */
#include "engine/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "engine/FileBytes.h"
#include "engine/Log.h"

namespace Engine {
namespace {

// A function-local static is built on first use, so SetPath works even during the start-up of
// other static objects.
std::filesystem::path& ExplicitPath() {
    static std::filesystem::path folder;
    return folder;
}

const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Reads errno, so it means something only straight after the failed call.
std::string LastError() { return std::strerror(errno); }

// The file a name stands for in the folder, or nothing (with a warning) when the name is refused or there is no folder.
std::optional<std::filesystem::path> Resolve(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    if (!plain) {
        Log::Warning("[DataFolder] Refused file name " + Quoted(name) +
                     ": it must be a plain file name, without folders, \"..\", backslashes or NUL bytes");
        return std::nullopt;
    }
    const std::filesystem::path folder = DataFolder::Path();
    if (folder.empty()) {
        Log::Warning("[DataFolder] No data folder: pass --data-dir or set VASKOR_DATA_DIR or HOME");
        return std::nullopt;
    }
    return folder / std::string(name);
}

// write may take only part of the bytes, so the span shrinks by what was taken until it is empty.
// A call interrupted by a signal is repeated. An empty span succeeds without any write.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename changes the directory, not the file, so the directory needs its own fsync. close stands
// first in the result so that it runs even when the flush failed.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

void DataFolder::SetPath(std::filesystem::path folder) { ExplicitPath() = std::move(folder); }

std::filesystem::path DataFolder::Path() {
    if (!ExplicitPath().empty()) return ExplicitPath();
    if (const char* folder = NonEmptyEnvironment("VASKOR_DATA_DIR")) return folder;
    if (const char* dataHome = NonEmptyEnvironment("XDG_DATA_HOME")) return std::filesystem::path(dataHome) / "vaskor";
    if (const char* home = NonEmptyEnvironment("HOME")) return std::filesystem::path(home) / ".local/share/vaskor";
    return {};
}

bool DataFolder::Exists(std::string_view name) {
    const auto file = Resolve(name);
    std::error_code error;
    // The error_code overload keeps this from throwing; a missing file is simply false, without a
    // warning.
    return file && std::filesystem::is_regular_file(*file, error);
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadAllBytes(std::string_view name) {
    const auto file = Resolve(name);
    if (!file) return std::nullopt;
    std::error_code error;
    auto bytes = ReadFileBytes(*file, error);
    if (!bytes) Log::Warning("[DataFolder] Cannot read " + file->string() + ": " + error.message());
    return bytes;
}

bool DataFolder::WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    const auto file = Resolve(name);
    if (!file) return false;
    const std::filesystem::path folder = file->parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Warning("[DataFolder] Cannot create the data folder " + folder.string() + ": " + error.message());
        return false;
    }

    // It sits beside the target because rename cannot cross file systems. mkostemp overwrites the
    // six X's in place, so afterwards this string holds the real name that rename and unlink need.
    std::string temporary = (folder / ("." + std::string(name) + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("[DataFolder] Cannot create a temporary file for " + file->string() + ": " + LastError());
        return false;
    }
    std::string failure;  // the step that failed and why
    // The flush must come before the rename, or a power cut could leave the target's name on
    // incomplete content.
    if (!WriteAll(fd, bytes)) {
        failure = "write: " + LastError();
    } else if (::fsync(fd) != 0) {
        failure = "flush: " + LastError();
    }
    // The descriptor is closed on every path, and an earlier failure keeps its message.
    if (::close(fd) != 0 && failure.empty()) failure = "close: " + LastError();
    if (failure.empty() && ::rename(temporary.c_str(), file->c_str()) != 0) failure = "rename: " + LastError();
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        Log::Warning("[DataFolder] Cannot write " + file->string() + " (" + failure + "); the old file is unchanged");
        return false;
    }
    // The rename has already happened, so there is no temporary file to remove and no old content
    // to return to.
    if (!SyncFolder(folder)) {
        Log::Warning("[DataFolder] Wrote " + file->string() + " but cannot flush its folder to disk: " + LastError());
        return false;
    }
    return true;
}

// The source is read completely before the target is touched, so a failed read leaves the target
// alone.
bool DataFolder::Copy(std::string_view from, std::string_view to) {
    const auto bytes = ReadAllBytes(from);
    return bytes && WriteAllBytes(to, *bytes);
}

bool DataFolder::Delete(std::string_view name) {
    const auto file = Resolve(name);
    if (!file) return false;
    // A data folder that does not exist yet also gives ENOENT, and so counts as success.
    if (::unlink(file->c_str()) != 0 && errno != ENOENT) {
        Log::Warning("[DataFolder] Cannot delete " + file->string() + ": " + LastError());
        return false;
    }
    return true;
}

}  // namespace Engine
