#pragma once

#include "platform/audio/AudioClip.h"

#include <string_view>

namespace Quillaby
{

// The looping background track.
inline constexpr std::string_view MusicClipName = "Music";
inline constexpr float MusicBeatSeconds = 0.75f;
inline constexpr int MusicBeatsPerBar = 4;
inline constexpr int MusicBars = 8;
inline constexpr float MusicSeconds = float(MusicBars * MusicBeatsPerBar) * MusicBeatSeconds;

// Synthesises the track, MusicSeconds long (about half the work of all the sound).
Platform::Audio::AudioClip MakeMusic();

} // namespace Quillaby
