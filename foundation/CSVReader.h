#pragma once
// Reads a content table: the first line names the columns, every further
// line becomes one CSVData row, in file order.
//
// The bytes are UTF-8 text; a byte-order mark at the start is skipped and
// any ill-formed sequence becomes U+FFFD. A line whose field count differs
// from the header's fails the whole table: the constructor throws
// CSVFormatError with the message "Bad CSV format.", and the table's reader
// catches it at its boundary. Fields are split by CSVTokenizer and typed by
// ParseCSVCell; when the header names a column twice, the rightmost cell
// wins.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/CSVData.h"

namespace Imbrel {

// A table that cannot be read; what() is "Bad CSV format.".
class CSVFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CSVReader {
public:
    explicit CSVReader(std::string_view bytes);
    explicit CSVReader(std::span<const std::uint8_t> bytes);

    // Reads the whole file. Throws std::runtime_error when it cannot be
    // read, CSVFormatError as the constructors.
    static CSVReader FromFile(const std::filesystem::path& path);

    const std::vector<std::string>& header() const { return header_; }
    const std::vector<CSVData>& data() const { return data_; }

private:
    void ReadLine(int lineIndex, const std::vector<std::string>& fields);

    std::vector<std::string> header_;
    std::shared_ptr<const CSVData::Columns> columns_;  // shared by every row
    std::vector<CSVData> data_;
};

}  // namespace Imbrel
