#pragma once

namespace Quillaby::Platform::Audio
{

enum class SynthWaveform
{
    Sine,
    Triangle,
    // A square with rounded edges: warm, without the buzz of a hard square.
    SoftSquare,
    // White noise; its pitch is ignored, shape it with the tone's low-pass.
    Noise,
};

// The waveform's value in [-1, 1] at a phase in cycles, [0, 1).
float SynthOscillate(SynthWaveform wave, float phase);

} // namespace Quillaby::Platform::Audio
