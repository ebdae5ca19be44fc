#pragma once
// Numbers to text and back, independent of any regional setting.
//
// FormatGeneral writes the general numeric form the save tree and the
// content tables use: at most `significantDigits` significant digits, no
// trailing zeros, '.' as decimal point, and the exponent form (1E+20, 1E-05)
// when the exponent is below -4 or not below the digit count. NaN and the
// infinities are written "NaN", "Infinity" and "-Infinity".
//
// The parsers take the whole text or nothing: no white space, no trailing
// characters; a leading '-' is allowed, a leading '+' is not.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::string FormatGeneral(double value, int significantDigits);
inline std::string FormatFloat(float value) { return FormatGeneral(value, 7); }
inline std::string FormatDouble(double value) { return FormatGeneral(value, 15); }
std::string FormatInt(std::int64_t value);

std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Engine
