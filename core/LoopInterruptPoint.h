#pragma once
// The loop points at which deferred game events are played (see
// LoopInterrupts, which spells it LoopInterrupts::Point). Saved as the
// integer values below.

namespace Vaskor {

enum class LoopInterruptPoint {
    BeforeDayStart = 0,
    SituationEnd = 1,
    SeasonTransition = 2,
    Now = 3,
    BeforeNightPassing = 4,
};

}  // namespace Vaskor
