/*
 * Opens the level map from prepared stored values and checks where the avatar stands, how the map
 * is scrolled and what the buttons show. The values have to be stored before OpenMap(), because
 * the screen chooses its frontier, its scroll position and a possible walk from them. The tests
 * then step the game's time to follow the walk, the float and the scrolling back. Positions are
 * compared in canvas units, with the avatar's place worked out from the button it belongs to.
 */
#include "meta/LevelScreen.h"

#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "meta/LevelAvatar.h"
#include "meta/LevelButton.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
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
#include <string>
#include <utility>

namespace Quillaby
{
namespace
{

using Platform::Vector2;

class LevelScreenTest : public testing::Test
{
protected:
    // Loads the scene anew at each call, so what an earlier call returned belongs to the map
    // before it. The two frames let the screen place its avatar and scroll.
    LevelScreen& OpenMap()
    {
        game.App().LoadScene(ScreenScenes::MapSceneName);
        game.StepFrames(2);
        return *game.Scene().FindObjectOfType<LevelScreen>();
    }

    LevelButton& Button(const LevelScreen& screen, int number)
    {
        // Goes by the level's number and not by the order of the children, so the layout of the
        // map may change.
        for (LevelButton* button :
             screen.scrollView->GetGameObject().GetComponentsInChildren<LevelButton>())
            if (button->NumLevel == number)
                return *button;
        ADD_FAILURE() << "no button " << number;
        return *screen.FrontierButton();
    }

    // How far the avatar stands from its place over the button, in canvas units.
    float DistanceFrom(const LevelScreen& screen, int number)
    {
        const auto& avatar = screen.Avatar()->GetGameObject();
        const auto* layer = avatar.Parent()->GetComponent<Platform::Gui::RectTransform>();
        const Vector2 centre = Button(screen, number)
                                   .GetComponent<Platform::Gui::RectTransform>()
                                   ->Rect()
                                   .PointAt({0.5f, 0.5f});
        // Subtracting the layer's pivot turns the button's centre into the layer's local space, in
        // which the avatar's position is given; the screen's own offset then moves it beside the
        // button.
        const Vector2 place =
            centre - layer->PivotPoint() + screen.AvatarOffset(Button(screen, number));
        const auto at = avatar.GetTransform().LocalPosition;
        // The avatar's present lift is taken off its height, so the float does not count as
        // distance: standing 6 above its place with a lift of 6 gives 0.
        return std::hypot(at.X - place.X, at.Y - screen.Avatar()->Lift() - place.Y);
    }

    // Leaves the store as a first win does: the frontier moved on, the mark for a newly opened
    // level set, and the level just played remembered as the place where the walk starts.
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
    // A position above 0 means the content has moved up, which brings the lower part of the map
    // into view.
    EXPECT_GT(screen.scrollView->Layout.AnchoredPosition.Y, 0.0f)
        << "scrolled down to level 1, at the map's foot";
}

TEST_F(LevelScreenTest, AFirstWinWalksQuillabyToTheNewLevelOnceWithScrollingHeld)
{
    Won(2, 1);
    LevelScreen& screen = OpenMap();
    EXPECT_LT(DistanceFrom(screen, 1), 0.5f) << "placed over the level just won";
    EXPECT_FALSE(screen.scrollRect->Vertical);
    // Ends 0.05 seconds short of the delay, apart from the frames OpenMap() has run, so the avatar
    // must still be in place.
    game.StepSeconds(LevelScreen::WalkDelay - 0.05f);
    EXPECT_LT(DistanceFrom(screen, 1), 0.5f) << "still waiting";
    // Half the walk's length later the avatar is near the middle of its way, well clear of level
    // 1.
    game.StepSeconds(LevelScreen::WalkSeconds * 0.5f);
    EXPECT_GT(DistanceFrom(screen, 1), 10.0f) << "on the way";
    EXPECT_FALSE(screen.Avatar()->floating);
    EXPECT_FALSE(screen.scrollRect->Vertical);
    // Together the three steps make the delay, the whole walk and 0.05 seconds more, so the walk
    // has just ended.
    game.StepSeconds(LevelScreen::WalkSeconds * 0.5f + 0.1f);
    EXPECT_LT(DistanceFrom(screen, 2), 0.5f);
    EXPECT_TRUE(screen.Avatar()->floating);
    EXPECT_TRUE(screen.scrollRect->Vertical);
    EXPECT_EQ(screen.AvatarLevel(), 2);
    // The mark is used up by the walk; if it stayed set, opening the map again would repeat it.
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::UnlockedNextLevel), 0);

    LevelScreen& again = OpenMap();
    EXPECT_LT(DistanceFrom(again, 2), 0.5f) << "no second walk";
    EXPECT_TRUE(again.Avatar()->floating);
}

TEST_F(LevelScreenTest, EveryLevelWonLeavesScrollingOnAndNoWalk)
{
    // The frontier lies one past the last level, so there is no button for it and nowhere to walk
    // to.
    Won(ScreenScenes::MapLevels + 1, ScreenScenes::MapLevels);
    LevelScreen& screen = OpenMap();
    EXPECT_EQ(screen.FrontierButton(), nullptr);
    EXPECT_TRUE(screen.scrollRect->Vertical);
    EXPECT_FALSE(screen.Avatar()->floating);
    EXPECT_EQ(screen.scrollView->Layout.AnchoredPosition.Y, 0.0f) << "the initial position";
    game.StepSeconds(2.0f);
    // No walk took place, so the mark is still set.
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::UnlockedNextLevel), 1);
}

TEST_F(LevelScreenTest, TheFloatBobsByGameTimeAtTheAmbientRate)
{
    LevelScreen& screen = OpenMap();
    const LevelAvatar& avatar = *screen.Avatar();
    // The height at the start serves as the zero line for the bob measured below.
    const float rest = avatar.GetGameObject().GetTransform().LocalPosition.Y;
    float highest = rest;
    int moves = 0;
    float last = rest;
    for (int frame = 0; frame < 120; ++frame)
    {
        game.StepFrames(1);
        const float y = avatar.GetGameObject().GetTransform().LocalPosition.Y;
        // Exact comparison is meant here: between two ambient steps the height stays the same, so
        // each difference is one step.
        moves += y != last ? 1 : 0;
        last = y;
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest - rest, LevelAvatar::BobHeight, 1.0f);
    // The 120 frames may start or end in the middle of an ambient step, so one step more or less
    // than two seconds' worth is allowed.
    EXPECT_LE(moves, 2 * LevelAvatar::AmbientFps + 1) << "two seconds at the ambient rate";
    EXPECT_GE(moves, 2 * LevelAvatar::AmbientFps - 1);
}

TEST_F(LevelScreenTest, BackToMyLevelShowsWhenScrolledAwayAndScrollsBack)
{
    LevelScreen& screen = OpenMap();
    game.StepFrames(1);
    EXPECT_FALSE(screen.backToMyLevelButton->ActiveSelf());
    // Kept to prove below that the button returns to the very place the map opened at.
    const float atFrontier = screen.scrollView->Layout.AnchoredPosition.Y;
    // Moves the content directly to the map's initial position, far from level 1 at the foot,
    // without playing a drag.
    screen.scrollView->Layout.AnchoredPosition.Y = 0;
    game.StepFrames(3);
    EXPECT_TRUE(screen.backToMyLevelButton->ActiveSelf());
    ASSERT_TRUE(game.Press("BackToMyLevel"));
    // An animated button acts only after its delay, so the wait must be longer than that.
    game.StepSeconds(AnimatedButton::ActionDelay + 0.1f);
    EXPECT_EQ(screen.scrollView->Layout.AnchoredPosition.Y, atFrontier);
    game.StepFrames(3);
    EXPECT_FALSE(screen.backToMyLevelButton->ActiveSelf());
}

// Quillaby stands beside the frontier, away from the next level's button,
// whichever way the road turns.
TEST_F(LevelScreenTest, QuillabyNeverCoversTheNextLevelsButton)
{
    // Stops before the last level, which has no next button to cover.
    for (int frontier = 1; frontier < ScreenScenes::MapLevels; ++frontier)
    {
        SCOPED_TRACE(frontier);
        game.Prefs().SetInt(ProgressKeys::NextLevel, frontier);
        LevelScreen& screen = OpenMap();
        const auto& avatar = screen.Avatar()->GetGameObject();
        const auto* layer = avatar.Parent()->GetComponent<Platform::Gui::RectTransform>();
        const Vector2 size = avatar.GetComponent<Platform::Gui::RectTransform>()->Layout.SizeDelta;
        const auto at = avatar.GetTransform().LocalPosition;
        // Pivot plus local position gives the avatar's centre; half the size less is the lower
        // corner that the rectangle starts from. A centre at 100 with a size of 40 starts at 80.
        const Platform::Gui::UiRect body{layer->PivotPoint() + Vector2{at.X, at.Y} - size * 0.5f,
                                         size};
        const Platform::Gui::UiRect next =
            Button(screen, frontier + 1).GetComponent<Platform::Gui::RectTransform>()->Rect();
        const Platform::Gui::UiRect covered = body.Intersect(next);
        // A touch at the edge is allowed, up to a tenth of the next button's area.
        EXPECT_LT(covered.Size.X * covered.Size.Y, 0.1f * next.Size.X * next.Size.Y);
    }
}

// A locked level shows its number with a lock; the others show no lock.
TEST_F(LevelScreenTest, LockedButtonsShowTheirNumberAndALock)
{
    game.Prefs().SetInt(ProgressKeys::NextLevel, 3);
    LevelScreen& screen = OpenMap();
    // One won level, the frontier itself, the first locked level and one far beyond it.
    for (const int number : {1, 3, 4, 30})
    {
        SCOPED_TRACE(number);
        const LevelButton& button = Button(screen, number);
        const bool locked = number > 3;
        EXPECT_TRUE(button.numLevelText->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(button.numLevelText->Text(), std::to_string(number));
        EXPECT_EQ(button.lockImage->GetGameObject().ActiveSelf(), locked);
    }
}

// Opened on a short or a wide window, the map shows level 1 with the stars
// under it inside the view.
TEST(LevelScreenFraming, TheStarsUnderLevelOneAreInViewAtEveryWindowShape)
{
    // One wide window, one nearly square and one tall, as the height of the view differs with the
    // shape.
    const std::pair<int, int> windows[] = {{1280, 720}, {600, 800}, {720, 1280}};
    for (const auto& [width, height] : windows)
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        HeadlessGame::Options options;
        // The size belongs to the options the game is built from, so each shape needs a game of
        // its own.
        options.ScreenWidth = width;
        options.ScreenHeight = height;
        GameFixture game(options);
        // With the frontier at level 2, level 1 counts as won and shows its stars, which a
        // frontier does not.
        game.Prefs().SetInt(ProgressKeys::NextLevel, 2);
        game.Prefs().SetInt(ProgressKeys::LevelStars(1), 3);
        game.App().LoadScene(ScreenScenes::MapSceneName);
        game.StepFrames(2);
        const auto& screen = *game.Scene().FindObjectOfType<LevelScreen>();
        const Platform::Gui::UiRect view =
            screen.scrollRect->GetComponent<Platform::Gui::RectTransform>()->Rect();
        const LevelButton* first = nullptr;
        for (const LevelButton* button :
             screen.scrollView->GetGameObject().GetComponentsInChildren<LevelButton>())
            if (button->NumLevel == 1)
                first = button;
        // Stops here if level 1 was not found, as the loop below reads its stars.
        ASSERT_NE(first, nullptr);
        for (const Platform::Gui::Image* star : {first->star1, first->star2, first->star3})
        {
            const auto* rect = star->GetComponent<Platform::Gui::RectTransform>();
            // The lower edge of the star must be at least 20 units above the lower edge of the
            // view, so it is neither cut off nor touching it.
            EXPECT_GE(rect->Rect().Min.Y, view.Min.Y + 20) << "clear of the bottom";
        }
    }
}

} // namespace
} // namespace Quillaby
