#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthTone.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillaby::Platform::Audio
{

// A tiny mixer: tones are rendered and summed into a float buffer of a fixed
// length, then turned into a clip. In a looping buffer a tone that runs past
// the end continues at the start, so the loop point is seamless.
class SynthBuffer
{
public:
    SynthBuffer(float seconds, bool looping);

    void Add(const SynthTone& tone);
    // Tones added afterwards sound `ratio` times higher (noise is unchanged).
    void Transpose(float ratio) { pitch = ratio; }
    // A one-pole low-pass over the whole mix (continuous across a loop point).
    void LowPass(float cutoffHz);
    // Scales the mix so its loudest sample reaches peak (0..1) and converts it;
    // a one-shot clip also gets short fades at both ends so it never clicks.
    AudioClip ToClip(std::string name, float peak) const;

    float Seconds() const { return float(samples.size()) / float(AudioClip::SampleRate); }
    // Seconds() of a buffer made for `seconds`, known without making it.
    static float LengthFor(float seconds);
    const std::vector<float>& Samples() const { return samples; }

private:
    std::size_t Wrap(std::size_t index) const;
    float NextNoise();

    std::vector<float> samples;
    bool looping;
    float pitch = 1.0f;
    std::uint32_t noiseState = 0x9E3779B9u;
};

} // namespace Quillaby::Platform::Audio
