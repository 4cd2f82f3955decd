/*
 * Plays chains on small boards and checks how the clears come off what the level's goals still ask
 * for, along with the tick and the sounds. Two tests run a whole game: a drag, then Settle until
 * the board rests, then a reading of the goal widgets. The last one has only a world, a play and a
 * scene, and creates the clear events by hand, so the counting is checked with no widgets at all.
 */
#include "systems/GoalTrackingSystem.h"

#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"
#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "game/ScoreWidget.h"
#include "game/StarWidget.h"
#include "platform/gui/Image.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/CollectBlockersGoalTrackingSystem.h"
#include "systems/CollectCollectiblesGoalTrackingSystem.h"
#include "systems/CollectSlotsGoalTrackingSystem.h"
#include "systems/CollectTilesGoalTrackingSystem.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

class GoalTrackingSystemTest : public testing::Test
{
protected:
    // Amounts left, in the order of the widgets, which the tests expect to match the order of the
    // goals in the level text. A goal that is reached stays in the list with 0.
    std::vector<int> Amounts()
    {
        std::vector<int> amounts;
        for (const GoalWidget* goal : game.Screen().GetGoalsWidget()->Widgets())
            amounts.push_back(goal->Goal()->Amount());
        return amounts;
    }

    // Compares whole names, so a sound whose name only starts the same way does not count.
    int Played(const std::string& sound)
    {
        const auto names = game.SoundNames();
        return int(std::count(names.begin(), names.end(), sound));
    }

    // The goal's index is the index of its child object in the goals row. The tick is judged by
    // its image's Enabled flag, as the object is there for an unreached goal too.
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
    // Drops the sounds of starting the level, so the counts below come from the chain alone.
    game.ClearSounds();

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_TRUE(game.Settle());

    // Four tiles of colour 0 are cleared: 3 - 4 is held at 0, 5 - 4 leaves 1, and the goal for
    // colour 1 keeps its 5.
    EXPECT_EQ(Amounts(), (std::vector<int>{0, 1, 5}));
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
    // The chain has one tile more than the first goal needs; that extra tile must not sound the
    // goal again.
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

    // The chain breaks two ice slots and one jelly slot: 2 - 2 = 0 and 3 - 1 = 2. No blocker
    // breaks, so the last goal keeps its 1.
    EXPECT_EQ(Amounts(), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(Ticked(0));
}

// No goals row in the scene (a tool's scene, a test's): the play counts all the same.
TEST(GoalTrackingWithoutRowTest, EveryTrackingSystemCountsForThePlaysGoals)
{
    Platform::Services services;
    Platform::Ecs::World world;
    Play play;
    // The scene is built on these services, so the world and the play are provided before any
    // system is created in it.
    services.Provide(world);
    services.Provide(play);
    Platform::Scene scene{services};
    // The pointer is never read; its type alone tells the lambda which system to create.
    const auto track = [&]<class System>(System*)
    {
        auto& system = world.CreateSystem<System>(Platform::Ecs::SystemGroup::Simulation, scene);
        // No level is started here, so the test enables and initializes each system itself.
        system.Enabled = true;
        system.Initialize();
    };
    track(static_cast<CollectTilesGoalTrackingSystem*>(nullptr));
    track(static_cast<CollectSlotsGoalTrackingSystem*>(nullptr));
    track(static_cast<CollectBlockersGoalTrackingSystem*>(nullptr));
    track(static_cast<CollectCollectiblesGoalTrackingSystem*>(nullptr));
    // Each goal asks for 4, more than the events below can give, so no amount is cut off at zero
    // and a double count would show.
    play.Goals().Start(
        {{.Type = GoalType::CollectTiles, .ColorTileType = ColorTileType::Color3, .Amount = 4},
         {.Type = GoalType::CollectSlots, .SlotType = SlotType::Jelly, .Amount = 4},
         {.Type = GoalType::CollectBlockers, .BlockerType = BlockerType::Wood, .Amount = 4},
         {.Type = GoalType::CollectCollectibles,
          .CollectibleType = CollectibleType::Cupcake,
          .Amount = 4}},
        {});

    // Already shown, as the frame's pictures do: the goals have the last look.
    const ClearRecord shown{.Shown = true};
    world.CreateEntity(TileDestroyedEvent{ColorTileType::Color3, {}, shown});
    // No goal asks for this colour: the event must leave the tile goal alone and still be gone at
    // the end.
    world.CreateEntity(TileDestroyedEvent{ColorTileType::Color4, {}, shown});
    world.CreateEntity(SlotDestroyedEvent{SlotType::Jelly, {}, shown});
    world.CreateEntity(BlockerDestroyedEvent{BlockerType::Wood, {}, shown});
    world.CreateEntity(BlockerDestroyedEvent{BlockerType::Wood, {}, shown});
    world.CreateEntity(CollectibleCollectedEvent{CollectibleType::Cupcake, {}, shown});
    world.Update();
    // An event left over from the first update would be counted a second time here.
    world.Update();

    std::vector<int> amounts;
    for (const LevelGoal& goal : play.Goals().InOrder())
        amounts.push_back(goal.Amount());
    // One fitting tile, one slot and one collectible each take 4 to 3; the two blockers of the
    // same frame both count, so 4 becomes 2.
    EXPECT_EQ(amounts, (std::vector<int>{3, 3, 2, 3}));
    // Counts cannot be negative, so a sum of 0 means that no event of the four kinds is left.
    EXPECT_EQ(world.Query<TileDestroyedEvent>().Count() +
                  world.Query<SlotDestroyedEvent>().Count() +
                  world.Query<BlockerDestroyedEvent>().Count() +
                  world.Query<CollectibleCollectedEvent>().Count(),
              0);
}

} // namespace
} // namespace Quillaby
