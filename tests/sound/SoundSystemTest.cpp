/*
 * Drives the sound system in a headless scene: the stored switches, the pool of sound players, the
 * static SoundPlayer calls and the background music. An effect request takes a player from the
 * pool, starts its clip and gives the player back once the clip has ended. The tests observe this
 * from three sides: the prefs store, the number of active players and the records of the silent
 * audio backend. Time moves only when a test steps the engine or advances the audio.
 */
#include "platform/audio/AudioSource.h"
#include "sound/BackgroundMusic.h"
#include "sound/PlaySound.h"
#include "sound/SoundTestScene.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::GameObject;
using Strings = std::vector<std::string>;

TEST(SoundSystemTest, AbsentSwitchesAreStoredAsOnAndStoredOnesAreKept)
{
    {
        // The inner block ends this scene before the next is built, because SoundPlayer is static
        // and points at one scene at a time.
        SoundTestScene test({"Connect"});
        EXPECT_EQ(test.Prefs.GetInt("sound_enabled"), 1);
        EXPECT_EQ(test.Prefs.GetInt("music_enabled"), 1);
    }
    SoundTestScene test({"Connect"}, {{"sound_enabled", 0}, {"music_enabled", 0}});
    EXPECT_EQ(test.Prefs.GetInt("sound_enabled"), 0);
    EXPECT_EQ(test.Prefs.GetInt("music_enabled"), 0);
}

TEST(SoundSystemTest, ThePoolMakesItsPlayersOnTheFirstFrame)
{
    SoundTestScene test({"Connect"});
    const GameObject& pool = test.Sounds->SoundFxPool()->GetGameObject();
    // The pool is set up with an initial size of 1, but that player is made in the first frame,
    // not on creation. This is why most tests step one frame before playing.
    EXPECT_EQ(pool.ChildCount(), 0);
    test.Engine.StepFrames(1);
    EXPECT_EQ(pool.ChildCount(), 1);
    EXPECT_EQ(test.Sounds->SoundFxPool()->IdleCount(), 1);
}

TEST(SoundSystemTest, OnlyASwitchOfExactlyOnePlays)
{
    // 2 and -1 would pass a plain non-zero test, so they show that the switch is compared with 1.
    for (int stored : {0, 2, -1})
    {
        SoundTestScene test({"Connect"}, {{"sound_enabled", stored}});
        test.Engine.StepFrames(1);
        SoundPlayer::PlaySoundFx("Connect");
        EXPECT_TRUE(test.PlayedNames().empty()) << stored;
        // The player is still idle and no second one was made: the switch is checked before the
        // pool is touched, or the player was handed back.
        EXPECT_EQ(test.Sounds->SoundFxPool()->IdleCount(), 1) << stored;
        EXPECT_EQ(test.Sounds->SoundFxPool()->GetGameObject().ChildCount(), 1) << stored;
    }
}

TEST(SoundSystemTest, TwoEffectsInOneFramePlayOnTwoPlayersThatReturnAfterTheClip)
{
    SoundTestScene test({"Connect"});
    test.Engine.StepFrames(1);
    SoundPlayer::PlaySoundFx("Connect");
    SoundPlayer::PlaySoundFx("Connect");

    ASSERT_EQ(test.PlayedNames(), (Strings{"Connect", "Connect"}));
    // Different channels mean the second effect did not cut off the first.
    EXPECT_NE(test.Audio.Records()[0].Channel, test.Audio.Records()[1].Channel);
    EXPECT_EQ(test.BusyPlayers(), 2);

    // The clip lasts 0.25 s. The players are still busy after 0.30 s and back after 0.40 s, so
    // they are held a little longer than the sound itself.
    test.Engine.StepSeconds(SoundTestScene::ClipSeconds + 0.05f);
    EXPECT_EQ(test.BusyPlayers(), 2);
    test.Engine.StepSeconds(0.1f);
    EXPECT_EQ(test.BusyPlayers(), 0);
    // The pool started with one player and made a second for the overlap; both are now kept for
    // reuse.
    EXPECT_EQ(test.Sounds->SoundFxPool()->IdleCount(), 2);
}

TEST(SoundSystemTest, UnknownNamesAndNullClipsPlayNothing)
{
    SoundTestScene test({"Connect"});
    test.Engine.StepFrames(1);
    // Names are matched by case: the collection holds "Connect".
    SoundPlayer::PlaySoundFx("connect");
    test.Sounds->PlaySoundFx(nullptr);
    EXPECT_TRUE(test.PlayedNames().empty());
    EXPECT_EQ(test.BusyPlayers(), 0);
}

TEST(SoundSystemTest, StopReturnsEveryPlayerOfThatClipAndNoOther)
{
    SoundTestScene test({"Rain", "Connect"});
    test.Engine.StepFrames(1);
    SoundPlayer::PlaySoundFx("Connect");
    // "Rain" is known but not playing, so the "Connect" player must be left alone.
    SoundPlayer::StopSoundFx("Rain");
    EXPECT_EQ(test.BusyPlayers(), 1);

    SoundPlayer::PlaySoundFx("Rain");
    SoundPlayer::PlaySoundFx("Rain");
    EXPECT_EQ(test.BusyPlayers(), 3);
    SoundPlayer::StopSoundFx("Rain");
    EXPECT_EQ(test.BusyPlayers(), 1);
    // Counts voices in the backend, so returning a player must also have silenced it.
    EXPECT_EQ(test.Audio.PlayingCount(), 1);
}

TEST(SoundSystemTest, StopOfANameNoCollectionHoldsReturnsNoPlayer)
{
    SoundTestScene test({"Rain"});
    test.Engine.StepFrames(1);
    // Taken and not yet given a clip, as PlaySoundFx holds it for an instant.
    test.Sounds->SoundFxPool()->GetObject();
    // Neither the unknown name nor the taken player has a clip. Treating two absent clips as a
    // match would take the player away from whoever is about to use it.
    SoundPlayer::StopSoundFx("Thunder");
    EXPECT_EQ(test.BusyPlayers(), 1);
}

TEST(SoundSystemTest, TheSoundSwitchAffectsOnlyLaterEffects)
{
    SoundTestScene test({"Connect"});
    test.Engine.StepFrames(1);
    SoundPlayer::PlaySoundFx("Connect");
    SoundPlayer::SetSoundEnabled(false);
    SoundPlayer::PlaySoundFx("Connect");

    EXPECT_EQ(test.Prefs.GetInt("sound_enabled"), 0);
    EXPECT_EQ(test.PlayedNames(), (Strings{"Connect"}));
    // The effect begun before the switch went off plays on; only the second request was dropped.
    EXPECT_EQ(test.Audio.PlayingCount(), 1);
    SoundPlayer::SetSoundEnabled(true);
    EXPECT_EQ(test.Prefs.GetInt("sound_enabled"), 1);
}

TEST(SoundSystemTest, PlaySoundForwardsToTheFacade)
{
    SoundTestScene test({"Rain"});
    test.Engine.StepFrames(1);
    // PlaySound is a component with no link to the sound system set here; it reaches it through
    // SoundPlayer.
    auto& wired = test.Scene().CreateObject("Button").AddComponent<PlaySound>();
    wired.Play("Rain");
    EXPECT_EQ(test.BusyPlayers(), 1);
    wired.Stop("Rain");
    EXPECT_EQ(test.BusyPlayers(), 0);
}

class BackgroundMusicTest : public ::testing::Test
{
protected:
    // Builds a looping music object over the scene's first clip and returns its source. The source
    // holds a pointer into test.clips, so the clip must outlive it.
    Platform::Audio::AudioSource& CreateMusic(SoundTestScene& test)
    {
        const Platform::Audio::AudioClip* track = &test.clips.front();
        Platform::Prefab music{"Music", [track](GameObject& root)
                               {
                                   auto& source = root.AddComponent<Platform::Audio::AudioSource>();
                                   source.Clip = track;
                                   source.Loop = true;
                                   source.PlayOnEnable = true;
                                   root.AddComponent<BackgroundMusic>();
                               }};
        return *test.Scene().Instantiate(music).GetComponent<Platform::Audio::AudioSource>();
    }
};

TEST_F(BackgroundMusicTest, MutingKeepsThePlaceInTheTrack)
{
    SoundTestScene test({"Music"});
    auto& source = CreateMusic(test);
    // Moves the audio clock alone, without running engine frames.
    test.Audio.Advance(0.1f);

    SoundPlayer::SetMusicEnabled(false);
    EXPECT_TRUE(source.IsMuted());
    EXPECT_EQ(test.Prefs.GetInt("music_enabled"), 0);
    test.Audio.Advance(0.1f);
    SoundPlayer::SetMusicEnabled(true);

    EXPECT_FALSE(source.IsMuted());
    EXPECT_EQ(test.Audio.Records().size(), 1u);
    // 0.1 s before muting plus 0.1 s while muted is 0.2 s: the track runs on silently. The single
    // record above shows that it was not started again.
    EXPECT_NEAR(test.Audio.Position(source.CurrentVoice()), 0.2, 1e-6);
}

TEST_F(BackgroundMusicTest, StartsMutedWhenTheSwitchWasStoredOff)
{
    // The switch must be in the store before the music is created, since it is read then.
    SoundTestScene test({"Music"}, {{"music_enabled", 0}});
    EXPECT_TRUE(CreateMusic(test).IsMuted());
}

TEST_F(BackgroundMusicTest, OutlivesASceneChangeWithoutRestarting)
{
    SoundTestScene test({"Music"});
    // The target scene is empty, so any music found there later was carried over.
    test.Engine.GetScenes().Register("Other", [](Platform::Scene&) {});
    auto& source = CreateMusic(test);

    ASSERT_TRUE(test.Engine.GetScenes().LoadScene("Other"));
    test.Engine.StepFrames(2);

    // Scene() now gives the newly loaded scene, and finding the same component in it shows that
    // the object was moved, not copied.
    EXPECT_EQ(test.Scene().FindObjectOfType<BackgroundMusic>(),
              source.GetComponent<BackgroundMusic>());
    EXPECT_TRUE(source.IsPlaying());
    // One record means the clip was started once, before the change.
    EXPECT_EQ(test.Audio.Records().size(), 1u);
}

} // namespace
} // namespace Quillaby
