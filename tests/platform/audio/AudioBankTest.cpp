/*
 * Tests a bank that finds audio clips by name, whether they were added with samples or declared
 * with a length and a function that makes the samples later. A declared clip can be found at once
 * but stays empty until SynthesiseNow runs, or until background work is done and Poll is called.
 * The tests count calls of the maker and tell clips apart by their number of samples.
 */
#include "platform/audio/AudioBank.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace Quillaby::Platform::Audio
{
namespace
{

TEST(AudioBankTest, FindsClipsByExactNameAndKeepsTheFirstOfAName)
{
    AudioBank bank;
    EXPECT_TRUE(bank.Add({"Wood", std::vector<std::int16_t>(10)}));
    EXPECT_TRUE(bank.Add({"Ice", std::vector<std::int16_t>(20)}));
    EXPECT_FALSE(bank.Add({"Wood", std::vector<std::int16_t>(30)}));

    ASSERT_NE(bank.Find("Wood"), nullptr);
    EXPECT_EQ(bank.Find("Wood")->Samples.size(), 10u);
    EXPECT_EQ(bank.Find("wood"), nullptr);
    EXPECT_EQ(bank.Find(""), nullptr);
    // Names come back sorted, not in the order of adding, which was Wood and then Ice.
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Ice", "Wood"}));
}

AudioClip Tone(const char* name, std::size_t samples)
{
    return {name, std::vector<std::int16_t>(samples, 7)};
}

TEST(AudioBankTest, ADeclaredClipGetsItsSamplesOnlyWhenMadeAndKeepsItsAddress)
{
    AudioBank bank;
    int made = 0;
    ASSERT_TRUE(bank.Declare("Wood", 0.5f, [&made] { return ++made, Tone("Wood", 300); }));
    EXPECT_FALSE(bank.Declare("Wood", 1.0f, [] { return Tone("Wood", 1); }));
    // Added and declared clips share one set of names, so a declared name can't be added either.
    EXPECT_FALSE(bank.Add(Tone("Wood", 5)));
    const AudioClip* wood = bank.Find("Wood");
    ASSERT_NE(wood, nullptr);
    EXPECT_FALSE(wood->HasSamples());
    // With no samples yet, the length is the one given to Declare.
    EXPECT_FLOAT_EQ(wood->Length(), 0.5f);
    bank.Poll();
    EXPECT_EQ(made, 0) << "nothing is made unless asked";

    bank.SynthesiseNow();
    // The pointer taken while the clip was empty must stay valid, so the bank has to fill the clip
    // in place.
    EXPECT_EQ(bank.Find("Wood"), wood);
    EXPECT_EQ(wood->Samples.size(), 300u);
    bank.SynthesiseNow();
    EXPECT_EQ(made, 1) << "made once";
}

TEST(AudioBankTest, BackgroundSynthesisReachesTheClipsInPoll)
{
    AudioBank bank;
    bank.Declare("Ice", 0.1f, [] { return Tone("Ice", 40); });
    bank.Declare("Jelly", 0.1f, [] { return Tone("Jelly", 50); });
    bank.Declare("Stone", 0.1f, [] { return Tone("Stone", 60); });
    bank.SynthesiseInBackground();
    // Asking again while work may still be under way must do no harm.
    bank.SynthesiseInBackground();
    const auto ready = [&bank]
    {
        for (const char* name : {"Ice", "Jelly", "Stone"})
        {
            if (!bank.Find(name)->HasSamples())
                return false;
        }
        return true;
    };
    // Bounded so a lost result fails rather than hangs.
    for (int poll = 0; poll < 2000 && !ready(); ++poll)
    {
        // Finished samples reach the clips here, so waiting without polling would not make them
        // ready.
        bank.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ready());
    EXPECT_EQ(bank.Find("Ice")->Samples.size(), 40u);
    EXPECT_EQ(bank.Find("Jelly")->Samples.size(), 50u);
    EXPECT_EQ(bank.Find("Stone")->Samples.size(), 60u);
}

} // namespace
} // namespace Quillaby::Platform::Audio
