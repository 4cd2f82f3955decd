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

    std::uint32_t NextUInt32()
    {
        ++draws;
        return std::uint32_t(engine());
    }

    std::uint32_t Seed() const { return seed; }
    // Raw draws since seeding: with the seed, where the sequence stands, so a
    // journal can start a replay's generator at the same place.
    std::uint64_t Draws() const { return draws; }
    void Discard(std::uint64_t count)
    {
        engine.discard(count);
        draws += count;
    }

private:
    std::uint32_t seed;
    std::mt19937 engine;
    std::uint64_t draws = 0;
};

} // namespace Quillaby::Platform
