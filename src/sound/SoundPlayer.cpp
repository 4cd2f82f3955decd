/*
 * Forwards static sound calls through a per-thread pointer to one scene's SoundSystem. Initialize
 * sets the pointer, Forget clears it, and each forwarding call tests it first.
 */
#include "sound/SoundPlayer.h"

#include "platform/scene/Scene.h"
#include "sound/SoundSystem.h"

namespace Quillaby
{

void SoundPlayer::Initialize(const Platform::Scene& scene)
{
    soundSystem = scene.FindObjectOfType<SoundSystem>();
}

void SoundPlayer::PlaySoundFx(std::string_view soundName)
{
    if (soundSystem)
        soundSystem->PlaySoundFx(soundName);
}

void SoundPlayer::StopSoundFx(std::string_view soundName)
{
    if (soundSystem)
        soundSystem->StopSoundFx(soundName);
}

void SoundPlayer::SetSoundEnabled(bool soundEnabled)
{
    if (soundSystem)
        soundSystem->SetSoundEnabled(soundEnabled);
}

void SoundPlayer::SetMusicEnabled(bool musicEnabled)
{
    if (soundSystem)
        soundSystem->SetMusicEnabled(musicEnabled);
}

void SoundPlayer::Forget(const SoundSystem& system)
{
    // Another scene may have been initialised already, so a system that goes away late must not
    // clear its successor's pointer.
    if (soundSystem == &system)
        soundSystem = nullptr;
}

} // namespace Quillaby
