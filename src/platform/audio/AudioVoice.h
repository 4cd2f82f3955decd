#pragma once

#include <cstdint>

namespace Quillaby::Platform::Audio
{

// One playback on a backend channel. The generation tells a playback from a
// later one on the same channel, so a stale voice never stops or mutes the
// sound that took its channel over.
struct AudioVoice
{
    int Channel = -1;
    std::uint32_t Generation = 0;

    constexpr bool IsNull() const { return Channel < 0; }
};

} // namespace Quillaby::Platform::Audio
