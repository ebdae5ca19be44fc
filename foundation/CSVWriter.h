#pragma once
// Writes a table in the content tables' dialect into a text buffer and then,
// on Flush, to a file.
//
// The header names are written as given, joined by commas. Each data line
// has one field per header column; a column the map holds is written between
// double quotes with inner double quotes doubled, a column it lacks is left
// empty. FinishLine ends a line with a carriage return and a line feed.
// Flush replaces the file with the whole buffer; the file is first written
// next to it and then renamed over it, so a failed write leaves the old file
// untouched.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Imbrel {

class CSVWriter {
public:
    explicit CSVWriter(std::filesystem::path filePath);

    void SetHeader(std::vector<std::string> names);
    void WriteLineWithDictionary(const std::map<std::string, std::string>& values);
    void FinishLine();
    // Whether the file was written; a failure logs a warning beginning "[CSVWriter]".
    bool Flush() const;

private:
    std::filesystem::path filePath_;
    std::vector<std::string> header_;
    std::string sb_;
};

}  // namespace Imbrel
