#include "pools/ListShuffle.h"

#include <optional>

namespace Quillaby
{

namespace
{

std::optional<Platform::Random>& Generator()
{
    static std::optional<Platform::Random> rng;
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
