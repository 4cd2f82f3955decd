#pragma once

#include "platform/audio/AudioBank.h"

#include <array>
#include <string_view>

namespace Quillaby
{

// Every effect name the game code plays or stops, plus "ButtonClick" for
// buttons in the scene assets.
inline constexpr std::array<std::string_view, 15> SoundEffectNames = {
    "Connect",         "TileMatch",      "Ice",         "Jelly",
    "Stone",           "Wood",           "TileFalling", "Collectable",
    "Booster",         "BuyCoinsButton", "ReachedGoal", "StarProgressBar",
    "AwardBoosterPop", "Rain",           "ButtonClick",
};

// The looping background track.
inline constexpr std::string_view MusicClipName = "Music";

// Synthesises every effect and the music into the bank (about 0.15 s of work
// in an optimised build); called once at start-up.
void RegisterSoundClips(Platform::Audio::AudioBank& bank);

} // namespace Quillaby
