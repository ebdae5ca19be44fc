/*
 * Splits a table of contents into pool names, in order and with duplicates kept, refusing lines
 * that point outside the folder.
 */
#include "ui/PoolTable.h"

#include <algorithm>

namespace Vaskor {
namespace {

// A line that would reach outside the pools' folder.
bool LeavesFolder(std::string_view line) {
    if (line.starts_with('/')) return true;
    std::size_t start = 0;
    while (start <= line.size()) {
        // Without a further slash the end is clamped to the line's length, so the last component
        // is tested too: "a/../b" is refused, "a..b" passes.
        const std::size_t end = std::min(line.find('/', start), line.size());
        if (line.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::vector<std::string> PoolTableOfContents::Read(std::string_view text, std::string_view owner) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // In a CR LF pair the LF then begins an empty line, which is skipped.
        start = end + 1;
        if (line.empty()) continue;
        if (LeavesFolder(line)) {
            Engine::Log::Warning("[" + std::string(owner) + "] Table-of-contents line refused: " + std::string(line));
            continue;
        }
        names.emplace_back(line);
    }
    return names;
}

}  // namespace Vaskor
