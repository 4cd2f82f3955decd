#pragma once

#include <cstdint>
#include <random>

namespace Quillaby::Platform
{

// Uniform random integers. A fixed seed gives the same sequence on every run
// and every standard library (std::mt19937 with our own mapping to a range),
// so tests, the simulator and replays are reproducible.
class Random
{
public:
    // Seeded from the clock: a different sequence each run.
    Random();
    explicit Random(std::uint32_t seed);

    static std::uint32_t ClockSeed();

    // A value in [min, maxExclusive): Range(0, n) draws one of 0 .. n-1.
    // Returns min when the range is empty (maxExclusive <= min).
    int Range(int min, int maxExclusive);

    std::uint32_t NextUInt32() { return std::uint32_t(engine()); }

    std::uint32_t Seed() const { return seed; }

private:
    std::uint32_t seed;
    std::mt19937 engine;
};

} // namespace Quillaby::Platform
