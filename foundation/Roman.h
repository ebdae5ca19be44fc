#pragma once
// Roman numerals, for the numbered names of past priests.
//
// ToRoman writes 1 to 3999 in Roman numerals (1994 is MCMXCIV) and 0 as the
// empty text; any other number, which Roman numerals cannot write, is given
// in decimal digits ("4000", "-1").

#include <string>

namespace Imbrel::Roman {

std::string ToRoman(int number);

}  // namespace Imbrel::Roman
