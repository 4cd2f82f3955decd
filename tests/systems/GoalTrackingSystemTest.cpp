/*
 * Plays whole chains on small boards and reads the result off the goal, score and star widgets. A
 * test starts a level with its own goal list, drags one chain, waits for the board to settle and
 * only then compares, so falling and refilling are over by the time of the checks. The goals'
 * order in the level text is the order in which the helpers report them.
 */
#include "systems/GoalTrackingSystem.h"

#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/ScoreWidget.h"
#include "game/StarWidget.h"
#include "platform/gui/Image.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

class GoalTrackingSystemTest : public testing::Test
{
protected:
    std::vector<int> Amounts()
    {
        std::vector<int> amounts;
        for (const GoalWidget* goal : game.Screen().GetGoalsWidget()->Widgets())
            amounts.push_back(goal->Goal()->Amount());
        return amounts;
    }

    int Played(const std::string& sound)
    {
        const auto names = game.SoundNames();
        return int(std::count(names.begin(), names.end(), sound));
    }

    bool Ticked(int goal)
    {
        return game.Screen()
            .GetGoalsWidget()
            ->GetGameObject()
            .Child(goal)
            .Find("Tick")
            ->GetComponent<Platform::Gui::Image>()
            ->Enabled();
    }

    GameFixture game;
};

TEST_F(GoalTrackingSystemTest, AChainCountsForEveryGoalAskingForItsColourAndTicksOnce)
{
    game.StartLevel(PlayLevel({TopRowBoard(), 10,
                               R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 3}, )"
                               R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 5}, )"
                               R"({"Type": "CollectTiles", "ColorTileType": 1, "Amount": 5})"}));
    // Drops the sounds of the level start, so the counts below cover the drag alone.
    game.ClearSounds();

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_TRUE(game.Settle());

    // Four tiles of colour 0 went: 3 - 4 stops at 0, 5 - 4 leaves 1, and the goal for colour 1
    // keeps its 5.
    EXPECT_EQ(Amounts(), (std::vector<int>{0, 1, 5}));
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(Played("ReachedGoal"), 1);
    EXPECT_EQ(Played("StarProgressBar"), 1) << "40 points pass the first star at 30";
    EXPECT_TRUE(game.Screen().GetScoreWidget()->Star(0)->IsLit());
}

TEST_F(GoalTrackingSystemTest, BrokenIceCountsForAnIceGoalAndNotForAJellyGoal)
{
    game.StartLevel(PlayLevel({{"c0/ice c0/ice c0/jelly c1 c2", "c1 c2 c3 c4 c5", "c2 c3 c4 c5 c1",
                                "c3 c4 c5 c1 c2", "c4 c5 c1 c2 c3"},
                               10,
                               R"({"Type": "CollectSlots", "SlotType": 1, "Amount": 2}, )"
                               R"({"Type": "CollectSlots", "SlotType": 2, "Amount": 3}, )"
                               R"({"Type": "CollectBlockers", "BlockerType": 0, "Amount": 1})"}));

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(game.Settle());

    // The chain crossed two ice cells and one jelly cell: 2 - 2 is 0, 3 - 1 is 2, and no blocker
    // broke.
    EXPECT_EQ(Amounts(), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(Ticked(0));
}

} // namespace
} // namespace Quillaby
