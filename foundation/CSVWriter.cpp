/*
 * Builds a whole CSV table in one string and writes it to disk in a single step. SetHeader comes
 * first, because its names decide which map entries each data line takes and in what order.
 * Neither the header nor a data line ends itself, so FinishLine follows each.
 */
#include "foundation/CSVWriter.h"

#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace Imbrel {

CSVWriter::CSVWriter(std::filesystem::path filePath) : filePath_(std::move(filePath)) { sb_.reserve(65536); }

void CSVWriter::SetHeader(std::vector<std::string> names) {
    header_ = std::move(names);
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (i > 0) sb_ += ',';
        sb_ += header_[i];
    }
}

void CSVWriter::WriteLineWithDictionary(const std::map<std::string, std::string>& values) {
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (i > 0) sb_ += ',';
        const auto found = values.find(header_[i]);
        if (found == values.end()) continue;
        // With columns a, b, c and a map of a = x"y and c = 1, the line becomes "x""y",,"1".
        sb_ += '"';
        for (const char c : found->second) {
            if (c == '"') sb_ += '"';
            sb_ += c;
        }
        sb_ += '"';
    }
}

void CSVWriter::FinishLine() { sb_ += "\r\n"; }

bool CSVWriter::Flush() const {
    std::filesystem::path temporary = filePath_;
    temporary += ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        Engine::Log::Warning("[CSVWriter] Cannot create " + temporary.string());
        return false;
    }
    out.write(sb_.data(), static_cast<std::streamsize>(sb_.size()));
    // Closing pushes out buffered bytes, so the check below also sees a late write failure.
    out.close();
    std::error_code error;
    if (!out) {
        Engine::Log::Warning("[CSVWriter] Cannot write " + temporary.string());
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, filePath_, error);
    if (error) {
        Engine::Log::Warning("[CSVWriter] Cannot replace " + filePath_.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace Imbrel
