/*
 * Masks byte buffers with a repeating XOR pattern held once for the whole program. Encoding and
 * decoding share one code path, so both need the same pattern to be in place.
 */
#include "foundation/DataEncoder.h"

#include "engine/Log.h"

namespace Imbrel {
namespace {

std::vector<std::uint8_t>& Pattern() {
    static std::vector<std::uint8_t> pattern;
    return pattern;
}

}  // namespace

void DataEncoder::InitializePattern(std::span<const std::uint8_t> pattern) {
    Pattern().assign(pattern.begin(), pattern.end());
}

std::optional<std::vector<std::uint8_t>> DataEncoder::EncodeData(std::span<const std::uint8_t> data) {
    const std::vector<std::uint8_t>& pattern = Pattern();
    // Also keeps the modulo below from dividing by zero. Empty data with a pattern set still
    // succeeds, with an empty result.
    if (pattern.empty()) {
        Engine::Log::Warning("[DataEncoder] No scramble pattern is set; the data cannot be encoded or decoded");
        return std::nullopt;
    }
    std::vector<std::uint8_t> result(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        // With a three-byte pattern, data byte 4 uses pattern byte 1.
        result[i] = static_cast<std::uint8_t>(data[i] ^ pattern[i % pattern.size()]);
    }
    return result;
}

std::optional<std::vector<std::uint8_t>> DataEncoder::DecodeData(std::span<const std::uint8_t> data) {
    return EncodeData(data);
}

}  // namespace Imbrel
