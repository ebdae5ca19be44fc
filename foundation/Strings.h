#pragma once
// Small text helpers.

#include <cstddef>
#include <string_view>
#include <vector>

namespace Imbrel::Strings {

// The indices at which the character occurs in the text, ascending.
std::vector<std::size_t> occurencesOf(std::string_view text, char character);

}  // namespace Imbrel::Strings
