#pragma once
// One row of a content table: column name to typed cell.
//
// Column names match exactly (case-sensitive, untrimmed). The lookups never
// fail on a bad cell: they log a warning that begins with "[CSVData]" and
// give a neutral value. A missing column is the caller's business: Item
// gives "#ERROR", while IntValue, DoubleValue, BoolValue and StringValue
// throw CSVMissingColumn, which a table's reader catches (or it tests
// ContainsKey first for an optional column).
//
// The rows of one table share its column index (name to cell position), so
// a row costs one list of cells; Set on a column the row lacks gives that
// row an index of its own.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/CSVCell.h"

namespace Imbrel {

// Raised by the typed lookups of CSVData for a column the row lacks.
class CSVMissingColumn : public std::out_of_range {
public:
    explicit CSVMissingColumn(std::string_view column);
    const std::string& column() const { return column_; }

private:
    std::string column_;
};

class CSVData {
public:
    CSVData();

    // The cell as text (see CSVCellText); "#ERROR" when the row lacks the column.
    std::string Item(std::string_view column) const;

    // An empty text gives 0; a number gives its value truncated toward zero,
    // clamped to the int range with a warning when it lies outside; any other
    // cell gives 0 with a warning.
    int IntValue(std::string_view column) const;
    // An empty text gives 0; a number gives itself; any other cell gives 0
    // with a warning.
    double DoubleValue(std::string_view column) const;
    // A boolean gives itself; a number is true when not 0; a text is true
    // when it starts with T, Y, t or y; an empty text gives false with a warning.
    bool BoolValue(std::string_view column) const;
    // A text cell as stored; any other cell gives "" with a warning.
    std::string StringValue(std::string_view column) const;

    bool ContainsKey(std::string_view column) const;
    std::vector<std::string> GetKeys() const;
    int GetKeyCount() const;
    // Stores the cell, replacing the column's cell when it has one.
    void Set(std::string column, CSVCell value);

private:
    friend class CSVReader;
    using Columns = std::map<std::string, std::size_t, std::less<>>;

    // A row over a table's index; every position in it must have a cell.
    CSVData(std::shared_ptr<const Columns> columns, std::vector<CSVCell> cells);

    const CSVCell* Find(std::string_view column) const;
    const CSVCell& Cell(std::string_view column) const;
    static void WarnFailedExtract(std::string_view column, const CSVCell& cell, std::string_view type);

    std::shared_ptr<const Columns> columns_;
    std::vector<CSVCell> cells_;
};

}  // namespace Imbrel
