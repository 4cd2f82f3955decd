#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"

namespace Quillaby::Platform::Audio
{

// Plays clips on a fixed pool of channels, several at once. A looping voice
// plays until stopped; a voice at volume 0 keeps playing (that is how music is
// muted without losing its place). Every call with a stale or null voice is a
// no-op. Clips must stay alive while the backend exists.
class IAudioBackend
{
public:
    virtual ~IAudioBackend() = default;

    // A null voice when every channel is busy.
    virtual AudioVoice Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    virtual int ChannelCount() const = 0;
    // Game time passing; backends driven by a real device ignore it.
    virtual void Advance(float seconds) { static_cast<void>(seconds); }
};

} // namespace Quillaby::Platform::Audio
