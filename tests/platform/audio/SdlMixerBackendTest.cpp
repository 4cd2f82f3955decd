/*
 * Opens an SDL mixer with two channels and checks that a clip can be played before its samples
 * exist. Such a voice holds its channel while it waits, and Advance starts it once samples are
 * there. The test fills the samples by hand between calls, and is skipped if no audio device
 * opens.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>
#include <string>

namespace Quillaby::Platform::Audio
{
namespace
{

// Runs on SDL's dummy audio device (the test environment sets it).
TEST(SdlMixerBackend, AClipStillBeingMadeHoldsItsChannelAndStartsOnceItHasSamples)
{
    // The clips outlive the mixer, which may play from their samples.
    AudioClip music{"Music", {}, 2.0f};
    AudioClip click{"Click", std::vector<std::int16_t>(44100, 1000)};
    AudioClip late{"Late", {}, 1.0f};
    std::string error;
    auto mixer = SdlMixerBackend::Open(2, error);
    if (!mixer)
        GTEST_SKIP() << "no audio device: " << error;
    const AudioVoice waiting = mixer->Play(music, true, 0.5f);
    ASSERT_FALSE(waiting.IsNull());
    EXPECT_TRUE(mixer->IsPlaying(waiting)) << "waiting counts as playing";
    mixer->Advance(0.1f);
    EXPECT_TRUE(mixer->IsPlaying(waiting));

    const AudioVoice other = mixer->Play(click, false, 1.0f);
    ASSERT_FALSE(other.IsNull());
    EXPECT_NE(other.Channel, waiting.Channel) << "the waiting clip keeps its channel";
    EXPECT_TRUE(mixer->Play(click, false, 1.0f).IsNull()) << "both channels are taken";

    // The samples go into the same clip object that was given to Play, so the mixer must look at
    // it again in Advance.
    music.Samples.assign(88200, 500);
    mixer->Advance(0.1f);
    EXPECT_TRUE(mixer->IsPlaying(waiting)) << "started on its channel, looping";
    mixer->Stop(waiting);
    EXPECT_FALSE(mixer->IsPlaying(waiting));

    // Needs the channel that stopping the music has just freed, since click may still hold the
    // other.
    const AudioVoice stopped = mixer->Play(late, false, 1.0f);
    ASSERT_FALSE(stopped.IsNull());
    mixer->Stop(stopped);
    late.Samples.assign(100, 1);
    mixer->Advance(0.1f);
    EXPECT_FALSE(mixer->IsPlaying(stopped)) << "a voice stopped while waiting never starts";
}

} // namespace
} // namespace Quillaby::Platform::Audio
