/*
 * Plays a small level to its win and then watches the popup that follows, one frame at a time: the
 * score's count, the arrival of the stars with their sounds, and the variant for calmer motion.
 * Win() does the setup for the tests and hands over the popup as soon as it is on top, so that
 * they see the animation near its start. The sounds are cleared before the winning drag, so the
 * star sounds found later belong to this celebration.
 */
#include "game/WinCelebration.h"

#include "app/GameApp.h"
#include "game/GameScreen.h"
#include "game/WinPopup.h"
#include "platform/anim/MotionSettings.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

class WinCelebrationTest : public testing::Test
{
protected:
    // The top row's five red tiles win; the stars at 10, 20 and 100 000
    // give two of them.
    WinPopup& Win()
    {
        game.App().GetRenderer().SetDisplayed(true);
        LevelSketch level{TopRowBoard(), 5,
                          R"({"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 5})"};
        level.Star1 = 10;
        level.Star2 = 20;
        level.Star3 = 100000;
        game.StartLevel(PlayLevel(level));
        EXPECT_TRUE(game.Settle());
        game.ClearSounds();
        game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
        // Stops at the first frame that has the popup on top: a coarser wait would already run
        // into the animation the tests measure. The 600 frames bound the wait if no popup comes.
        for (int frame = 0; frame < 600 && !TopWin(); ++frame)
            game.StepFrames(1);
        EXPECT_NE(TopWin(), nullptr);
        return *TopWin();
    }

    // Null when no popup is on top, and also when the top one is of another type.
    WinPopup* TopWin() { return dynamic_cast<WinPopup*>(game.Screen().TopPopup()); }
    std::vector<double> StarSoundTimes()
    {
        std::vector<double> times;
        for (const auto& sound : game.Sounds())
            if (sound.Clip == WinCelebration::StarSound)
                times.push_back(sound.Time);
        return times;
    }

    GameFixture game;
};

// The score climbs frame by frame from 0 and stops on its value, exactly.
TEST_F(WinCelebrationTest, TheScoreCountsUpAndEndsOnItsValue)
{
    WinPopup& popup = Win();
    const auto& celebration = *popup.GetComponent<WinCelebration>();
    const int score = popup.FinalScore();
    ASSERT_GT(score, 20) << "a score with room to count";
    std::vector<int> shown;
    // Samples half a second beyond the count's length, so the last values are taken after it has
    // ended.
    for (float t = 0; t < WinCelebration::CountUpSeconds + 0.5f; t += Platform::Time::FixedStep)
    {
        game.StepFrames(1);
        shown.push_back(celebration.ShownScore());
    }
    EXPECT_LT(shown.front(), score / 2) << "it starts low";
    for (std::size_t i = 1; i < shown.size(); ++i)
        ASSERT_GE(shown[i], shown[i - 1]) << "it never counts down";
    // Counts values strictly between 0 and the score; a jump straight to the end would give 0
    // here.
    const auto between = std::count_if(shown.begin(), shown.end(),
                                       [score](int value) { return value > 0 && value < score; });
    EXPECT_GT(between, 10) << "it counts through the values in between";
    EXPECT_EQ(shown.back(), score);
    EXPECT_EQ(popup.scoreText->Text(), std::to_string(score));
}

// Each earned star comes in on its own, with its sound; the star not earned
// stays unlit and silent.
TEST_F(WinCelebrationTest, TheEarnedStarsFlyInOneByOneEachWithItsSound)
{
    WinPopup& popup = Win();
    ASSERT_EQ(popup.EarnedStars(), 2);
    const auto scaleOf = [&popup](int star)
    { return popup.stars[std::size_t(star)]->GetTransform().LocalScale.X; };
    game.StepFrames(1);
    EXPECT_LT(scaleOf(0), 0.5f) << "not yet in";
    EXPECT_LT(scaleOf(1), 0.5f);
    EXPECT_FLOAT_EQ(scaleOf(2), 1.0f) << "the unlit socket shows at once";
    // A third star would start two intervals after the first, so this wait is long enough to catch
    // a sound for the star that was not earned.
    game.StepSeconds(WinCelebration::FirstStarSeconds + 2 * WinCelebration::StarIntervalSeconds +
                     WinCelebration::StarFlySeconds);
    const std::vector<double> times = StarSoundTimes();
    ASSERT_EQ(times.size(), 2u);
    // The gap is measured between stepped frames, hence a tolerance and not an exact match.
    EXPECT_NEAR(times[1] - times[0], WinCelebration::StarIntervalSeconds, 0.05);
    EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(1), 1.0f);
}

TEST_F(WinCelebrationTest, CalmerMotionFadesTheStarsInWithoutScalingThem)
{
    // Set before the win, so the celebration starts with the setting in place.
    game.Scene().GetServices().Get<Platform::Anim::MotionSettings>().Reduced = true;
    WinPopup& popup = Win();
    game.StepFrames(1);
    EXPECT_LT(popup.stars[0]->Opacity, 0.5f);
    // The scale is checked in each frame, because a star that grew and came back to 1 would pass a
    // check made at the end.
    for (int frame = 0; frame < 90; ++frame)
    {
        game.StepFrames(1);
        ASSERT_FLOAT_EQ(popup.stars[0]->GetTransform().LocalScale.X, 1.0f);
    }
    EXPECT_FLOAT_EQ(popup.stars[0]->Opacity, 1.0f);
    EXPECT_EQ(StarSoundTimes().size(), 2u);
}

} // namespace
} // namespace Quillaby
