#include "platform/util/Random.h"

#include <chrono>

namespace Quillaby::Platform
{

Random::Random() : Random(ClockSeed()) {}

Random::Random(std::uint32_t seed) : seed(seed), engine(seed) {}

std::uint32_t Random::ClockSeed()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return std::uint32_t(std::uint64_t(now) ^ (std::uint64_t(now) >> 32));
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
    {
        return min;
    }
    const auto span = std::uint64_t(std::int64_t(maxExclusive) - min);
    // Draws at or above the last whole multiple of span would favour the low values.
    const auto limit = (std::uint64_t(1) << 32) / span * span;
    std::uint64_t draw = NextUInt32();
    while (draw >= limit)
    {
        draw = NextUInt32();
    }
    return int(std::int64_t(min) + std::int64_t(draw % span));
}

} // namespace Quillaby::Platform
