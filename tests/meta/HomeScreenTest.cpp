/*
 * Checks the music and sound switches of the home screen with one test run for each. Open() stores
 * a value and loads the scene; the test then presses the button twice and compares the stored
 * value with the picture after each press.
 */
#include "meta/HomeScreen.h"

#include "app/ScreenScenes.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/AnimatedButton.h"
#include "ui/SpriteSwapper.h"

#include <gtest/gtest.h>
#include <string>

namespace Quillaby
{
namespace
{

struct SwitchCase
{
    // Serves both as the name to press and as the name of the scene object whose picture is read.
    const char* Button;
    const char* Key;
};

class HomeScreenSwitches : public testing::TestWithParam<SwitchCase>
{
protected:
    void Open(int stored)
    {
        game.Prefs().SetInt(GetParam().Key, stored);
        game.App().LoadScene(ScreenScenes::HomeSceneName);
        game.StepFrames(2);
    }

    bool ShowsOn()
    {
        return game.Scene().Find(GetParam().Button)->GetComponent<SpriteSwapper>()->ShowsEnabled();
    }

    GameFixture game;
};

TEST_P(HomeScreenSwitches, ThePictureFollowsTheStoreAndAPressFlipsBoth)
{
    Open(0);
    EXPECT_FALSE(ShowsOn());
    ASSERT_TRUE(game.Press(GetParam().Button));
    // The button acts only after this delay, so checking straight after the press would still see
    // the old state.
    game.StepSeconds(AnimatedButton::ActionDelay);
    EXPECT_EQ(game.Prefs().GetInt(GetParam().Key), 1);
    EXPECT_TRUE(ShowsOn());
    // Waits out the time in which the button takes no further press; without it the second tap
    // could be lost.
    game.StepSeconds(AnimatedButton::BlockSeconds);
    ASSERT_TRUE(game.Press(GetParam().Button));
    game.StepSeconds(AnimatedButton::ActionDelay);
    EXPECT_EQ(game.Prefs().GetInt(GetParam().Key), 0);
    EXPECT_FALSE(ShowsOn());
}

INSTANTIATE_TEST_SUITE_P(Switches, HomeScreenSwitches,
                         testing::Values(SwitchCase{"Music", "music_enabled"},
                                         SwitchCase{"Sound", "sound_enabled"}));

} // namespace
} // namespace Quillaby
