/*
 * Reads a file in 64 KiB blocks until a short read, then asks the stream whether that was the end
 * or an error.
 */
#include "engine/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace Engine {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::error_code& error) {
    error.clear();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) {
        error = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // Cleared so that an old errno is not reported as the reason for a failed read; if none is
    // set, EIO stands in.
    errno = 0;
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream.get());
        bytes.insert(bytes.end(), buffer, buffer + got);
        if (got < sizeof buffer) break;
    }
    if (std::ferror(stream.get())) {
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace Engine
