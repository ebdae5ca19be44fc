/*
 * Turns version text into comparable numbers: Parse splits at the dots, ParsePiece reads each
 * half, and the constructor takes the result or falls back to zeros.
 */
#include "foundation/VersionInfo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/NumberText.h"

namespace Imbrel {
namespace {

// A decimal int with optional white space around it and an optional sign.
std::optional<int> ParsePiece(std::string_view piece) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = piece.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    piece = piece.substr(first, piece.find_last_not_of(kSpace) - first + 1);
    // A minus is carried over and a plus is dropped. The digit check below then refuses a lone
    // sign or a second one, as in "+-3".
    std::string digits;
    if (piece.front() == '+' || piece.front() == '-') {
        if (piece.front() == '-') digits = "-";
        piece.remove_prefix(1);
    }
    if (piece.empty() || piece.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    digits += piece;
    return Engine::ParseInt32(digits);
}

std::optional<VersionInfo> Parse(std::string_view text, int bundleCode) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // For "1.2" start goes 0, 2, 4 and the loop ends. A trailing dot leaves start equal to the
    // size, which adds no piece.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.size() != 2) return std::nullopt;
    const auto major = ParsePiece(pieces[0]);
    const auto minor = ParsePiece(pieces[1]);
    if (!major || !minor) return std::nullopt;
    return VersionInfo(*major, *minor, bundleCode);
}

}  // namespace

VersionInfo::VersionInfo(std::string_view text, int bundleCode) {
    if (const auto parsed = Parse(text, bundleCode)) {
        *this = *parsed;
        return;
    }
    // The fields keep their zeros here, so the bundleCode passed in is dropped too.
    Engine::Log::Warning("[VersionInfo] Cannot parse the version \"" + std::string(text) +
                         "\". Will default to 0.0 (0)");
}

}  // namespace Imbrel
