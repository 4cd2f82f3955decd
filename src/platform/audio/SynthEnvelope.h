#pragma once

namespace Quillaby::Platform::Audio
{

// Attack, decay, sustain and release in seconds (sustain is a level). The
// release is the last part of a tone's duration. Ramps never go below
// MinimumRamp so that no tone starts or stops with a click.
struct SynthEnvelope
{
    static constexpr float MinimumRamp = 0.003f;

    float Attack = 0.005f;
    float Decay = 0.05f;
    float Sustain = 0.7f;
    float Release = 0.05f;

    // Gain in [0, 1] at time t (seconds) into a tone lasting duration.
    float Gain(float t, float duration) const;

    // A struck sound: instant rise, exponential-like fall over decay seconds.
    static SynthEnvelope Pluck(float decay) { return {MinimumRamp, decay, 0.0f, MinimumRamp}; }
    // A slow swell, for pads.
    static SynthEnvelope Pad(float attack, float release) { return {attack, 0.0f, 1.0f, release}; }
};

} // namespace Quillaby::Platform::Audio
