/*
 * Opens the map scene in a running game and checks where the avatar stands, which level is current
 * and when the map can be scrolled. Progress goes into the prefs first and the scene is loaded
 * after that, so the screen starts from the stored values. The tests then step game time and
 * compare positions before, during and after the walk, the float or the scroll.
 */
#include "meta/LevelScreen.h"

#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "meta/LevelAvatar.h"
#include "meta/LevelButton.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/AnimatedButton.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::Vector2;

class LevelScreenTest : public testing::Test
{
protected:
    // Steps two frames after loading so that the screen is set up before it is used. A later call
    // returns the screen of the newly loaded scene, so use its result instead of an earlier
    // reference.
    LevelScreen& OpenMap()
    {
        game.App().LoadScene(ScreenScenes::MapSceneName);
        game.StepFrames(2);
        return *game.Scene().FindObjectOfType<LevelScreen>();
    }

    LevelButton& Button(const LevelScreen& screen, int number)
    {
        for (LevelButton* button :
             screen.scrollView->GetGameObject().GetComponentsInChildren<LevelButton>())
            if (button->NumLevel == number)
                return *button;
        // A missing number is recorded as a failure, and the frontier button is returned only
        // because the function has to give back some button.
        ADD_FAILURE() << "no button " << number;
        return *screen.FrontierButton();
    }

    // How far the avatar stands from its place over the button, in canvas units.
    float DistanceFrom(const LevelScreen& screen, int number)
    {
        const auto& avatar = screen.Avatar()->GetGameObject();
        const auto* layer = avatar.Parent()->GetComponent<Platform::Gui::RectTransform>();
        // The centre of the button and the local position of the avatar are measured in different
        // frames. Taking off the pivot point of the avatar's parent brings the centre into the
        // avatar's frame, and AvatarLift then gives the place where it should stand.
        const Vector2 centre = Button(screen, number)
                                   .GetComponent<Platform::Gui::RectTransform>()
                                   ->Rect()
                                   .PointAt({0.5f, 0.5f});
        const Vector2 place = centre - layer->PivotPoint() + LevelScreen::AvatarLift;
        const auto at = avatar.GetTransform().LocalPosition;
        // Lift() is taken off the height first, so the bobbing of a floating avatar does not count
        // as distance.
        return std::hypot(at.X - place.X, at.Y - screen.Avatar()->Lift() - place.Y);
    }

    // Stores what a win leaves behind, and has to run before OpenMap. Won(2, 1) means that level 1
    // was just won and level 2 is newly open.
    void Won(int nextLevel, int lastSelected)
    {
        game.Prefs().SetInt(ProgressKeys::NextLevel, nextLevel);
        game.Prefs().SetInt(ProgressKeys::UnlockedNextLevel, 1);
        game.Prefs().SetInt(ProgressKeys::LastSelectedLevel, lastSelected);
    }

    GameFixture game;
};

TEST_F(LevelScreenTest, AFreshStoreShowsLevelOneCurrentWithQuillabyFloatingOverIt)
{
    LevelScreen& screen = OpenMap();
    ASSERT_NE(screen.FrontierButton(), nullptr);
    EXPECT_EQ(screen.FrontierButton()->NumLevel, 1);
    EXPECT_EQ(screen.AvatarLevel(), 1);
    EXPECT_TRUE(screen.Avatar()->floating);
    EXPECT_TRUE(screen.scrollRect->Vertical);
    EXPECT_LT(DistanceFrom(screen, 1), 0.5f);
    EXPECT_FALSE(Button(screen, 2).GetComponent<AnimatedButton>()->Interactable) << "locked";
    EXPECT_GT(screen.scrollView->Layout.AnchoredPosition.Y, 0.0f)
        << "scrolled down to level 1, at the map's foot";
}

TEST_F(LevelScreenTest, AFirstWinWalksQuillabyToTheNewLevelOnceWithScrollingHeld)
{
    Won(2, 1);
    LevelScreen& screen = OpenMap();
    EXPECT_LT(DistanceFrom(screen, 1), 0.5f) << "placed over the level just won";
    EXPECT_FALSE(screen.scrollRect->Vertical);
    // Counted from the opened map, this stops 0.05 s before the walk begins. The next step ends
    // 0.05 s short of the middle of the walk, and the last one 0.05 s past its end.
    game.StepSeconds(LevelScreen::WalkDelay - 0.05f);
    EXPECT_LT(DistanceFrom(screen, 1), 0.5f) << "still waiting";
    game.StepSeconds(LevelScreen::WalkSeconds * 0.5f);
    EXPECT_GT(DistanceFrom(screen, 1), 10.0f) << "on the way";
    EXPECT_FALSE(screen.Avatar()->floating);
    EXPECT_FALSE(screen.scrollRect->Vertical);
    game.StepSeconds(LevelScreen::WalkSeconds * 0.5f + 0.1f);
    EXPECT_LT(DistanceFrom(screen, 2), 0.5f);
    EXPECT_TRUE(screen.Avatar()->floating);
    EXPECT_TRUE(screen.scrollRect->Vertical);
    EXPECT_EQ(screen.AvatarLevel(), 2);
    // The mark is back at 0 after the walk, which is why opening the map again places the avatar
    // on level 2 at once.
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::UnlockedNextLevel), 0);

    LevelScreen& again = OpenMap();
    EXPECT_LT(DistanceFrom(again, 2), 0.5f) << "no second walk";
    EXPECT_TRUE(again.Avatar()->floating);
}

TEST_F(LevelScreenTest, EveryLevelWonLeavesScrollingOnAndNoWalk)
{
    // A next level one past the last one on the map leaves no button current. Without a frontier
    // there is nowhere to walk to, so the unlock mark is still 1 after two seconds.
    Won(ScreenScenes::MapLevels + 1, ScreenScenes::MapLevels);
    LevelScreen& screen = OpenMap();
    EXPECT_EQ(screen.FrontierButton(), nullptr);
    EXPECT_TRUE(screen.scrollRect->Vertical);
    EXPECT_FALSE(screen.Avatar()->floating);
    EXPECT_EQ(screen.scrollView->Layout.AnchoredPosition.Y, 0.0f) << "the initial position";
    game.StepSeconds(2.0f);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::UnlockedNextLevel), 1);
}

TEST_F(LevelScreenTest, TheFloatBobsByGameTimeAtTheAmbientRate)
{
    LevelScreen& screen = OpenMap();
    const LevelAvatar& avatar = *screen.Avatar();
    const float rest = avatar.GetGameObject().GetTransform().LocalPosition.Y;
    float highest = rest;
    int moves = 0;
    float last = rest;
    for (int frame = 0; frame < 120; ++frame)
    {
        game.StepFrames(1);
        const float y = avatar.GetGameObject().GetTransform().LocalPosition.Y;
        // Only a height that differs from the previous frame counts as a move. Over 120 frames,
        // which are two seconds, the count shows how often the float is updated, with one more or
        // less allowed for where the interval starts.
        moves += y != last ? 1 : 0;
        last = y;
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest - rest, LevelAvatar::BobHeight, 1.0f);
    EXPECT_LE(moves, 2 * LevelAvatar::AmbientFps + 1) << "two seconds at the ambient rate";
    EXPECT_GE(moves, 2 * LevelAvatar::AmbientFps - 1);
}

TEST_F(LevelScreenTest, BackToMyLevelShowsWhenScrolledAwayAndScrollsBack)
{
    LevelScreen& screen = OpenMap();
    game.StepFrames(1);
    EXPECT_FALSE(screen.backToMyLevelButton->ActiveSelf());
    const float atFrontier = screen.scrollView->Layout.AnchoredPosition.Y;
    // Setting the position directly stands in for a drag, and the frames after it let the screen
    // notice that the frontier has been left.
    screen.scrollView->Layout.AnchoredPosition.Y = 0;
    game.StepFrames(3);
    EXPECT_TRUE(screen.backToMyLevelButton->ActiveSelf());
    ASSERT_TRUE(game.Press("BackToMyLevel"));
    // The wait covers the delay between a press and its action; the map must then be back at
    // exactly the position it opened with.
    game.StepSeconds(AnimatedButton::ActionDelay + 0.1f);
    EXPECT_EQ(screen.scrollView->Layout.AnchoredPosition.Y, atFrontier);
    game.StepFrames(3);
    EXPECT_FALSE(screen.backToMyLevelButton->ActiveSelf());
}

} // namespace
} // namespace Quillaby
