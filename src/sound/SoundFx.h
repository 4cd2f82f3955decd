#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Audio
{
class AudioSource;
}

namespace Quillaby
{

// A pooled effect player: plays one clip on the AudioSource of its object and
// returns itself to its pool shortly after the clip ends.
class SoundFx : public Platform::Behaviour
{
public:
    // Returns to the pool 0.1 s after the clip's length (a timed step of the
    // platform Scheduler); a null clip does nothing.
    void Play(const Platform::Audio::AudioClip* clip);
    // Back to the pool now; harmless when already there.
    void KillSoundFx();

    const Platform::Audio::AudioClip* Clip() const;

protected:
    void Awake() override;

private:
    Platform::Audio::AudioSource* audioSource = nullptr;
};

} // namespace Quillaby
