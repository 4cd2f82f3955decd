/*
 * Imitates playback with a clock in place of a device. Play claims the first free channel, stamps
 * it with the current time and returns its index and generation, by which later calls find it
 * again. A sound that doesn't loop ends when the clock passes its length; nothing is written to
 * the channel then, so whether it plays is worked out on each query.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cmath>
#include <utility>

namespace Quillaby::Platform::Audio
{

NullAudioBackend::NullAudioBackend(int channelCount) : channels(std::size_t(channelCount))
{
    records.reserve(256);
}

AudioVoice NullAudioBackend::Play(const AudioClip& clip, bool loop, float volume)
{
    for (std::size_t index = 0; index < channels.size(); ++index)
    {
        Channel& channel = channels[index];
        if (ChannelPlaying(channel))
            continue;
        // The raised generation makes voices from earlier playbacks on this channel stale.
        channel = {&clip, now, volume, loop, true, channel.Generation + 1};
        records.push_back({clip.Name, now, int(index), loop});
        return {int(index), channel.Generation};
    }
    return {};
}

void NullAudioBackend::Stop(AudioVoice voice)
{
    if (Channel* channel = Find(voice))
        channel->Active = false;
}

void NullAudioBackend::SetVolume(AudioVoice voice, float volume)
{
    if (Channel* channel = Find(voice))
        channel->Volume = volume;
}

bool NullAudioBackend::IsPlaying(AudioVoice voice) const
{
    const Channel* channel = Find(voice);
    return channel && ChannelPlaying(*channel);
}

int NullAudioBackend::PlayingCount() const
{
    int count = 0;
    for (const Channel& channel : channels)
        count += ChannelPlaying(channel) ? 1 : 0;
    return count;
}

double NullAudioBackend::Position(AudioVoice voice) const
{
    const Channel* channel = Find(voice);
    if (!channel || !ChannelPlaying(*channel))
        return 0.0;
    double elapsed = now - channel->StartTime;
    double length = channel->Clip->Length();
    // A looping 2 s clip started at 1.0 stands at 1.5 when the clock reads 6.5. The length test
    // keeps fmod from dividing by 0.
    return channel->Loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed;
}

float NullAudioBackend::Volume(AudioVoice voice) const
{
    const Channel* channel = Find(voice);
    return channel ? channel->Volume : 0.0f;
}

bool NullAudioBackend::ChannelPlaying(const Channel& channel) const
{
    // Active comes first because an unused channel has no Clip to read.
    return channel.Active && (channel.Loop || now - channel.StartTime < channel.Clip->Length());
}

const NullAudioBackend::Channel* NullAudioBackend::Find(AudioVoice voice) const
{
    if (voice.IsNull() || voice.Channel >= int(channels.size()))
        return nullptr;
    const Channel& channel = channels[std::size_t(voice.Channel)];
    // A finished or stopped voice still matches until its channel is reused, so IsPlaying and
    // Position also ask ChannelPlaying.
    return channel.Generation == voice.Generation ? &channel : nullptr;
}

NullAudioBackend::Channel* NullAudioBackend::Find(AudioVoice voice)
{
    // as_const selects the const overload; without it this would call itself forever.
    return const_cast<Channel*>(std::as_const(*this).Find(voice));
}

} // namespace Quillaby::Platform::Audio
