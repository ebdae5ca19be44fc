/*
 * Builds the numeral greedily, taking the largest value that still fits until nothing is left.
 */
#include "foundation/Roman.h"

#include <array>
#include <string_view>
#include <utility>

namespace Imbrel::Roman {

std::string ToRoman(int number) {
    if (number < 0 || number > 3999) return std::to_string(number);
    // The order must stay descending, with the subtractive pairs in place: 1994 takes M, CM, XC
    // and IV. Without the CM entry, 900 would come out as DCD.
    static constexpr std::array<std::pair<int, std::string_view>, 13> numerals{{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    }};
    std::string text;
    for (const auto& [value, letters] : numerals) {
        for (; number >= value; number -= value) text += letters;
    }
    return text;
}

}  // namespace Imbrel::Roman
