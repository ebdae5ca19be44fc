// Fuzzes the save file's binary JSON reader: whatever it accepts must write
// out and read back as the same tree, write the same bytes again, and also
// survive the text form unchanged.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::Json::ParseResult first = Engine::Json::ParseBinary(std::span(data, size));
    if (!first) return 0;

    const std::vector<std::uint8_t> bytes = first.value->ToBinary();
    const Engine::Json::ParseResult second = Engine::Json::ParseBinary(bytes);
    if (!second || *second.value != *first.value || second.value->ToBinary() != bytes) std::abort();

    const Engine::Json::ParseResult fromText = Engine::Json::ParseText(first.value->ToText());
    if (!fromText || *fromText.value != *first.value) std::abort();
    return 0;
}
