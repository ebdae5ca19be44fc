#pragma once
// The voice pools of every profession for the whole run (see PoolTable):
// loaded once at start-up from "Sounds/Pools/ToC", never emptied.
// Main thread only.

#include <string_view>

#include "engine/Routine.h"
#include "ui/SoundPool.h"

namespace Vaskor {

class SoundCache {
public:
    static Engine::Routine Load();
    // The pool of the profession; nullptr when there is none (and before Load).
    static const SoundPool* Get(std::string_view name);
};

}  // namespace Vaskor
