// Reads arbitrary bytes as a content table and looks up every header
// column of every row in every typed form. A table that fails with
// "Bad CSV format." is fine; a crash, a hang or any other escape is not.

#include <cstdint>
#include <span>
#include <string>

#include "engine/Log.h"
#include "foundation/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    try {
        const Imbrel::CSVReader reader(std::span<const std::uint8_t>(data, size));
        for (const Imbrel::CSVData& row : reader.data()) {
            if (row.GetKeyCount() > static_cast<int>(reader.header().size())) __builtin_trap();
            for (const std::string& column : reader.header()) {
                if (!row.ContainsKey(column)) __builtin_trap();
                (void)row.Item(column);
                (void)row.IntValue(column);
                (void)row.DoubleValue(column);
            }
            if (!row.ContainsKey("") && row.Item("") != "#ERROR") __builtin_trap();
        }
    } catch (const Imbrel::CSVFormatError& error) {
        if (std::string(error.what()) != "Bad CSV format.") __builtin_trap();
    }
    return 0;
}
