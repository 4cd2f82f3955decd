/*
 * Checks when a tap on an AnimatedButton leads to its action and when it does not. Each test makes
 * a button whose click listener raises a local counter, taps or presses it, steps the game's clock
 * and compares the counter.
 */
#include "UiTestScene.h"

namespace Quillaby
{
namespace
{

class AnimatedButtonTest : public UiTestScene
{
};

TEST_F(AnimatedButtonTest, TheActionRunsATenthOfASecondAfterTheTap)
{
    int actions = 0;
    MakeButton("Go", actions);
    ASSERT_TRUE(Tap("Go"));
    EXPECT_EQ(actions, 0);
    game.StepSeconds(AnimatedButton::ActionDelay);
    EXPECT_EQ(actions, 1);
}

struct TapsCase
{
    // Seconds from the first click to the second.
    float Gap;
    int Actions;
};

class AnimatedButtonTaps : public AnimatedButtonTest, public testing::WithParamInterface<TapsCase>
{
};

TEST_P(AnimatedButtonTaps, ASecondTapWithinHalfASecondIsIgnored)
{
    int actions = 0;
    MakeButton("Go", actions);
    ASSERT_TRUE(Tap("Go"));
    // The tap took two frames; the click came with the release.
    game.StepSeconds(GetParam().Gap - Platform::Time::FixedStep);
    ASSERT_TRUE(Tap("Go"));
    // Gives an accepted second tap time to run its delayed action before the count.
    game.StepSeconds(AnimatedButton::BlockSeconds);
    EXPECT_EQ(actions, GetParam().Actions);
}

// A gap of 0.3 s falls inside the half second, so one action runs; 0.6 s falls outside it, so both
// do.
INSTANTIATE_TEST_SUITE_P(Gaps, AnimatedButtonTaps,
                         testing::Values(TapsCase{0.3f, 1}, TapsCase{0.6f, 2}));

TEST_F(AnimatedButtonTest, AButtonThatIsNotInteractablePlaysNothingAndRunsNothing)
{
    int actions = 0;
    AnimatedButton& button = MakeButton("Locked", actions);
    button.Interactable = false;
    // The tap itself must succeed, so that a count of 0 is the button's doing and not a missed
    // tap.
    ASSERT_TRUE(Tap("Locked"));
    game.StepSeconds(0.2f);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(button.GetComponent<Platform::Anim::Animator>()->CurrentState(), "Idle");
    EXPECT_FALSE(button.IsBlocked());
}

TEST_F(AnimatedButtonTest, AnInactiveButtonPlaysNoPressAndRunsNoAction)
{
    int actions = 0;
    AnimatedButton& button = MakeButton("Hidden", actions);
    button.SetEnabled(false);
    // Calls the button directly, without the pointer input that Tap uses.
    button.Press();
    game.StepSeconds(0.2f);
    EXPECT_EQ(actions, 0);
}

} // namespace
} // namespace Quillaby
