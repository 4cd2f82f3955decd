/*
 * Passes calls made on a scene object straight on to the static SoundPlayer.
 */
#include "sound/PlaySound.h"

#include "sound/SoundPlayer.h"

namespace Quillaby
{

void PlaySound::Play(std::string_view soundName)
{
    SoundPlayer::PlaySoundFx(soundName);
}

void PlaySound::Stop(std::string_view soundName)
{
    SoundPlayer::StopSoundFx(soundName);
}

} // namespace Quillaby
