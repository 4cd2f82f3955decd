/*
 * Renders tones sample by sample, sums them as floats and converts the result to a 16-bit clip.
 * Add runs one ToneOscillator per tone: it reads a value, filters it and only then steps the
 * pitch. The sum may exceed 1, since ToClip scales it at the end. LowPass works in place, so it
 * affects only what was added before it.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillaby::Platform::Audio
{
namespace
{

constexpr float SampleRate = float(AudioClip::SampleRate);
constexpr float EdgeFade = 0.004f;

float OnePoleCoefficient(float cutoffHz)
{
    return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / SampleRate);
}

// The running pitch, vibrato and low-pass state of one tone.
class ToneOscillator
{
public:
    ToneOscillator(const SynthTone& tone, std::size_t count)
        : tone(tone), hz(tone.StartHz),
          filter(tone.LowPassHz > 0.0f ? OnePoleCoefficient(tone.LowPassHz) : 1.0f)
    {
        const float endHz = tone.EndHz > 0.0f ? tone.EndHz : tone.StartHz;
        // The factor applied once per sample to reach endHz after count steps: 440 to 880 Hz in
        // 100 samples gives 2^(1/100), about 1.00696. The max keeps a tone of no samples from
        // dividing by zero.
        glide = std::pow(endHz / tone.StartHz, 1.0f / float(std::max<std::size_t>(count, 1)));
    }

    float Value() const { return SynthOscillate(tone.Wave, phase); }

    float Filter(float raw)
    {
        filtered += filter * (raw - filtered);
        return filtered;
    }

    void Advance()
    {
        float vibrato = 1.0f;
        if (tone.VibratoDepth > 0.0f)
        {
            vibrato += tone.VibratoDepth * SynthOscillate(SynthWaveform::Sine, vibratoPhase);
            vibratoPhase = Wrapped(vibratoPhase + tone.VibratoHz / SampleRate);
        }
        phase = Wrapped(phase + hz * vibrato / SampleRate);
        hz *= glide;
    }

private:
    static float Wrapped(float cycles) { return cycles - std::floor(cycles); }

    const SynthTone& tone;
    float hz;
    float glide = 1.0f;
    float filter;
    float filtered = 0.0f;
    float phase = 0.0f;
    float vibratoPhase = 0.0f;
};

} // namespace

namespace
{

std::size_t SampleCount(float seconds)
{
    return std::size_t(std::max(seconds, 0.0f) * SampleRate);
}

} // namespace

SynthBuffer::SynthBuffer(float seconds, bool looping)
    : samples(SampleCount(seconds)), looping(looping)
{
}

float SynthBuffer::LengthFor(float seconds)
{
    return float(SampleCount(seconds)) / SampleRate;
}

void SynthBuffer::Add(const SynthTone& added)
{
    SynthTone tone = added;
    tone.StartHz *= pitch;
    // An EndHz of 0 stays 0 here, so it still means no glide.
    tone.EndHz *= pitch;
    const std::size_t first = std::size_t(std::max(tone.Start, 0.0f) * SampleRate);
    const std::size_t count = std::size_t(tone.Duration * SampleRate);
    ToneOscillator oscillator(tone, count);
    for (std::size_t step = 0; step < count; ++step)
    {
        std::size_t index = first + step;
        // A one-shot buffer drops whatever runs past its end, while in a looping one Wrap puts the
        // sample 10 beyond the end at index 10 or so, on top of what is there.
        if (!looping && index >= samples.size())
            break;
        float raw = tone.Wave == SynthWaveform::Noise ? NextNoise() : oscillator.Value();
        float t = float(step) / SampleRate;
        samples[Wrap(index)] +=
            oscillator.Filter(raw) * tone.Volume * tone.Envelope.Gain(t, tone.Duration);
        oscillator.Advance();
    }
}

void SynthBuffer::LowPass(float cutoffHz)
{
    const float filter = OnePoleCoefficient(cutoffHz);
    float state = 0.0f;
    // This pass only warms up the state, so the next one starts from where the loop's end leaves
    // the filter instead of from silence.
    if (looping)
        for (float sample : samples)
            state += filter * (sample - state);
    for (float& sample : samples)
    {
        state += filter * (sample - state);
        sample = state;
    }
}

AudioClip SynthBuffer::ToClip(std::string name, float peak) const
{
    float loudest = 0.0f;
    for (float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // A silent mix stays silent instead of dividing by zero.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    const std::size_t fade = looping ? 0 : std::size_t(EdgeFade * SampleRate);
    AudioClip clip{std::move(name), {}};
    clip.Samples.reserve(samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index)
    {
        // Distance to the nearer end. At 44.1 kHz the fade is 176 samples long, so sample 0 gets
        // gain 0 and sample 88 gets 0.5.
        std::size_t fromEdge = std::min(index, samples.size() - 1 - index);
        float edge = fromEdge < fade ? float(fromEdge) / float(fade) : 1.0f;
        float value = std::clamp(samples[index] * scale * edge, -1.0f, 1.0f);
        clip.Samples.push_back(std::int16_t(std::lround(value * 32767.0f)));
    }
    return clip;
}

std::size_t SynthBuffer::Wrap(std::size_t index) const
{
    return looping ? index % samples.size() : index;
}

float SynthBuffer::NextNoise()
{
    // The seed is fixed and the 32-bit arithmetic wraps, so each new buffer yields the same noise;
    // the top 24 bits map to [-1, 1).
    noiseState = noiseState * 1664525u + 1013904223u;
    return float(noiseState >> 8) / float(1u << 23) - 1.0f;
}

} // namespace Quillaby::Platform::Audio
