#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillaby::Platform::Audio
{

// A sound held in memory: mono 16-bit PCM at SampleRate.
struct AudioClip
{
    static constexpr int SampleRate = 44100;

    std::string Name;
    std::vector<std::int16_t> Samples;

    float Length() const { return float(Samples.size()) / float(SampleRate); }
};

} // namespace Quillaby::Platform::Audio
