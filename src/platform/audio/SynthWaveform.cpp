/*
 * Turns a phase into a sample value, keeping no state between calls except a sine table built on
 * first use, which SoftSquare shares.
 */
#include "platform/audio/SynthWaveform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Quillaby::Platform::Audio
{
namespace
{

constexpr int TableSize = 4096;

// A table lookup keeps the music affordable to synthesise at start-up.
const std::array<float, TableSize + 1>& SineTable()
{
    static const std::array<float, TableSize + 1> table = []
    {
        std::array<float, TableSize + 1> values{};
        for (int index = 0; index <= TableSize; ++index)
            values[std::size_t(index)] =
                float(std::sin(2.0 * std::numbers::pi * index / TableSize));
        return values;
    }();
    return table;
}

float Sine(float phase)
{
    float position = phase * TableSize;
    // A phase rounded up to 1 would give index 4096; held at 4095 with a fraction of 1, it reads
    // the table's extra last entry.
    int index = std::clamp(int(position), 0, TableSize - 1);
    float fraction = position - float(index);
    const auto& table = SineTable();
    return table[std::size_t(index)] +
           (table[std::size_t(index) + 1] - table[std::size_t(index)]) * fraction;
}

float SoftSquare(float phase)
{
    float clipped = std::clamp(2.0f * Sine(phase), -1.0f, 1.0f);
    // The cubic is flat where the clipping begins, at a sine of 0.5, so no corner is left there.
    return clipped * (1.5f - 0.5f * clipped * clipped);
}

} // namespace

float SynthOscillate(SynthWaveform wave, float phase)
{
    switch (wave)
    {
    case SynthWaveform::Sine:
        return Sine(phase);
    case SynthWaveform::Triangle:
        // Phase 0 gives 0, 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1, in step with the sine.
        return 4.0f * std::abs(phase - std::floor(phase + 0.75f) + 0.25f) - 1.0f;
    case SynthWaveform::SoftSquare:
        return SoftSquare(phase);
    // Noise needs running state, so SynthBuffer::NextNoise makes it instead.
    case SynthWaveform::Noise:
        return 0.0f;
    }
    return 0.0f;
}

} // namespace Quillaby::Platform::Audio
