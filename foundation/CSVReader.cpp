#include "foundation/CSVReader.h"

#include <fstream>
#include <iterator>

#include "foundation/CSVTokenizer.h"

namespace Imbrel {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence that starts the bytes, or 0
// when there is none; then `invalid` is how many bytes one U+FFFD replaces
// (the longest start of a well-formed sequence, at least one byte).
std::size_t SequenceLength(std::string_view bytes, std::size_t& invalid) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return 1;
    std::size_t trailing = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        invalid = 1;
        return 0;
    }
    std::size_t length = 1;
    while (length <= trailing && length < bytes.size()) {
        const auto next = static_cast<unsigned char>(bytes[length]);
        if (next < low || next > high) break;
        low = 0x80;
        high = 0xBF;
        ++length;
    }
    if (length == trailing + 1) return length;
    invalid = length;
    return 0;
}

// The bytes as UTF-8 text, every ill-formed sequence replaced by U+FFFD.
std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t start = 0;  // of the run of well-formed bytes not yet copied
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t invalid = 0;
        const std::size_t length = SequenceLength(bytes.substr(i), invalid);
        if (length > 0) {
            i += length;
            continue;
        }
        text.append(bytes.substr(start, i - start));
        text.append(replacementCharacter);
        i += invalid;
        start = i;
    }
    text.append(bytes.substr(start));
    return text;
}

}  // namespace

CSVReader::CSVReader(std::string_view bytes) {
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
    CSVTokenizer::LoadFromString(DecodeUtf8(bytes), [this](int lineIndex, const std::vector<std::string>& fields) {
        ReadLine(lineIndex, fields);
    });
}

CSVReader::CSVReader(std::span<const std::uint8_t> bytes)
    : CSVReader(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {}

CSVReader CSVReader::FromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("Cannot read " + path.string());
    return CSVReader(std::string_view(bytes));
}

void CSVReader::ReadLine(int lineIndex, const std::vector<std::string>& fields) {
    if (lineIndex == 0) {
        header_ = fields;
        auto columns = std::make_shared<CSVData::Columns>();
        // A name given twice points at its rightmost column.
        for (std::size_t i = 0; i < header_.size(); ++i) (*columns)[header_[i]] = i;
        columns_ = std::move(columns);
        return;
    }
    if (fields.size() != header_.size()) throw CSVFormatError("Bad CSV format.");
    std::vector<CSVCell> cells;
    cells.reserve(fields.size());
    for (const std::string& field : fields) cells.push_back(ParseCSVCell(field));
    data_.push_back(CSVData(columns_, std::move(cells)));
}

}  // namespace Imbrel
