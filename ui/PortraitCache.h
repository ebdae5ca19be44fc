#pragma once
// The portrait pools of every profession for the whole run (see PoolTable):
// loaded once at start-up from "Portraits/Pools/ToC", never emptied.
// Main thread only.

#include <string_view>

#include "engine/Routine.h"
#include "ui/PortraitPool.h"

namespace Vaskor {

class PortraitCache {
public:
    static Engine::Routine Load();
    // The pool of the profession; nullptr when there is none (and before Load).
    static const PortraitPool* Get(std::string_view name);
};

}  // namespace Vaskor
