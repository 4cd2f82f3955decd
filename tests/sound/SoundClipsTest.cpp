/*
 * Measures the synthesised sound clips as raw samples: length, loudness, clicks, pitch and loop
 * seam. One bank is registered and synthesised for the whole suite, and the tests look clips up in
 * it by name. Three helpers reduce a clip to a single number that can be held against a limit.
 */
#include "sound/SoundClips.h"

#include "sound/ConnectPitch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::Audio::AudioBank;
using Platform::Audio::AudioClip;

// A jump between neighbouring samples above a third of full scale is heard as a click.
constexpr int ClickJump = 32767 / 3;
// Under 1% of full scale, so that a clip starts and ends close to silence without a click.
constexpr int NearZero = 300;

// Returns the biggest step between neighbouring samples. With acrossLoop it also counts the step
// from the last sample back to the first, as heard when a clip repeats; the clip must then not be
// empty. Samples widen to int before the subtraction, so even 32767 - (-32768) = 65535 fits.
int LargestJump(const AudioClip& clip, bool acrossLoop)
{
    const auto& samples = clip.Samples;
    int largest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        largest = std::max(largest, std::abs(samples[index] - samples[index - 1]));
    if (acrossLoop)
        largest = std::max(largest, std::abs(samples.front() - samples.back()));
    return largest;
}

int ZeroCrossings(const AudioClip& clip)
{
    int crossings = 0;
    for (std::size_t index = 1; index < clip.Samples.size(); ++index)
        crossings += (clip.Samples[index - 1] < 0) != (clip.Samples[index] < 0);
    return crossings;
}

// Root mean square as a share of full scale, from 0 for silence to about 1. The clip must have
// samples, as the sum is divided by their number.
double Rms(const AudioClip& clip)
{
    double sum = 0.0;
    for (std::int16_t sample : clip.Samples)
        sum += double(sample) * sample;
    return std::sqrt(sum / double(clip.Samples.size())) / 32767.0;
}

class SoundClipsTest : public ::testing::Test
{
protected:
    // Runs once before the first test, so the costly synthesis is not repeated. The tests share
    // this bank and must leave its clips as they found them.
    static void SetUpTestSuite()
    {
        RegisterSoundClips(bank);
        bank.SynthesiseNow();
    }

    static AudioBank bank;
};

AudioBank SoundClipsTest::bank;

TEST_F(SoundClipsTest, EveryEffectIsShortAudibleAndFreeOfClicks)
{
    for (const SoundEffect& effect : SoundEffects)
    {
        const std::string_view name = effect.Name;
        SCOPED_TRACE(std::string(name));
        const AudioClip* clip = bank.Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name, name);
        EXPECT_GE(clip->Length(), 0.05f);
        EXPECT_LE(clip->Length(), name == "Rain" ? 4.0f : 1.0f);
        EXPECT_LT(std::abs(clip->Samples.front()), NearZero);
        EXPECT_LT(std::abs(clip->Samples.back()), NearZero);
        EXPECT_LT(LargestJump(*clip, false), ClickJump);
        EXPECT_GT(Rms(*clip), 0.02);
    }
}

// Each step of "Connect" is the same tap a semitone higher: as long, as clean,
// its waves closer together, the last an octave (twice the crossings) up.
TEST_F(SoundClipsTest, EachConnectStepIsASemitoneHigher)
{
    const AudioClip* base = bank.Find("Connect");
    ASSERT_NE(base, nullptr);
    // Held as a double so that the ratio below is not cut to a whole number.
    const double baseCrossings = ZeroCrossings(*base);
    int previous = 0;
    for (int step = 0; step <= ConnectPitch::TopStep; ++step)
    {
        const std::string_view name = ConnectPitch::Names[std::size_t(step)];
        SCOPED_TRACE(std::string(name));
        const AudioClip* clip = bank.Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name, name);
        EXPECT_EQ(clip->Samples.size(), base->Samples.size());
        EXPECT_LT(LargestJump(*clip, false), ClickJump);
        EXPECT_GT(Rms(*clip), 0.02);
        const int crossings = ZeroCrossings(*clip);
        EXPECT_GT(crossings, previous);
        // Twelve equal steps make an octave: step 7 should have about 1.498 times the base
        // crossings, and step 12 exactly 2 times.
        EXPECT_NEAR(crossings / baseCrossings, std::exp2(step / 12.0), 0.05);
        previous = crossings;
    }
}

TEST_F(SoundClipsTest, MusicLoopsSeamlesslyForHalfAMinute)
{
    const AudioClip* music = bank.Find(MusicClipName);
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->Length(), 20.0f);
    EXPECT_LE(music->Length(), 40.0f);
    // The limit is 1638, far stricter than for effects, and includes the seam where the track
    // starts over.
    EXPECT_LT(LargestJump(*music, true), 32767 / 20) << "soft pads never jump";
    EXPECT_GT(Rms(*music), 0.03);
}

TEST_F(SoundClipsTest, EveryNameSoundsDifferent)
{
    for (const SoundEffect& first : SoundEffects)
        for (const SoundEffect& second : SoundEffects)
        {
            const std::string_view a = first.Name;
            const std::string_view b = second.Name;
            // Takes each pair of names once and skips comparing a clip with itself.
            if (a < b)
            {
                EXPECT_NE(bank.Find(a)->Samples, bank.Find(b)->Samples) << a << " and " << b;
            }
        }
}

TEST_F(SoundClipsTest, RegisteringTwiceKeepsTheFirstClips)
{
    const std::size_t size = bank.Size();
    const AudioClip* connect = bank.Find("Connect");
    RegisterSoundClips(bank);
    EXPECT_EQ(bank.Size(), size);
    // The same address shows that the clip was not replaced, so pointers held by players stay
    // good.
    EXPECT_EQ(bank.Find("Connect"), connect);
    EXPECT_EQ(size, SoundEffects.size() + std::size_t(ConnectPitch::TopStep) + 1);
}

// A silent run never makes the samples, yet sound players return to their
// pool after the clip's length: the declared length must be the made one.
TEST_F(SoundClipsTest, ADeclaredClipHasItsMadeLengthBeforeItHasSamples)
{
    AudioBank declared;
    // Registered but not synthesised, unlike the shared bank.
    RegisterSoundClips(declared);
    ASSERT_EQ(declared.Size(), bank.Size());
    for (const std::string& name : bank.Names())
    {
        SCOPED_TRACE(name);
        const AudioClip* waiting = declared.Find(name);
        ASSERT_NE(waiting, nullptr);
        EXPECT_FALSE(waiting->HasSamples());
        EXPECT_FLOAT_EQ(waiting->Length(), bank.Find(name)->Length());
        EXPECT_GT(waiting->Length(), 0.0f);
    }
}

} // namespace
} // namespace Quillaby
