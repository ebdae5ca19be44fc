/*
 * Maps the category and meter-end enums to fixed names through string literals, so callers never
 * free the result.
 */
#include "rules/DeadlySin.h"

namespace Vaskor {

const char* DeadlySinName(DeadlySin sin) {
    switch (sin) {
        case DeadlySin::Boast: return "Boast";
        case DeadlySin::Avarice: return "Avarice";
        case DeadlySin::Lust: return "Lust";
        case DeadlySin::Anger: return "Anger";
        case DeadlySin::Nonchalance: return "Nonchalance";
        case DeadlySin::Consumption: return "Consumption";
        case DeadlySin::Envy: return "Envy";
        case DeadlySin::Invalid: break;
    }
    // Reached by Invalid and by integers outside the enum, so the result is never null.
    return "Invalid";
}

const char* CategoryExtremeName(CategoryExtreme extreme) { return extreme == CategoryExtreme::Sin ? "Sin" : "Virtue"; }

}  // namespace Vaskor
