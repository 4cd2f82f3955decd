/*
 * Plays a clip on the object's audio source and books the object's return to its pool. Awake must
 * have found the source before Play can do anything.
 */
#include "sound/SoundFx.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "pools/PooledObject.h"

namespace Quillaby
{

using Platform::Audio::AudioClip;

namespace
{

constexpr float ReturnAfterClipSeconds = 0.1f;

} // namespace

void SoundFx::Awake()
{
    audioSource = GetComponent<Platform::Audio::AudioSource>();
}

void SoundFx::Play(const AudioClip* clip)
{
    if (!clip || !audioSource)
        return;
    audioSource->Clip = clip;
    audioSource->Play();
    // Counted from the start of playback: a 0.5 s clip returns after 0.6 s.
    GetServices().Get<Platform::Scheduler>().Invoke(
        GetGameObject(), clip->Length() + ReturnAfterClipSeconds, [this] { KillSoundFx(); });
}

void SoundFx::KillSoundFx()
{
    if (auto* pooled = GetComponent<PooledObject>())
        pooled->ReturnToPool();
}

// The last clip given to Play, which may have finished sounding.
const AudioClip* SoundFx::Clip() const
{
    return audioSource ? audioSource->Clip : nullptr;
}

} // namespace Quillaby
