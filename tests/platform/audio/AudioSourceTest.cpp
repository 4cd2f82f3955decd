/*
 * Checks how an AudioSource turns Play, Stop, mute and activation into voices of an audio backend.
 * The fixture provides a NullAudioBackend as the scene's IAudioBackend service, and tests move its
 * time on with Advance before reading its records, volumes and positions. Without that service a
 * source stays silent. The last two tests call OpenAudioBackend itself, once asking for silence
 * and once taking whatever the machine offers.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Audio
{
namespace
{

class AudioSourceTest : public ::testing::Test
{
protected:
    AudioSourceTest() { services.Provide<IAudioBackend>(backend); }

    AudioSource& MakeSource(const AudioClip& clip, bool loop = false)
    {
        auto& source = scene.CreateObject(clip.Name).AddComponent<AudioSource>();
        // The source stores only the address, so the clip must stay alive for as long as it may be
        // played.
        source.Clip = &clip;
        source.Loop = loop;
        return source;
    }

    NullAudioBackend backend;
    Services services;
    Scene scene{services};
    // The samples are all zero; only their number matters, as SampleRate * 3 of them make a clip
    // of 3 s.
    AudioClip rain{"Rain", std::vector<std::int16_t>(AudioClip::SampleRate * 3)};
    AudioClip music{"Music", std::vector<std::int16_t>(AudioClip::SampleRate * 20)};
};

TEST_F(AudioSourceTest, PlayStopAndClipLength)
{
    AudioSource& source = MakeSource(rain);
    EXPECT_FLOAT_EQ(source.ClipLength(), 3.0f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    backend.Advance(1.0f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // The record stays after Stop: it tells what was started, not what is still playing.
    ASSERT_EQ(backend.Records().size(), 1u);
    EXPECT_EQ(backend.Records()[0].Clip, "Rain");
}

TEST_F(AudioSourceTest, MutedMusicPlaysOnAtVolumeZeroAndKeepsItsPlace)
{
    AudioSource& source = MakeSource(music, true);
    source.Play();
    backend.Advance(4.0f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(backend.Volume(source.CurrentVoice()), 0.0f);
    // In all 4 + 21 = 25 s pass, so the 20 s loop wraps once and should stand at 5 s. A voice
    // paused by muting would still be at 4 s.
    backend.Advance(21.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);

    EXPECT_FLOAT_EQ(backend.Volume(source.CurrentVoice()), 1.0f);
    EXPECT_NEAR(backend.Position(source.CurrentVoice()), 5.0, 1e-3);
    EXPECT_EQ(backend.Records().size(), 1u) << "unmuting must not restart the track";
}

TEST_F(AudioSourceTest, StartsMutedWhenMutedBeforePlay)
{
    AudioSource& source = MakeSource(music, true);
    // No voice exists yet, so the source has to remember the mute and apply it when Play creates
    // one.
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(backend.Volume(source.CurrentVoice()), 0.0f);
}

TEST_F(AudioSourceTest, SeveralSourcesPlayAtOnceOnPooledChannels)
{
    std::vector<AudioSource*> sources;
    for (int index = 0; index < 5; ++index)
        sources.push_back(&MakeSource(rain));
    for (AudioSource* source : sources)
        source->Play();
    EXPECT_EQ(backend.PlayingCount(), 5);
    // Just past the 3 s of the clip, so all five voices have run out and their channels are free
    // again.
    backend.Advance(3.1f);
    EXPECT_EQ(backend.PlayingCount(), 0);
    sources[0]->Play();
    // The sixth play gets the channel of the first one back instead of a new one.
    EXPECT_EQ(backend.Records().back().Channel, backend.Records().front().Channel);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsAndPlayOnEnableStarts)
{
    AudioSource& source = MakeSource(music, true);
    source.Play();
    source.GetGameObject().SetActive(false);
    // The backend is asked, not the source, to show that the voice itself has ended.
    EXPECT_EQ(backend.PlayingCount(), 0);
    // Set while the object is inactive, so the activation on the next line is what starts the
    // music, with no call to Play.
    source.PlayOnEnable = true;
    source.GetGameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioSourceWithoutBackendTest, StaysSilent)
{
    Services services;
    Scene scene{services};
    AudioClip clip{"Ice", std::vector<std::int16_t>(100)};
    auto& source = scene.CreateObject("source").AddComponent<AudioSource>();
    source.Clip = &clip;
    // With no backend to be found, Play must return quietly and leave the source not playing.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(OpenAudioBackendTest, SilentRequestGivesTheNullBackend)
{
    auto backend = OpenAudioBackend(true, 8);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(backend->ChannelCount(), 8);
}

TEST(OpenAudioBackendTest, NeverFailsWhateverTheDevice)
{
    auto backend = OpenAudioBackend(false, 8);
    // The test can't know which backend it got, so it checks only what should hold for either: a
    // usable voice that ends when stopped.
    ASSERT_NE(backend, nullptr);
    AudioClip clip{"Pop", std::vector<std::int16_t>(4410)};
    AudioVoice voice = backend->Play(clip, false, 1.0f);
    EXPECT_FALSE(voice.IsNull());
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
}

} // namespace
} // namespace Quillaby::Platform::Audio
