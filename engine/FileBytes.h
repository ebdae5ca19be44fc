#pragma once
// Reads a whole file into memory, for the loaders of the content root and
// of the data folder. It never throws: a file that cannot be opened or read
// gives no bytes and the reason in `error`. An empty file gives an empty
// array, which is not a failure.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace Engine {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::error_code& error);

}  // namespace Engine
