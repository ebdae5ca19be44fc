/*
 * Looks up a row's cells by column name and converts them to the type the caller asks for. The
 * typed lookups go through Cell, which throws for a missing column, while Item and ContainsKey use
 * Find and do not throw. The index maps a name to a position in cells_ and may be shared between
 * rows, so Set replaces it instead of changing it.
 */
#include "foundation/CSVData.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/NumberText.h"

namespace Imbrel {

CSVMissingColumn::CSVMissingColumn(std::string_view column)
    : std::out_of_range("Missing column '" + std::string(column) + "'"), column_(column) {}

// An empty index rather than a null one, so lookups on a new row need no test.
CSVData::CSVData() : columns_(std::make_shared<const Columns>()) {}

CSVData::CSVData(std::shared_ptr<const Columns> columns, std::vector<CSVCell> cells)
    : columns_(std::move(columns)), cells_(std::move(cells)) {}

std::string CSVData::Item(std::string_view column) const {
    const CSVCell* cell = Find(column);
    return cell ? CSVCellText(*cell) : "#ERROR";
}

int CSVData::IntValue(std::string_view column) const {
    const CSVCell& cell = Cell(column);
    if (const auto* number = std::get_if<double>(&cell)) {
        // Truncated before the range test: 3.9 gives 3, -3.9 gives -3, and 2147483647.5 still
        // fits.
        const double whole = std::trunc(*number);
        // NaN has to be caught first, as it compares false with both limits and converting it to
        // int is undefined.
        if (std::isnan(whole)) {
            WarnFailedExtract(column, cell, "int");
            return 0;
        }
        constexpr int lowest = std::numeric_limits<int>::min();
        constexpr int highest = std::numeric_limits<int>::max();
        if (whole < lowest || whole > highest) {
            const int clamped = whole < lowest ? lowest : highest;
            Engine::Log::Warning("[CSVData] Value " + CSVCellText(cell) + " of " + std::string(column) +
                                 " is outside the int range; clamped to " + Engine::FormatInt(clamped) + ".");
            return clamped;
        }
        return static_cast<int>(whole);
    }
    const auto* text = std::get_if<std::string>(&cell);
    // A blank field is parsed as empty text, so it gives 0 here without a warning.
    if (text && text->empty()) return 0;
    WarnFailedExtract(column, cell, "int");
    return 0;
}

double CSVData::DoubleValue(std::string_view column) const {
    const CSVCell& cell = Cell(column);
    if (const auto* number = std::get_if<double>(&cell)) return *number;
    const auto* text = std::get_if<std::string>(&cell);
    if (text && text->empty()) return 0;
    WarnFailedExtract(column, cell, "double");
    return 0;
}

bool CSVData::BoolValue(std::string_view column) const {
    const CSVCell& cell = Cell(column);
    if (const auto* flag = std::get_if<bool>(&cell)) return *flag;
    if (const auto* number = std::get_if<double>(&cell)) return *number != 0;
    const std::string& text = std::get<std::string>(cell);
    if (text.empty()) {
        WarnFailedExtract(column, cell, "bool");
        return false;
    }
    const char first = text.front();
    // Words such as yes arrive as text. Text keeps its leading spaces, so " yes" gives false.
    return first == 'T' || first == 'Y' || first == 't' || first == 'y';
}

std::string CSVData::StringValue(std::string_view column) const {
    const CSVCell& cell = Cell(column);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    // A field such as 123 was parsed as a number, so it gives "" here, while Item gives its text.
    WarnFailedExtract(column, cell, "string");
    return {};
}

bool CSVData::ContainsKey(std::string_view column) const { return Find(column) != nullptr; }

std::vector<std::string> CSVData::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(columns_->size());
    // The keys come in the map's sorted order, not in the table's column order.
    for (const auto& [key, position] : *columns_) keys.push_back(key);
    return keys;
}

int CSVData::GetKeyCount() const { return static_cast<int>(columns_->size()); }

void CSVData::Set(std::string column, CSVCell value) {
    const auto found = columns_->find(column);
    if (found != columns_->end()) {
        cells_[found->second] = std::move(value);
        return;
    }
    // Other rows may hold the same index, so a copy is extended and only this row switches to it.
    auto columns = std::make_shared<Columns>(*columns_);
    // The position is the number of cells, taken before the push below. It can exceed the number
    // of names: a header a, b, a gives two names over three cells, so a new column goes to
    // position 3.
    columns->emplace(std::move(column), cells_.size());
    columns_ = std::move(columns);
    cells_.push_back(std::move(value));
}

const CSVCell* CSVData::Find(std::string_view column) const {
    const auto found = columns_->find(column);
    // The pointer leads into cells_, so adding a column with Set can invalidate it.
    return found == columns_->end() ? nullptr : &cells_[found->second];
}

const CSVCell& CSVData::Cell(std::string_view column) const {
    const CSVCell* cell = Find(column);
    if (!cell) throw CSVMissingColumn(column);
    return *cell;
}

void CSVData::WarnFailedExtract(std::string_view column, const CSVCell& cell, std::string_view type) {
    Engine::Log::Warning("[CSVData] Failed to extract " + std::string(column) + " of value " + CSVCellText(cell) +
                         " as " + std::string(type) + ".");
}

}  // namespace Imbrel
