#include "foundation/CSVTokenizer.h"

namespace Imbrel {
namespace {

// Whether the character goes into the field as it is.
bool IsPlain(char c, bool inQuotes) {
    return c != '\r' && c != '"' && (inQuotes || (c != ',' && c != '\n'));
}

}  // namespace

void CSVTokenizer::LoadFromString(std::string_view text, const ReadLineDelegate& callback) {
    const std::size_t size = text.size();
    int lineIndex = 0;
    bool inQuotes = false;
    std::string field;
    // The fields of the current line are line[0, count); strings past count
    // are kept from longer lines so that their buffers are reused.
    std::vector<std::string> line;
    std::size_t count = 0;

    const auto endField = [&] {
        if (count == line.size()) {
            line.push_back(field);
        } else {
            line[count].assign(field);
        }
        ++count;
        field.clear();
    };
    const auto endLine = [&] {
        line.resize(count);
        callback(lineIndex, line);
        ++lineIndex;
        count = 0;
    };

    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        const bool last = i + 1 == size;
        if (c == '\r') continue;
        if (c == '"') {
            if (!inQuotes) {
                inQuotes = true;
                continue;
            }
            if (!last && text[i + 1] == '"') {
                field += '"';
                ++i;
                continue;
            }
            inQuotes = false;
            // A closing quote that ends the text ends the line as well.
            if (!last) continue;
        } else if (IsPlain(c, inQuotes)) {
            std::size_t end = i + 1;
            while (end < size && IsPlain(text[end], inQuotes)) ++end;
            field.append(text.substr(i, end - i));
            i = end - 1;
            continue;
        }
        // A comma or line feed outside quotes, or the closing quote that ends the text.
        endField();
        if (c == '\n' || last) {
            if (c == ',') endField();
            endLine();
        }
    }
    if (!field.empty()) endField();
    if (count > 0) endLine();
}

}  // namespace Imbrel
