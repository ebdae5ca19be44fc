#pragma once
// Colours written as "#RRGGBB" or "#RRGGBBAA" (hex digits in either case),
// as templates and colour tags write them.

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

// The colour, or nothing when the text is not of that form.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace Engine
