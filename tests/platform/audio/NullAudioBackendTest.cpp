/*
 * Tests the audio backend that plays nothing aloud but follows its voices on a clock moved by
 * Advance. Play gives out a voice on a free channel, and it ends when its clip has run through or
 * it is stopped, while a looping one runs on until stopped. Since the tests set the time, ends and
 * positions can be worked out exactly.
 */
#include "platform/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Audio
{
namespace
{

AudioClip Clip(const char* name, float seconds)
{
    return {name, std::vector<std::int16_t>(std::size_t(seconds * AudioClip::SampleRate))};
}

TEST(NullAudioBackendTest, PlaysSeveralClipsAtOnceAndRecordsThem)
{
    NullAudioBackend backend(4);
    AudioClip connect = Clip("Connect", 0.5f);
    AudioVoice first = backend.Play(connect, false, 1.0f);
    backend.Advance(0.1f);
    AudioVoice second = backend.Play(connect, false, 1.0f);

    EXPECT_NE(first.Channel, second.Channel);
    EXPECT_EQ(backend.PlayingCount(), 2);
    ASSERT_EQ(backend.Records().size(), 2u);
    EXPECT_EQ(backend.Records()[1].Clip, "Connect");
    EXPECT_NEAR(backend.Records()[1].Time, 0.1, 1e-6);

    // The clock is now at 0.55 s. The first voice ended at 0.5 s; the second began at 0.1 s and
    // lasts until 0.6 s, so the next step ends it.
    backend.Advance(0.45f);
    EXPECT_FALSE(backend.IsPlaying(first));
    EXPECT_TRUE(backend.IsPlaying(second));
    backend.Advance(0.1f);
    EXPECT_EQ(backend.PlayingCount(), 0);
}

TEST(NullAudioBackendTest, ChannelsAreReusedAndStaleVoicesAreHarmless)
{
    NullAudioBackend backend(2);
    AudioClip clip = Clip("Wood", 1.0f);
    AudioVoice a = backend.Play(clip, false, 1.0f);
    AudioVoice b = backend.Play(clip, false, 1.0f);
    EXPECT_TRUE(backend.Play(clip, false, 1.0f).IsNull()) << "every channel is busy";

    backend.Stop(a);
    AudioVoice c = backend.Play(clip, false, 0.5f);
    EXPECT_EQ(c.Channel, a.Channel);
    // Voice c now has a's old channel, so a voice must be known by more than its channel number.
    // Otherwise these two calls would stop and silence c.
    backend.Stop(a);
    backend.SetVolume(a, 0.0f);
    EXPECT_TRUE(backend.IsPlaying(c));
    EXPECT_FLOAT_EQ(backend.Volume(c), 0.5f);
    EXPECT_TRUE(backend.IsPlaying(b));
}

TEST(NullAudioBackendTest, LoopingVoiceWrapsUntilStopped)
{
    NullAudioBackend backend;
    AudioClip music = Clip("Music", 2.0f);
    AudioVoice voice = backend.Play(music, true, 1.0f);
    backend.Advance(5.5f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    // 5.5 s are two full rounds of 2 s and 1.5 s of the third.
    EXPECT_NEAR(backend.Position(voice), 1.5, 1e-4);
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

} // namespace
} // namespace Quillaby::Platform::Audio
