#pragma once
// Standard Base64: alphabet with '+' and '/', '=' padding, no line breaks.
// Decode refuses anything else (bad characters, bad padding, wrong length).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Engine::Base64
