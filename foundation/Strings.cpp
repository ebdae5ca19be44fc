/*
 * Each search resumes one past the last hit, so neighbouring matches both count: "aa" gives 0 and
 * 1.
 */
#include "foundation/Strings.h"

namespace Imbrel::Strings {

std::vector<std::size_t> occurencesOf(std::string_view text, char character) {
    std::vector<std::size_t> indices;
    for (std::size_t i = text.find(character); i != std::string_view::npos; i = text.find(character, i + 1)) {
        indices.push_back(i);
    }
    return indices;
}

}  // namespace Imbrel::Strings
