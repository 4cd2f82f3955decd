#include "pools/ListShuffle.h"

#include <optional>

namespace Quillaby
{

namespace
{

std::optional<Platform::Random>& Generator()
{
    // One per thread, so games played side by side (the bot's jobs) neither
    // race nor draw from each other's sequence.
    static thread_local std::optional<Platform::Random> rng;
    return rng;
}

} // namespace

Platform::Random& ListShuffle::Rng()
{
    std::optional<Platform::Random>& rng = Generator();
    if (!rng)
        rng.emplace(Platform::Random::ClockSeed());
    return *rng;
}

void ListShuffle::Seed(std::uint32_t seed)
{
    Generator().emplace(seed);
}

} // namespace Quillaby
