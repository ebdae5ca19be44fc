#pragma once
// The seven deadly-sin categories and the two ends of a category meter.
//
// DeadlySin indexes the category array and the draw counters and is saved
// as its integer; Invalid is "no category". CategoryExtreme names the end of
// a meter: Sin is the high end (its limit is the record's maxValue), Virtue
// the low end (its limit is minValue).

namespace Vaskor {

enum class DeadlySin : int {
    Boast = 0,
    Avarice = 1,
    Lust = 2,
    Anger = 3,
    Nonchalance = 4,
    Consumption = 5,
    Envy = 6,
    Invalid = 7,
};

// Number of real categories (Boast to Envy).
inline constexpr int kDeadlySinCount = 7;

enum class CategoryExtreme : int {
    Sin = 0,
    Virtue = 1,
};

// The enum member's name ("Boast", ..., "Invalid"; "Sin", "Virtue").
const char* DeadlySinName(DeadlySin sin);
const char* CategoryExtremeName(CategoryExtreme extreme);

// Whether the integer names one of the seven real categories.
inline constexpr bool IsCategoryIndex(int value) { return value >= 0 && value < kDeadlySinCount; }

}  // namespace Vaskor
