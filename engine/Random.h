#pragma once
// A seedable source of random integers.
//
// Range(lo, hi) gives an integer with lo <= n < hi (lo when hi <= lo).
// Code that needs randomness takes a Random& or uses Random::Shared();
// tests inject their own seeded source with Random::SetShared, so every run
// of a test is the same. A source made with no seed is seeded from the clock.

#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    Random();                              // seeded from the clock
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    int Range(int lo, int hi);             // lo <= n < hi
    std::int64_t Range64(std::int64_t lo, std::int64_t hi);
    double Unit();                         // 0 <= x < 1

    // The process-wide source. SetShared replaces what Shared() returns
    // (nullptr restores the default); the caller keeps the object alive.
    static Random& Shared();
    static void SetShared(Random* source);

private:
    std::mt19937_64 engine_;
};

}  // namespace Engine
