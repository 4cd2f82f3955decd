#pragma once

#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthWaveform.h"

namespace Quillaby::Platform::Audio
{

// One note of a synthesised sound. The pitch glides exponentially from
// StartHz to EndHz over the tone (EndHz 0 keeps StartHz). LowPassHz 0 leaves
// the tone unfiltered.
struct SynthTone
{
    SynthWaveform Wave = SynthWaveform::Sine;
    float Start = 0.0f;
    float Duration = 0.1f;
    float StartHz = 440.0f;
    float EndHz = 0.0f;
    float Volume = 0.5f;
    SynthEnvelope Envelope;
    float LowPassHz = 0.0f;
    float VibratoHz = 0.0f;
    // Vibrato depth as a fraction of the pitch.
    float VibratoDepth = 0.0f;
};

} // namespace Quillaby::Platform::Audio
