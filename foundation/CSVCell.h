#pragma once
// One typed cell of a content table, and how a field's text becomes one.
//
// A field reads as a boolean when it is the word true or false in any letter
// case with white space around it; else as a number when it is a decimal
// number (white space around it, a leading sign, a decimal point '.',
// thousands grouped by ',' in the whole part, an exponent); else it stays
// text, unchanged and untrimmed. Reading and writing never depend on the
// machine's regional settings.

#include <string>
#include <string_view>
#include <variant>

namespace Imbrel {

using CSVCell = std::variant<bool, double, std::string>;

// The typed cell of a field's text.
CSVCell ParseCSVCell(std::string_view field);

// A cell as text: text as stored, a boolean as "True" or "False", a number
// in the general form with at most 15 significant digits.
std::string CSVCellText(const CSVCell& cell);

}  // namespace Imbrel
