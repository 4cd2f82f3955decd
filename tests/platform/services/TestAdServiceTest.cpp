/*
 * Runs the test ad service through hand-made frames and collects the results it reports. A test
 * starts the service, shows a video and steps time on; answers arrive from Update on a later
 * frame, not from inside Show or a button press.
 */
#include "platform/services/TestAdService.h"

#include "platform/services/ServicesFixture.h"

namespace Quillaby::Platform::Commerce
{
namespace
{

class TestAdServiceTest : public ServicesFixture
{
protected:
    void StartAds()
    {
        ads.Initialize("quillaby-test-game", true);
        // Initialising takes effect in the service's next Update, so one frame of no length makes
        // the placement ready.
        Frame(0);
    }

    // Shows the video and plays `seconds` of it in frames of 0.1 s.
    void Watch(float seconds)
    {
        ads.Show("rewardedVideo", [this](AdShowResult result) { results.push_back(result); });
        for (float played = 0; played < seconds; played += 0.1f)
        {
            Frame(0.1f);
            EndFrame();
        }
    }

    // A frame of `step` seconds with the service's turn at its start.
    void Frame(float step)
    {
        // Time moves on first, so that Update works with the step of this frame.
        NextFrame(step);
        ads.Update();
    }

    TestAdService ads{scenes, time};
    std::vector<AdShowResult> results;
};

TEST_F(TestAdServiceTest, APlacementIsReadyOnlyAfterInitialisingAndWhileNoVideoShows)
{
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.Initialize("quillaby-test-game", true);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    Frame(0);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    EXPECT_FALSE(ads.IsReady(""));
    ads.Show("rewardedVideo", nullptr);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
}

TEST_F(TestAdServiceTest, AVideoWatchedToTheEndFinishesOnceAfterItsCountdown)
{
    StartAds();
    Watch(TestAdService::VideoSeconds - 0.5f);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_NE(Find("AdSkip"), nullptr);
    EXPECT_TRUE(results.empty());

    // Twenty frames add 2 s where about 0.5 s was left. The surplus shows that the result is
    // reported once and not again afterwards.
    for (int frame = 0; frame < 20; ++frame)
    {
        Frame(0.1f);
        EndFrame();
    }
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(Find("AdSkip"), nullptr);
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Finished});
}

TEST_F(TestAdServiceTest, SkipEndsTheVideoAsSkippedOnTheNextFrame)
{
    StartAds();
    Watch(1);
    Press("AdSkip");
    EXPECT_TRUE(results.empty());
    Frame(0.1f);
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Skipped});
    // Another 6 s of frames must not add a second result to the skipped one.
    for (int frame = 0; frame < 60; ++frame)
        Frame(0.1f);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(TestAdServiceTest, ShowingWhatIsNotReadyFailsOnTheNextFrame)
{
    // Initialize was not called, so the placement is not ready.
    ads.Show("rewardedVideo", [this](AdShowResult result) { results.push_back(result); });
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(ads.IsShowing());
    Frame(0);
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
}

} // namespace
} // namespace Quillaby::Platform::Commerce
