#pragma once

#include "platform/audio/IAudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Quillaby::Platform::Audio
{

// Plays through SDL_mixer on a mono device opened at 44.1 kHz. When the
// device took the clips' own format, the mixer plays a clip's samples where
// they are; otherwise they are converted to the device's format once per
// clip, on its first play. Either way a clip must outlive the backend and
// keep its samples once played, as the sound bank's do. A clip whose samples
// are still being made holds its channel and starts in the first Advance
// after they arrive (the music at start-up).
class SdlMixerBackend : public IAudioBackend
{
public:
    // Null, with the reason in error, when no audio device can be opened.
    static std::unique_ptr<SdlMixerBackend> Open(int channelCount, std::string& error);
    ~SdlMixerBackend() override;

    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    AudioVoice Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;
    int ChannelCount() const override { return int(generations.size()); }
    void Advance(float seconds) override;

private:
    struct Waiting
    {
        const AudioClip* Clip = nullptr;
        bool Loop = false;
        float Volume = 1.0f;
    };

    SdlMixerBackend(int channelCount, bool playsClipsAsTheyAre);

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool Owns(AudioVoice voice) const;
    bool Start(int channel, const AudioClip& clip, bool loop, float volume);

    // The device speaks mono 16-bit PCM at the clips' rate.
    bool playsClipsAsTheyAre = false;
    std::vector<std::uint32_t> generations;
    std::vector<Waiting> waiting;
    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks;
};

} // namespace Quillaby::Platform::Audio
