#pragma once
// The save scrambler: a reversible byte transform of the save file's bytes.
// Byte i of the output is byte i of the input XOR byte (i mod n) of the
// pattern, n being the pattern's length, so applying it twice gives the input
// back and the output is as long as the input.
//
// The pattern is set once at start-up, before any save is read or written,
// and is copied, so the caller's array need not outlive the call. Without a
// pattern (none set, or an empty one) EncodeData and DecodeData give nothing
// and log a warning; callers must treat that as a failure to read or write the
// save, never as an empty save. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Imbrel {

class DataEncoder {
public:
    // An empty pattern clears it: nothing can be scrambled until a real one is set.
    static void InitializePattern(std::span<const std::uint8_t> pattern);

    static std::optional<std::vector<std::uint8_t>> EncodeData(std::span<const std::uint8_t> data);
    // The same transform as EncodeData, which is its own inverse.
    static std::optional<std::vector<std::uint8_t>> DecodeData(std::span<const std::uint8_t> data);
};

}  // namespace Imbrel
