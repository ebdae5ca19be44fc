/*
 * Forwards Load and Get to one function-local table, built on first use, so both see the same
 * pools.
 */
#include "ui/PortraitCache.h"

#include "ui/PoolTable.h"

namespace Vaskor {
namespace {

PoolTable<PortraitPool>& Table() {
    static PoolTable<PortraitPool> table("PortraitCache");
    return table;
}

}  // namespace

Engine::Routine PortraitCache::Load() { return Table().Load(); }

const PortraitPool* PortraitCache::Get(std::string_view name) { return Table().Get(name); }

}  // namespace Vaskor
