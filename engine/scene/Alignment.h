#pragma once
// Where content sits in a rectangle: texts in their rect, children in a
// layout group.

#include <string_view>

#include "engine/Math.h"

namespace Engine {

enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The alignment as fractions of the free space: x from the left (0, 0.5,
// 1), y from the bottom (0 lower, 0.5 middle, 1 upper).
inline Vector2 AlignmentFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

class TemplateFields;

// Reads an alignment written by name ("UpperLeft" ... "LowerRight") from a template.
void ReadAlignment(const TemplateFields& fields, std::string_view key, Alignment& alignment);

}  // namespace Engine
