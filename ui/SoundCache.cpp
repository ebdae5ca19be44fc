/*
 * Forwards loading and lookup to one shared table, which is created by the first call of either
 * function.
 */
#include "ui/SoundCache.h"

#include "ui/PoolTable.h"

namespace Vaskor {
namespace {

PoolTable<SoundPool>& Table() {
    static PoolTable<SoundPool> table("SoundCache");
    return table;
}

}  // namespace

Engine::Routine SoundCache::Load() { return Table().Load(); }

const SoundPool* SoundCache::Get(std::string_view name) { return Table().Get(name); }

}  // namespace Vaskor
