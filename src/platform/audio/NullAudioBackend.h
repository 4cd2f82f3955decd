#pragma once

#include "platform/audio/IAudioBackend.h"

#include <string>
#include <vector>

namespace Quillaby::Platform::Audio
{

// A backend without a device: it keeps a clock advanced by Advance, plays
// nothing audible, and records every started clip for tests and tools.
class NullAudioBackend : public IAudioBackend
{
public:
    struct PlayRecord
    {
        std::string Clip;
        double Time = 0.0;
        int Channel = -1;
        bool Loop = false;
    };

    explicit NullAudioBackend(int channelCount = 32);

    AudioVoice Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;
    int ChannelCount() const override { return int(channels.size()); }
    void Advance(float seconds) override { now += seconds; }

    double Now() const { return now; }
    const std::vector<PlayRecord>& Records() const { return records; }
    void ClearRecords() { records.clear(); }
    int PlayingCount() const;
    // Seconds into the clip; a looping voice wraps at the clip's end.
    double Position(AudioVoice voice) const;
    float Volume(AudioVoice voice) const;

private:
    struct Channel
    {
        const AudioClip* Clip = nullptr;
        double StartTime = 0.0;
        float Volume = 1.0f;
        bool Loop = false;
        bool Active = false;
        std::uint32_t Generation = 0;
    };

    bool ChannelPlaying(const Channel& channel) const;
    const Channel* Find(AudioVoice voice) const;
    Channel* Find(AudioVoice voice);

    std::vector<Channel> channels;
    std::vector<PlayRecord> records;
    double now = 0.0;
};

} // namespace Quillaby::Platform::Audio
