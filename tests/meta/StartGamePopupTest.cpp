/*
 * Opens the start popup of level 1 from the map and checks what it shows, what it stores and what
 * the game scene later plays. Each test begins on the map with a written level and five lives;
 * Open presses the level button and returns the popup, and the helpers read the stored colour
 * order and the goal icons back for comparison. A popup must be closed before Open is called
 * again, because the press has to reach the map's button.
 */
#include "meta/StartGamePopup.h"

#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "meta/LevelScreen.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "pools/TilePools.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "ui/AnimatedButton.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Quillaby
{
namespace
{

// Three goals: the second random colour, ice and stone.
LevelSketch ThreeGoals()
{
    LevelSketch level;
    level.Rows = {"r0 r1 c2/ice", "c3 stone r1", "c4 c5 r0"};
    // These are the items of a JSON list without its brackets. Their order matters, since the
    // tests compare icons and amounts by position.
    level.Goals =
        R"({"Type": "CollectRandomTiles", "RandomColorTileType": "RandomColor2", "Amount": 9},
                     {"Type": "CollectSlots", "SlotType": "Ice", "Amount": 1},
                     {"Type": "CollectBlockers", "BlockerType": "Stone", "Amount": 1})";
    return level;
}

class StartGamePopupTest : public testing::Test
{
protected:
    // The level and the lives are in place before the map loads. The lives must be above zero, or
    // the press would open the lives popup instead of this one.
    void SetUp() override
    {
        game.WriteLevel(1, LevelText(ThreeGoals()));
        game.Prefs().SetInt(ProgressKeys::NumLives, 5);
        game.App().LoadScene(ScreenScenes::MapSceneName);
        game.StepFrames(2);
    }

    // Presses the level and waits until its popup is open; null when none opened.
    StartGamePopup* Open()
    {
        EXPECT_TRUE(game.Press("Level1"));
        // Waits out the time for which a pressed button blocks input, plus a small margin, so that
        // the caller's next press is taken.
        game.StepSeconds(AnimatedButton::BlockSeconds + 0.1f);
        auto* screen = game.Scene().FindObjectOfType<LevelScreen>();
        Popup* top = screen ? screen->TopPopup() : nullptr;
        // A different popup on top also gives null, so a caller's null check covers both no popup
        // and the wrong one.
        return top ? dynamic_cast<StartGamePopup*>(top) : nullptr;
    }

    // Reads the order as it is stored: one key for the number of colours, then one key for each
    // position.
    std::vector<int> StoredOrder()
    {
        std::vector<int> order;
        for (int i = 0; i < game.Prefs().GetInt(ProgressKeys::NumAvailableColors); ++i)
            order.push_back(game.Prefs().GetInt(ProgressKeys::AvailableColors(i)));
        return order;
    }

    // Names the icons in goal order. An icon without a sprite gives an empty name, so it fails the
    // comparison instead of crashing the test.
    static std::vector<std::string> IconNames(const StartGamePopup& popup)
    {
        std::vector<std::string> names;
        for (int i = 0; i < popup.goalGroup->ChildCount(); ++i)
        {
            const auto* icon =
                popup.goalGroup->Child(i).Find("Icon")->GetComponent<Platform::Gui::Image>();
            names.push_back(icon->Sprite ? icon->Sprite->Name : "");
        }
        return names;
    }

    GameFixture game;
};

TEST_F(StartGamePopupTest, ShowsTheLevelAndItsGoalsWithTheRandomColourOfTheOrderItStores)
{
    StartGamePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->NumLevel(), 1);
    const std::vector<int> order = StoredOrder();
    // The size is asserted first because the next check reads order[1].
    ASSERT_EQ(order.size(), 6u);
    // RandomColor2 is the second entry of the order, at index 1. Sprite names count colours from
    // 1, so a stored 3 there must show tile_color4.
    EXPECT_EQ(IconNames(*popup),
              (std::vector<std::string>{"tile_color" + std::to_string(order[1] + 1), "slot_ice",
                                        "blocker_stone"}));
    EXPECT_FALSE(game.Prefs().HasKey(ProgressKeys::LastSelectedLevel)) << "only Play chooses";
}

TEST_F(StartGamePopupTest, TwoOpeningsStoreTwoOrdersAndTheGamePlaysTheLast)
{
    ASSERT_NE(Open(), nullptr);
    const std::vector<int> first = StoredOrder();
    // The first popup has to go, with a second for it to close, before the level button can be
    // pressed again.
    ASSERT_TRUE(game.Press("Close"));
    game.StepSeconds(1.0f);
    StartGamePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::vector<int> second = StoredOrder();
    EXPECT_NE(first, second) << "a fresh order each time";
    ASSERT_TRUE(game.Press("Play"));
    // Waits past the fade between scenes, so the search below looks in the game scene and not in
    // the map.
    game.StepSeconds(ScreenScenes::FadeSeconds + 0.5f);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::LastSelectedLevel), 1);
    const auto* pools = game.Scene().FindObjectOfType<TilePools>();
    ASSERT_NE(pools, nullptr) << "the game scene is on";
    std::vector<int> played;
    for (const ColorTileType color : pools->RandomizedColors())
        played.push_back(int(color));
    // The pools must hold the order of the second opening. Matching the first would mean that the
    // player saw one colour in the goals and played for another.
    EXPECT_EQ(played, second);
}

TEST_F(StartGamePopupTest, ShowsTheMovesTheLevelGivesAndEachGoalsAmount)
{
    // One move needs the singular; 27 stands for the plural.
    for (const auto& [moves, text] : {std::pair{1, "1 move"}, std::pair{27, "27 moves"}})
    {
        LevelSketch level = ThreeGoals();
        level.Moves = moves;
        // The level is rewritten while the map stays loaded, so the popup passes only if it reads
        // the level anew at each opening.
        game.WriteLevel(1, LevelText(level));
        StartGamePopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->movesText->Text(), text);
        std::vector<std::string> amounts;
        for (int i = 0; i < popup->goalGroup->ChildCount(); ++i)
            amounts.push_back(popup->goalGroup->Child(i)
                                  .Find("Amount")
                                  ->GetComponent<Platform::Gui::Label>()
                                  ->Text());
        EXPECT_EQ(amounts, (std::vector<std::string>{"9", "1", "1"}));
        ASSERT_TRUE(game.Press("Close"));
        game.StepSeconds(1.0f);
    }
}

TEST_F(StartGamePopupTest, TheEarnedStarsLight)
{
    // 7 is beyond the three stars there are and must light none, rather than being cut down to
    // three.
    for (int stars : {0, 1, 2, 3, 7})
    {
        game.Prefs().SetInt(ProgressKeys::LevelStars(1), stars);
        StartGamePopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        int lit = 0;
        // A star counts as lit when it shows the very sprite the popup keeps for earned stars.
        for (const auto* star : {popup->star1Image, popup->star2Image, popup->star3Image})
            lit += star->Sprite == popup->enabledStarSprite ? 1 : 0;
        EXPECT_EQ(lit, stars > 3 ? 0 : stars) << stars << " stored";
        ASSERT_TRUE(game.Press("Close"));
        game.StepSeconds(1.0f);
    }
}

TEST_F(StartGamePopupTest, NoLivesOpenTheLivesPopupInstead)
{
    // The map is already loaded with five lives, so the count has to be read at the press.
    game.Prefs().SetInt(ProgressKeys::NumLives, 0);
    // Open is not used here, since it returns null for any popup but the start popup.
    ASSERT_TRUE(game.Press("Level1"));
    game.StepSeconds(AnimatedButton::BlockSeconds + 0.1f);
    const Popup* top = game.Scene().FindObjectOfType<LevelScreen>()->TopPopup();
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->ClassName(), "BuyLivesPopup");
    // Opening the start popup stores a colour order, so the missing key shows that it was not
    // opened behind the lives popup.
    EXPECT_FALSE(game.Prefs().HasKey(ProgressKeys::NumAvailableColors));
}

} // namespace
} // namespace Quillaby
