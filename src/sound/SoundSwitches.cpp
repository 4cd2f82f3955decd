/*
 * Flips a stored setting and hands the new state to SoundPlayer. The setting is written first, so
 * the choice is kept even when SoundPlayer has no system to forward to.
 */
#include "sound/SoundSwitches.h"

#include "platform/prefs/IPrefs.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSystem.h"

#include <string_view>

namespace Quillaby::SoundSwitches
{

namespace
{

// Answers whether the switch is now on.
bool Flip(Platform::IPrefs& prefs, std::string_view key)
{
    // A stored 0 becomes 1 and answers true; 1 becomes 0 and answers false.
    const int was = prefs.GetInt(key);
    prefs.SetInt(key, 1 - was);
    return was == 0;
}

} // namespace

void ToggleMusic(Platform::IPrefs& prefs)
{
    SoundPlayer::SetMusicEnabled(Flip(prefs, SoundSystem::MusicEnabledKey));
}

void ToggleSound(Platform::IPrefs& prefs)
{
    SoundPlayer::SetSoundEnabled(Flip(prefs, SoundSystem::SoundEnabledKey));
}

} // namespace Quillaby::SoundSwitches
