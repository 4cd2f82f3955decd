/*
 * Passes one sound to the backend found in the object's services and keeps the returned voice for
 * later stops and volume changes. Without a backend, settings are still remembered.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/IAudioBackend.h"
#include "platform/scene/Services.h"

namespace Quillaby::Platform::Audio
{

void AudioSource::Play()
{
    IAudioBackend* backend = Backend();
    if (!backend || !Clip)
        return;
    // Frees the old channel first, so a restart never overlaps itself.
    backend->Stop(voice);
    voice = backend->Play(*Clip, Loop, EffectiveVolume());
}

void AudioSource::Stop()
{
    if (IAudioBackend* backend = Backend())
        backend->Stop(voice);
    voice = {};
}

bool AudioSource::IsPlaying() const
{
    IAudioBackend* backend = Backend();
    return backend && backend->IsPlaying(voice);
}

void AudioSource::SetMute(bool mute)
{
    muted = mute;
    if (IAudioBackend* backend = Backend())
        backend->SetVolume(voice, EffectiveVolume());
}

void AudioSource::SetVolume(float value)
{
    // While muted the backend still gets 0; the new value is heard after unmuting.
    volume = value;
    if (IAudioBackend* backend = Backend())
        backend->SetVolume(voice, EffectiveVolume());
}

void AudioSource::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

IAudioBackend* AudioSource::Backend() const
{
    return GetServices().Find<IAudioBackend>();
}

} // namespace Quillaby::Platform::Audio
