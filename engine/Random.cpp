/*
 * Draws numbers from a 64-bit Mersenne Twister, either per object or through one shared source
 * that can be swapped.
 */
#include "engine/Random.h"

#include <chrono>

namespace Engine {
namespace {
Random* injected = nullptr;
}

Random::Random()
    : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

int Random::Range(int lo, int hi) { return static_cast<int>(Range64(lo, hi)); }

std::int64_t Random::Range64(std::int64_t lo, std::int64_t hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence hi - 1: Range(3, 6) gives 3, 4 or 5. The check
    // above keeps hi - 1 from overflowing or falling below lo.
    std::uniform_int_distribution<std::int64_t> distribution(lo, hi - 1);
    return distribution(engine_);
}

double Random::Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

Random& Random::Shared() {
    static Random fallback;
    return injected ? *injected : fallback;
}

void Random::SetShared(Random* source) { injected = source; }

}  // namespace Engine
