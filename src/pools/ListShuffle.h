#pragma once

#include "platform/util/Random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Quillaby
{

// In-place shuffle from the end (Fisher-Yates) over one generator per thread,
// clock-seeded on first use. Tools and tests that replay a play call Seed
// first, on the thread that plays.
class ListShuffle
{
public:
    static Platform::Random& Rng();
    static void Seed(std::uint32_t seed);

    // Lists of length 0 or 1 are left as they are and draw nothing.
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        int n = int(list.size());
        while (n > 1)
        {
            const int k = Rng().Range(0, n);
            --n;
            std::swap(list[std::size_t(k)], list[std::size_t(n)]);
        }
    }
};

} // namespace Quillaby
