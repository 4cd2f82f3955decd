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
    // The length of a clip whose samples are still to be made (AudioBank::Declare).
    float DeclaredLength = 0.0f;

    float Length() const
    {
        return Samples.empty() ? DeclaredLength : float(Samples.size()) / float(SampleRate);
    }
    bool HasSamples() const { return !Samples.empty(); }
};

} // namespace Quillaby::Platform::Audio
