#pragma once

#include "platform/audio/AudioClip.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Quillaby
{
namespace Platform::Audio
{
class SynthBuffer;
}

// A sound effect: its name, the length and loudness of its clip and the
// recipe that mixes its tones into a buffer of that length.
struct SoundEffect
{
    std::string_view Name;
    float Seconds = 0.0f;
    // The loudest sample, 0..1.
    float Peak = 0.0f;
    void (*Compose)(Platform::Audio::SynthBuffer& buffer) = nullptr;

    Platform::Audio::AudioClip Make() const;
    // The same recipe `semitones` higher, with the same length, under `name`.
    Platform::Audio::AudioClip MakeTransposed(std::string_view name, int semitones) const;
};

inline constexpr std::size_t SoundEffectCount = 17;

// Every effect the game code plays or stops, plus "ButtonClick" for buttons
// in the scene assets: the one list of effect names and their recipes.
extern const std::array<SoundEffect, SoundEffectCount> SoundEffects;

} // namespace Quillaby
