#pragma once

#include "platform/audio/AudioBank.h"
#include "sound/Music.h"
#include "sound/SoundEffect.h"

#include <string_view>
#include <vector>

namespace Quillaby
{

// Declares every effect and the music in the bank, with their lengths and
// recipes; the samples are made when the bank is asked to make them
// (AudioBank::SynthesiseInBackground or SynthesiseNow), never in a silent run.
void RegisterSoundClips(Platform::Audio::AudioBank& bank);

// Every effect clip RegisterSoundClips declares (the music aside): the table's
// effects and the higher steps of "Connect".
std::vector<std::string_view> SoundEffectClipNames();

} // namespace Quillaby
