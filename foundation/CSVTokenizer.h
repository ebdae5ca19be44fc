#pragma once
// Splits comma-separated text into lines of fields.
//
// The dialect is that of the content tables and is deliberately lenient:
// - carriage returns are dropped everywhere, inside quotes too;
// - a double quote outside quotes starts quoting wherever it stands, and the
//   field goes on: a quoted stretch joins the characters around it;
// - inside quotes, two double quotes are one double quote, and a single one
//   ends the quoting; commas and line feeds inside quotes belong to the field;
// - a line feed ends a line; a comma that is the very last character of the
//   text ends the line too and adds one more empty field;
// - a line feed at the end of the text adds no line; an empty line inside
//   the text is a line with one empty field.
// No state survives between calls.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Imbrel {

class CSVTokenizer {
public:
    // Called once per line with its index (from 0, over the lines delivered)
    // and its fields. The list is reused for the next line: copy what you keep.
    using ReadLineDelegate = std::function<void(int lineIndex, const std::vector<std::string>& fields)>;

    static void LoadFromString(std::string_view text, const ReadLineDelegate& callback);
};

}  // namespace Imbrel
