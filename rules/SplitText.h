#pragma once
// Splits a content text at any of the separator characters, dropping the
// empty pieces; the pieces are not trimmed.

#include <string>
#include <string_view>
#include <vector>

namespace Vaskor {

inline std::vector<std::string> SplitText(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace Vaskor
