/*
 * Turns a field's text into a boolean, a number or text, and a cell back into text. ParseCSVCell
 * trims a view of the field and tries the two words, then ParseNumber, and falls back to the field
 * as it came. ParseNumber checks the grammar itself and builds a plain copy, so from_chars sees
 * only digits, a minus, a point and an exponent.
 */
#include "foundation/CSVCell.h"

#include <charconv>
#include <optional>

#include "engine/NumberText.h"

namespace Imbrel {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Whether text is the lower-case word in any letter case.
bool IsWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i]) return false;
    }
    return true;
}

// A trimmed decimal number: [sign] whole [. fraction] [exponent], where the
// whole part is plain digits or 1 to 3 digits followed by groups of ','
// and exactly three digits ("1,000.5", not "1,5" or "10,00"). The digits
// are copied without separators and handed to from_chars.
std::optional<double> ParseNumber(std::string_view text) {
    std::string plain;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // from_chars takes no leading plus, so only a minus is copied.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    std::size_t wholeDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++wholeDigits) plain += text[i];
    if (i < n && text[i] == ',') {
        if (wholeDigits == 0 || wholeDigits > 3) return std::nullopt;
        while (i < n && text[i] == ',') {
            // A group needs four characters, the comma and three digits, and the next line turns
            // down a fourth digit. In "1,000.5" the comma is at 1, 000 is appended, i moves to 5
            // and the result is 1000.5; "1,5" has only two characters left and fails.
            if (n - i < 4 || !IsDigit(text[i + 1]) || !IsDigit(text[i + 2]) || !IsDigit(text[i + 3])) return std::nullopt;
            if (n - i > 4 && IsDigit(text[i + 4])) return std::nullopt;
            plain.append(text.substr(i + 1, 3));
            i += 4;
        }
    }
    // Gives ".5" the whole part it lacks, making 0.5. A bare sign or point gets the 0 too, but
    // fails the digit count below.
    if (wholeDigits == 0) plain += '0';
    std::size_t fractionDigits = 0;
    if (i < n && text[i] == '.') {
        ++i;
        // The point is copied only before a digit, so "5." becomes 5.
        if (i < n && IsDigit(text[i])) plain += '.';
        for (; i < n && IsDigit(text[i]); ++i, ++fractionDigits) plain += text[i];
    }
    if (wholeDigits == 0 && fractionDigits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        if (i == n || !IsDigit(text[i])) return std::nullopt;
        for (; i < n && IsDigit(text[i]); ++i) plain += text[i];
    }
    if (i != n) return std::nullopt;
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto result = std::from_chars(plain.data(), end, value, std::chars_format::general);
    // A value outside the range of double, such as 1e999, is also turned down here, so its field
    // stays text.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

CSVCell ParseCSVCell(std::string_view field) {
    const std::string_view trimmed = Trim(field);
    if (IsWord(trimmed, "true")) return true;
    if (IsWord(trimmed, "false")) return false;
    if (const auto number = ParseNumber(trimmed)) return *number;
    return std::string(field);
}

std::string CSVCellText(const CSVCell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    // The field's own spelling is gone by now: TRUE and true both come back as True.
    if (const auto* flag = std::get_if<bool>(&cell)) return *flag ? "True" : "False";
    return Engine::FormatDouble(std::get<double>(cell));
}

}  // namespace Imbrel
