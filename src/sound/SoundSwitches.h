#pragma once

namespace Quillaby::Platform
{
class IPrefs;
}

namespace Quillaby::SoundSwitches
{

// Each flips its stored switch ("music_enabled", "sound_enabled"; absent reads
// as off) and turns the music or the effects on or off to match.
void ToggleMusic(Platform::IPrefs& prefs);
void ToggleSound(Platform::IPrefs& prefs);

} // namespace Quillaby::SoundSwitches
