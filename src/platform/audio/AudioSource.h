#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Audio
{

class IAudioBackend;

// Plays one clip at a time through the IAudioBackend of the object's Services
// (silent when none is provided). Muting sets the volume to 0 and lets the
// clip play on, so unmuting resumes where the sound now is. Deactivating the
// object stops the sound.
class AudioSource : public Behaviour
{
public:
    const AudioClip* Clip = nullptr;
    bool Loop = false;
    // Starts the clip whenever the source becomes enabled and active.
    bool PlayOnEnable = false;

    // Restarts the clip from the beginning when already playing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    bool IsMuted() const { return muted; }
    void SetMute(bool mute);
    float GetVolume() const { return volume; }
    void SetVolume(float value);
    // Seconds; 0 without a clip.
    float ClipLength() const { return Clip ? Clip->Length() : 0.0f; }
    // The backend voice of the last Play (null before); for tools and tests.
    AudioVoice CurrentVoice() const { return voice; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IAudioBackend* Backend() const;
    float EffectiveVolume() const { return muted ? 0.0f : volume; }

    AudioVoice voice;
    float volume = 1.0f;
    bool muted = false;
};

} // namespace Quillaby::Platform::Audio
