/*
 * Plays clips on numbered SDL_mixer channels and hands each sound back as a voice: a channel plus
 * the generation that channel had at the time. Play either starts a clip through Start and
 * ChunkFor or parks it in waiting, from where Advance starts it once its samples exist. Stop,
 * SetVolume and IsPlaying first ask Owns, so a voice whose channel has since been reused has no
 * effect on the new sound.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

namespace Quillaby::Platform::Audio
{
namespace
{

// Lowest byte first whatever the host's own order, as RIFF demands: 44100 in 4 bytes gives 44 AC
// 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size)
{
    for (int byte = 0; byte < size; ++byte)
        bytes.push_back(std::uint8_t(value >> (8 * byte)));
}

// A RIFF image of the clip, so SDL_mixer converts it to the device format.
std::vector<std::uint8_t> WaveImage(const AudioClip& clip)
{
    const std::uint32_t dataSize = std::uint32_t(clip.Samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    auto tag = [&](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    tag("RIFF");
    PutLittleEndian(bytes, 36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, AudioClip::SampleRate, 4);
    PutLittleEndian(bytes, AudioClip::SampleRate * 2, 4);
    PutLittleEndian(bytes, 2, 2);
    PutLittleEndian(bytes, 16, 2);
    tag("data");
    PutLittleEndian(bytes, dataSize, 4);
    for (std::int16_t sample : clip.Samples)
        PutLittleEndian(bytes, std::uint16_t(sample), 2);
    return bytes;
}

int MixerVolume(float volume)
{
    // Clamped, then truncated to SDL_mixer's scale of 0 to 128: 0.5 gives 64, and 1.7 gives 128.
    return int(SDL_clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

} // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(int channelCount, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        error = SDL_GetError();
        return nullptr;
    }
    // Mono like every clip, so a converted chunk is no larger than its clip.
    if (Mix_OpenAudio(AudioClip::SampleRate, AUDIO_S16SYS, 1, 1024) != 0)
    {
        // No object exists yet whose destructor could undo the init, so it is undone here, after
        // the error text is copied.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have settled on something other than what was asked for; only an exact match
    // lets ChunkFor hand over the raw samples.
    const bool asTheyAre = Mix_QuerySpec(&frequency, &format, &channels) != 0 &&
                           frequency == AudioClip::SampleRate && format == AUDIO_S16SYS &&
                           channels == 1;
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(channelCount, asTheyAre));
}

SdlMixerBackend::SdlMixerBackend(int channelCount, bool playsClipsAsTheyAre)
    : playsClipsAsTheyAre(playsClipsAsTheyAre), generations(std::size_t(channelCount)),
      waiting(std::size_t(channelCount))
{
}

SdlMixerBackend::~SdlMixerBackend()
{
    // Channels stop first because until then they read the chunks and, in the no-copy case, the
    // clips' own samples.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioVoice SdlMixerBackend::Play(const AudioClip& clip, bool loop, float volume)
{
    for (int channel = 0; channel < ChannelCount(); ++channel)
    {
        // SDL_mixer doesn't count a parked voice as playing, so waiting is checked too, or a
        // second sound would take its channel.
        if (Mix_Playing(channel) || waiting[std::size_t(channel)].Clip)
            continue;
        if (!clip.HasSamples())
            waiting[std::size_t(channel)] = {&clip, loop, volume};
        else if (!Start(channel, clip, loop, volume))
            return {};
        // Raised only on success; this is what makes voices handed out earlier for the channel
        // stale.
        return {channel, ++generations[std::size_t(channel)]};
    }
    return {};
}

bool SdlMixerBackend::Start(int channel, const AudioClip& clip, bool loop, float volume)
{
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk)
        return false;
    // Set before playing, or the clip would begin at the volume the channel's last sound left
    // behind.
    Mix_Volume(channel, MixerVolume(volume));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
}

void SdlMixerBackend::Advance(float)
{
    for (int channel = 0; channel < ChannelCount(); ++channel)
    {
        Waiting& voice = waiting[std::size_t(channel)];
        if (voice.Clip && voice.Clip->HasSamples())
        {
            // Parking ends even if Start fails, so a clip that can't be converted frees its
            // channel rather than being tried again on each call.
            Start(channel, *voice.Clip, voice.Loop, voice.Volume);
            voice = {};
        }
    }
}

void SdlMixerBackend::Stop(AudioVoice voice)
{
    if (!Owns(voice))
        return;
    waiting[std::size_t(voice.Channel)] = {};
    Mix_HaltChannel(voice.Channel);
}

void SdlMixerBackend::SetVolume(AudioVoice voice, float volume)
{
    if (!Owns(voice))
        return;
    waiting[std::size_t(voice.Channel)].Volume = volume;
    Mix_Volume(voice.Channel, MixerVolume(volume));
}

bool SdlMixerBackend::IsPlaying(AudioVoice voice) const
{
    return Owns(voice) &&
           (waiting[std::size_t(voice.Channel)].Clip || Mix_Playing(voice.Channel) != 0);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip)
{
    auto found = chunks.find(&clip);
    if (found != chunks.end())
        return found->second;
    Mix_Chunk* chunk = nullptr;
    if (playsClipsAsTheyAre)
    {
        // No copy: the mixer only reads the samples (the music alone is 2 MB).
        auto* samples = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip.Samples.data()));
        chunk = Mix_QuickLoad_RAW(samples, Uint32(clip.Samples.size() * sizeof(std::int16_t)));
    }
    else
    {
        std::vector<std::uint8_t> image = WaveImage(clip);
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), int(image.size())), 1);
    }
    if (!chunk)
        SDL_Log("audio clip '%s' could not be converted: %s", clip.Name.c_str(), Mix_GetError());
    // A failure is stored as null too, so it is tried and logged once per clip.
    chunks.emplace(&clip, chunk);
    return chunk;
}

bool SdlMixerBackend::Owns(AudioVoice voice) const
{
    return !voice.IsNull() && voice.Channel < ChannelCount() &&
           generations[std::size_t(voice.Channel)] == voice.Generation;
}

} // namespace Quillaby::Platform::Audio
