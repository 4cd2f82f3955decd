/*
 * Loads the map with a stored frontier and star count and reads back what the button of level 3
 * shows. LevelThree() does this in a game of its own for each call, so no case sees the values of
 * another. The test covers a level that is behind the frontier, at it and beyond it.
 */
#include "meta/LevelButton.h"

#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/AnimatedButton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// What the player sees of the button of level 3: its picture, whether it
// takes taps, its number and its yellow stars (-1: the stars are hidden).
struct Shown
{
    std::string Picture;
    bool Interactable = false;
    bool Number = false;
    int YellowStars = -1;
};

// Both values are stored before the map loads, as the buttons take their state from the store
// while the scene is set up.
Shown LevelThree(int nextLevel, int stars)
{
    GameFixture game;
    game.Prefs().SetInt(ProgressKeys::NextLevel, nextLevel);
    game.Prefs().SetInt(ProgressKeys::LevelStars(3), stars);
    game.App().LoadScene(ScreenScenes::MapSceneName);
    game.StepFrames(2);
    std::vector<LevelButton*> buttons;
    game.Scene().FindObjectsOfType(buttons);
    // Counted from 0, so index 2 is level 3; at() throws if the map has fewer buttons.
    LevelButton* button = buttons.at(2);
    Shown shown;
    shown.Picture = button->buttonImage->Sprite->Name;
    shown.Interactable = button->GetComponent<AnimatedButton>()->Interactable;
    shown.Number = button->numLevelText->GetGameObject().ActiveSelf();
    // The first star stands for the three: if it is hidden, YellowStars keeps its -1.
    if (button->star1->GetGameObject().ActiveSelf())
    {
        // Starts from 0 and not from -1, so a played level without a yellow star is told apart
        // from hidden stars.
        shown.YellowStars = 0;
        for (const auto* star : {button->star1, button->star2, button->star3})
            shown.YellowStars += star->Sprite == button->yellowStarSprite ? 1 : 0;
    }
    return shown;
}

TEST(LevelButtonTest, ShowsItsStateFromTheFrontierAndItsStarsFromTheStore)
{
    // Frontiers 4 and 9 both lie beyond level 3, so it counts as played. A stored count of 7
    // lights no star, rather than being cut down to three.
    const struct
    {
        int NextLevel;
        int Stars;
        int YellowStars;
        const char* Case;
    } played[] = {
        {4, 0, 0, "won below the one-star score"},
        {4, 1, 1, "one star"},
        {4, 2, 2, "two stars"},
        {9, 3, 3, "three stars"},
        {4, 7, 0, "a count the map does not know"},
    };
    for (const auto& each : played)
    {
        const Shown shown = LevelThree(each.NextLevel, each.Stars);
        EXPECT_EQ(shown.Picture, "level_node_played") << each.Case;
        EXPECT_EQ(shown.YellowStars, each.YellowStars) << each.Case;
        EXPECT_TRUE(shown.Number && shown.Interactable) << each.Case;
    }

    // The frontier is level 3 itself; the two stars stored for it must not show.
    const Shown current = LevelThree(3, 2);
    EXPECT_EQ(current.Picture, "level_node");
    EXPECT_EQ(current.YellowStars, -1) << "the frontier shows no stars";
    EXPECT_TRUE(current.Number && current.Interactable);

    // A stored 0 puts the frontier at level 1, which leaves level 3 locked in spite of its three
    // stored stars.
    const Shown locked = LevelThree(0, 3);
    EXPECT_EQ(locked.Picture, "level_node_locked") << "an absent frontier is level 1";
    EXPECT_EQ(locked.YellowStars, -1);
    EXPECT_TRUE(locked.Number) << "shown with the lock";
    EXPECT_FALSE(locked.Interactable);
}

} // namespace
} // namespace Quillaby
