// Fuzzes the JSON text reader: whatever it accepts must write out and read
// back as the same tree, and write out the same text again.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Engine::Json::ParseResult first = Engine::Json::ParseText(input);
    if (!first) return 0;

    const std::string text = first.value->ToText();
    const Engine::Json::ParseResult second = Engine::Json::ParseText(text);
    if (!second || *second.value != *first.value || second.value->ToText() != text) std::abort();
    return 0;
}
