/*
 * Checks synthesised sound by measuring its samples: pitch from zero crossings, loudness from the
 * peak, and hiss from the steps between neighbours. Most tests add tones to a SynthBuffer, looping
 * or not, and measure a stretch of it. One goes on to turn the buffer into a 16-bit clip, and the
 * last asks SynthEnvelope for its gains directly.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Quillaby::Platform::Audio
{
namespace
{

constexpr float Rate = float(AudioClip::SampleRate);

// Pitch measured from upward zero crossings between two times.
float MeasuredHz(const std::vector<float>& samples, float from, float to)
{
    int crossings = 0;
    // Starting one sample late keeps index - 1 in range when from is 0.
    for (std::size_t index = std::size_t(from * Rate) + 1; index < std::size_t(to * Rate); ++index)
        crossings += samples[index - 1] < 0.0f && samples[index] >= 0.0f ? 1 : 0;
    // 352 crossings in 0.8 s give 440 Hz. One crossing more or less shifts that by 1.25 Hz, but by
    // 10 Hz in a window of 0.1 s, so short windows need wider tolerances.
    return float(crossings) / (to - from);
}

float Peak(const std::vector<float>& samples, float from, float to)
{
    float peak = 0.0f;
    for (std::size_t index = std::size_t(from * Rate); index < std::size_t(to * Rate); ++index)
        peak = std::max(peak, std::abs(samples[index]));
    return peak;
}

// Mean step between neighbouring samples relative to the mean level: high for hiss.
float Roughness(const std::vector<float>& samples)
{
    double steps = 0.0;
    double level = 0.0;
    for (std::size_t index = 1; index < samples.size(); ++index)
    {
        steps += std::abs(samples[index] - samples[index - 1]);
        level += std::abs(samples[index]);
    }
    // Dividing by the level makes the result independent of volume. Silence would give 0 / 0, so
    // the samples must hold some sound.
    return float(steps / level);
}

SynthTone Sustained(SynthWaveform wave, float hz, float endHz = 0.0f)
{
    return {.Wave = wave,
            .Duration = 1.0f,
            .StartHz = hz,
            .EndHz = endHz,
            .Volume = 1.0f,
            .Envelope = {0.01f, 0.0f, 1.0f, 0.01f}};
}

TEST(SynthBufferTest, EachWaveformPlaysItsPitch)
{
    for (SynthWaveform wave :
         {SynthWaveform::Sine, SynthWaveform::Triangle, SynthWaveform::SoftSquare})
    {
        SynthBuffer buffer(1.0f, false);
        buffer.Add(Sustained(wave, 440.0f));
        EXPECT_NEAR(MeasuredHz(buffer.Samples(), 0.1f, 0.9f), 440.0f, 3.0f) << int(wave);
        EXPECT_NEAR(Peak(buffer.Samples(), 0.1f, 0.9f), 1.0f, 0.02f) << int(wave);
    }
}

TEST(SynthBufferTest, GlideMovesThePitchExponentially)
{
    SynthBuffer buffer(1.0f, false);
    buffer.Add(Sustained(SynthWaveform::Sine, 200.0f, 800.0f));
    // From 200 to 800 Hz the pitch follows 200 * 4^t: about 214 Hz at 0.05 s, 400 at 0.5 s and 746
    // at 0.95 s. A linear glide would be at 500 Hz half-way.
    EXPECT_NEAR(MeasuredHz(buffer.Samples(), 0.0f, 0.1f), 215.0f, 15.0f);
    EXPECT_NEAR(MeasuredHz(buffer.Samples(), 0.45f, 0.55f), 400.0f, 25.0f);
    EXPECT_NEAR(MeasuredHz(buffer.Samples(), 0.9f, 1.0f), 750.0f, 40.0f);
}

TEST(SynthBufferTest, LowPassTamesNoise)
{
    SynthTone noise = Sustained(SynthWaveform::Noise, 1.0f);
    SynthBuffer bright(1.0f, false);
    bright.Add(noise);
    noise.LowPassHz = 500.0f;
    SynthBuffer dark(1.0f, false);
    dark.Add(noise);
    EXPECT_GT(Roughness(bright.Samples()), 1.0f);
    EXPECT_LT(Roughness(dark.Samples()), 0.5f);
}

TEST(SynthBufferTest, LoopingBufferWrapsToneTailsToTheStart)
{
    SynthBuffer loop(1.0f, true);
    SynthTone late = Sustained(SynthWaveform::Sine, 300.0f);
    late.Start = 0.8f;
    late.Duration = 0.4f;
    loop.Add(late);
    // The tone runs from 0.8 to 1.2 s in a buffer of 1 s, so its last 0.2 s land at the start. The
    // middle must stay exactly silent.
    EXPECT_GT(Peak(loop.Samples(), 0.0f, 0.15f), 0.9f);
    EXPECT_EQ(Peak(loop.Samples(), 0.25f, 0.75f), 0.0f);

    SynthBuffer once(1.0f, false);
    once.Add(late);
    // Without looping, the part beyond the end is cut off instead of wrapped.
    EXPECT_EQ(Peak(once.Samples(), 0.0f, 0.5f), 0.0f);
}

TEST(SynthBufferTest, ClipIsNormalisedAndFadedAtBothEnds)
{
    SynthBuffer buffer(0.5f, false);
    SynthTone tone = Sustained(SynthWaveform::SoftSquare, 220.0f);
    tone.Volume = 3.0f;
    tone.Envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    buffer.Add(tone);
    AudioClip clip = buffer.ToClip("Test", 0.5f);

    EXPECT_EQ(clip.Name, "Test");
    EXPECT_NEAR(clip.Length(), 0.5f, 1e-4f);
    int peak = 0;
    for (std::int16_t sample : clip.Samples)
        peak = std::max(peak, std::abs(int(sample)));
    // Half of the 16-bit range, as asked of ToClip, although the tone was added at volume 3.
    EXPECT_NEAR(peak, 16384, 50);
    EXPECT_EQ(clip.Samples.front(), 0);
    EXPECT_LT(std::abs(clip.Samples.back()), 100);
}

TEST(SynthEnvelopeTest, RampsFromAndToSilence)
{
    // Rises over 0.1 s, falls to 0.5 over the next 0.1 s, holds, and fades over the last 0.2 s. At
    // 0.9 s half of that fade is done, which leaves 0.5 * 0.5 = 0.25.
    SynthEnvelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(envelope.Gain(0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(envelope.Gain(0.05f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(envelope.Gain(0.1f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(envelope.Gain(0.5f, 1.0f), 0.5f);
    EXPECT_NEAR(envelope.Gain(0.9f, 1.0f), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(envelope.Gain(1.0f, 1.0f), 0.0f);

    SynthEnvelope abrupt{0.0f, 0.0f, 1.0f, 0.0f};
    // With ramps of zero length, the gain 1 ms from either end would already be 1.
    EXPECT_LT(abrupt.Gain(0.001f, 1.0f), 0.5f) << "a minimum ramp prevents clicks";
    EXPECT_LT(abrupt.Gain(0.999f, 1.0f), 0.5f);
}

} // namespace
} // namespace Quillaby::Platform::Audio
