/*
 * Converts numbers to and from text through std::to_chars and std::from_chars, which ignore the
 * locale, with one template behind all four parsers.
 */
#include "engine/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

std::string FormatGeneral(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    std::string text(buffer.data(), result.ptr);
    // to_chars writes a lower-case exponent, so 1e+20 becomes 1E+20 here. NaN and the infinities
    // have already returned.
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string FormatInt(std::int64_t value) { return std::to_string(value); }

namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit: "12x" yields 12 with ptr at the
    // x, so it is refused. A number outside the range of T, such as 2147483648 for 32 bits, sets
    // ec instead.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }

}  // namespace Engine
