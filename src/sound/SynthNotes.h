/*
 * Builds tones for the recipes from a few numbers, with times in seconds. The helpers return plain
 * values, so a recipe can still change fields such as LowPassHz before adding a tone.
 */
#pragma once

#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthTone.h"
#include "platform/audio/SynthWaveform.h"

#include <cmath>

// The note helpers the effect recipes and the music are written with.
namespace Quillaby::SynthNotes
{

using Platform::Audio::SynthEnvelope;
using Platform::Audio::SynthTone;
using Wave = Platform::Audio::SynthWaveform;

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz. Fractions such as 88.5 fall
// between keys.
inline float Hz(float midiNote)
{
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

inline SynthTone Pluck(Wave wave, float start, float hz, float decay, float volume)
{
    // Lasts a fifth longer than the decay: 0.25 s gives a 0.3 s tone.
    return {.Wave = wave,
            .Start = start,
            .Duration = decay * 1.2f,
            .StartHz = hz,
            .Volume = volume,
            .Envelope = SynthEnvelope::Pluck(decay)};
}

inline SynthTone Glide(Wave wave, float start, float duration, float fromHz, float toHz,
                       float volume)
{
    // All but the fixed 0.004 s scales with the duration; 0.5 s gives 0.4 s and 0.1 s.
    return {.Wave = wave,
            .Start = start,
            .Duration = duration,
            .StartHz = fromHz,
            .EndHz = toHz,
            .Volume = volume,
            .Envelope = {0.004f, duration * 0.8f, 0.0f, duration * 0.2f}};
}

inline SynthTone Noise(float start, float decay, float lowPassHz, float volume)
{
    SynthTone tone = Pluck(Wave::Noise, start, 1.0f, decay, volume);
    tone.LowPassHz = lowPassHz;
    return tone;
}

} // namespace Quillaby::SynthNotes
