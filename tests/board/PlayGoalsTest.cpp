/*
 * Checks how the goals of a level are counted down as pieces are cleared. A LevelGoal is built
 * from a record and a drawn colour, and decides which pieces it counts; PlayGoals builds its goals
 * from the records and a colour order at Start, then passes each cleared piece to them and tells a
 * listener about every goal that counted it. Start must come before counting, since it replaces
 * the goals and sets their amounts afresh. The records are only read, so the same list can start
 * several plays.
 */
#include "board/PlayGoals.h"

#include "support/GoalRecords.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace Quillaby
{
namespace
{

// Passed as the drawn colour where the goal is not a random one and the draw should make no
// difference.
constexpr ColorTileType Any = ColorTileType::Color1;

using namespace GoalRecords;

struct CountsCase
{
    // Becomes part of the generated test's name, so it must be unique and made of letters and
    // digits only.
    const char* Name;
    LevelGoalData Goal;
    ColorTileType RandomColor;
    GoalType Piece;
    // The number of an enum value whose enum depends on Piece, such as ColorTileType for tiles or
    // SlotType for slots; alone it does not identify a piece.
    int Type;
    bool Counted;
};

class LevelGoalCountsTest : public testing::TestWithParam<CountsCase>
{
};

// The goal is built directly with its drawn colour, so the match is tested without PlayGoals or a
// colour order.
TEST_P(LevelGoalCountsTest, AGoalCountsOnlyThePiecesItAsksFor)
{
    const CountsCase& c = GetParam();
    EXPECT_EQ(LevelGoal(c.Goal, c.RandomColor).Counts(c.Piece, c.Type), c.Counted);
}

// A piece counts only if both its kind and its number match. Several cases therefore reuse the
// goal's own number under another kind, such as the number of Ice given as a tile, and expect no
// match. For a random goal the drawn colour decides: with Color5 drawn, Color5 counts and Color1
// does not.
INSTANTIATE_TEST_SUITE_P(
    Pieces, LevelGoalCountsTest,
    testing::Values(CountsCase{"ATileOfTheGoalsColour", Tiles(ColorTileType::Color2, 3), Any,
                               GoalType::CollectTiles, int(ColorTileType::Color2), true},
                    CountsCase{"ATileOfAnotherColour", Tiles(ColorTileType::Color2, 3), Any,
                               GoalType::CollectTiles, int(ColorTileType::Color4), false},
                    CountsCase{"ATileGoalIgnoresTheDrawnColour", Tiles(ColorTileType::Color2, 3),
                               ColorTileType::Color5, GoalType::CollectTiles,
                               int(ColorTileType::Color5), false},
                    CountsCase{"ARandomGoalCountsTheDrawnColour",
                               RandomTiles(RandomColorTileType::RandomColor2, 3),
                               ColorTileType::Color5, GoalType::CollectTiles,
                               int(ColorTileType::Color5), true},
                    CountsCase{"ARandomGoalNotItsRecordsColour",
                               RandomTiles(RandomColorTileType::RandomColor2, 3),
                               ColorTileType::Color5, GoalType::CollectTiles,
                               int(ColorTileType::Color1), false},
                    CountsCase{"IceForAnIceGoal", Slots(SlotType::Ice, 2), Any,
                               GoalType::CollectSlots, int(SlotType::Ice), true},
                    CountsCase{"JellyIsNotIce", Slots(SlotType::Ice, 2), Any,
                               GoalType::CollectSlots, int(SlotType::Jelly), false},
                    CountsCase{"ATileWhoseNumberIsTheSlotsIsNoSlot", Slots(SlotType::Ice, 2), Any,
                               GoalType::CollectTiles, int(SlotType::Ice), false},
                    CountsCase{"StoneForAStoneGoal", Blockers(BlockerType::Stone, 2), Any,
                               GoalType::CollectBlockers, int(BlockerType::Stone), true},
                    CountsCase{"WoodIsNotStone", Blockers(BlockerType::Stone, 2), Any,
                               GoalType::CollectBlockers, int(BlockerType::Wood), false},
                    CountsCase{"ACollectibleWhoseNumberIsTheBlockersIsNoBlocker",
                               Blockers(BlockerType::Stone, 2), Any, GoalType::CollectCollectibles,
                               int(BlockerType::Stone), false},
                    CountsCase{"ADonutForADonutGoal", Collectibles(CollectibleType::Donut, 1), Any,
                               GoalType::CollectCollectibles, int(CollectibleType::Donut), true},
                    CountsCase{"ACakeIsNotADonut", Collectibles(CollectibleType::Donut, 1), Any,
                               GoalType::CollectCollectibles, int(CollectibleType::Cake), false}),
    [](const testing::TestParamInfo<CountsCase>& info) { return info.param.Name; });

// The amount is clamped: 2 - 1 gives 1, then 1 - 5 would give -4 but stays at 0, which completes
// the goal. The goal lowers its own amount, so the record still holds 2.
TEST(LevelGoalTest, TheAmountNeverGoesBelowZero)
{
    const LevelGoalData record = Tiles(ColorTileType::Color3, 2);
    LevelGoal goal(record, Any);
    goal.UpdateAmount(-1);
    EXPECT_EQ(goal.Amount(), 1);
    EXPECT_FALSE(goal.IsCompleted());
    goal.UpdateAmount(-5);
    EXPECT_EQ(goal.Amount(), 0);
    EXPECT_TRUE(goal.IsCompleted());
    EXPECT_EQ(record.Amount, 2) << "the record is never modified";
}

// Keeps every call in order in two parallel lists, so entry i of both belongs to the same counted
// piece and goal.
class Heard final : public PlayGoals::IListener
{
public:
    // The goal arrives as its position in the list given to Start, counted from 0.
    void OnGoalCounted(std::size_t goal, Platform::Vector3 where) override
    {
        counted.push_back(int(goal));
        from.push_back(where.X);
    }
    std::vector<int> counted;
    // The X of where each counted piece stood.
    std::vector<float> from;
};

// Reads the remaining amounts in goal order, so one comparison covers all goals, including those
// that should not have changed.
std::vector<int> Amounts(const PlayGoals& goals)
{
    std::vector<int> amounts;
    for (const LevelGoal& goal : goals.InOrder())
        amounts.push_back(goal.Amount());
    return amounts;
}

// The random colours pick from this by position: RandomColor1 takes Color5 and RandomColor2 takes
// Color2. RandomColor3 finds no third entry and falls back to Color1.
constexpr std::array Order{ColorTileType::Color5, ColorTileType::Color2};

TEST(PlayGoalsTest, ARandomGoalTakesTheColourAtItsPositionOfTheOrderOrColour1PastItsEnd)
{
    PlayGoals goals;
    // The random goals are listed out of step with the order, so a draw by the goal's place in the
    // list would fail: goal 0 asks for RandomColor2 and must get Color2, not Color5.
    goals.Start({RandomTiles(RandomColorTileType::RandomColor2, 1),
                 RandomTiles(RandomColorTileType::RandomColor1, 1),
                 RandomTiles(RandomColorTileType::RandomColor3, 1),
                 Tiles(ColorTileType::Color4, 1)},
                Order);

    ASSERT_EQ(goals.InOrder().size(), 4u);
    EXPECT_EQ(goals.InOrder()[0].Color(), ColorTileType::Color2);
    EXPECT_EQ(goals.InOrder()[1].Color(), ColorTileType::Color5);
    EXPECT_EQ(goals.InOrder()[2].Color(), ColorTileType::Color1) << "past the order's end";
    EXPECT_EQ(goals.InOrder()[3].Color(), ColorTileType::Color4);
}

TEST(PlayGoalsTest, APieceLowersEveryGoalCountingItInGoalOrderAndTellsTheListenerOfEach)
{
    PlayGoals goals;
    Heard heard;
    // Goals 0 and 2 both end up asking for Color2, the second through its draw from Order, so one
    // such tile lowers both: 3, 2, 1, 1 becomes 2, 2, 0, 1.
    goals.Start({Tiles(ColorTileType::Color2, 3), Slots(SlotType::Ice, 2),
                 RandomTiles(RandomColorTileType::RandomColor2, 1),
                 Tiles(ColorTileType::Color1, 1)},
                Order);
    goals.SetListener(&heard);

    goals.CountCleared(GoalType::CollectTiles, int(ColorTileType::Color2), {1.5f, -2.0f, 0.0f});
    EXPECT_EQ(Amounts(goals), (std::vector<int>{2, 2, 0, 1}));
    EXPECT_EQ(heard.counted, (std::vector<int>{0, 2}));
    EXPECT_EQ(heard.from, (std::vector<float>{1.5f, 1.5f})) << "each hears where the piece stood";

    // Goal 2 is already at 0 here. Its amount stays there, yet the listener is called for it
    // again, so a listener cannot take a call to mean that the amount fell.
    goals.CountCleared(GoalType::CollectTiles, int(ColorTileType::Color2));
    EXPECT_EQ(Amounts(goals), (std::vector<int>{1, 2, 0, 1})) << "a met goal stays at 0";
    EXPECT_EQ(heard.counted, (std::vector<int>{0, 2, 0, 2})) << "and is still told of";

    // Null is a valid listener and stops the calls without stopping the counting.
    goals.SetListener(nullptr);
    goals.CountCleared(GoalType::CollectSlots, int(SlotType::Ice));
    EXPECT_EQ(Amounts(goals), (std::vector<int>{1, 1, 0, 1})) << "counted with none listening";
    EXPECT_EQ(heard.counted.size(), 4u);
}

TEST(PlayGoalsTest, AllAreMetOnlyWhenEveryGoalIsAtZeroAndAtOnceWithoutGoals)
{
    PlayGoals goals;
    // With no goals there is nothing left to meet, so the answer is true both before the first
    // Start and after a Start with an empty list.
    EXPECT_TRUE(goals.AllMet()) << "no play started: no goals";
    goals.Start({Tiles(ColorTileType::Color1, 1), Blockers(BlockerType::Wood, 1)}, Order);
    EXPECT_FALSE(goals.AllMet());
    goals.CountCleared(GoalType::CollectTiles, int(ColorTileType::Color1));
    EXPECT_FALSE(goals.AllMet());
    goals.CountCleared(GoalType::CollectBlockers, int(BlockerType::Wood));
    EXPECT_TRUE(goals.AllMet());
    goals.Start({}, Order);
    EXPECT_TRUE(goals.AllMet());
}

TEST(PlayGoalsTest, TheOpenGoalsLeaveOutTheMetOnesAndAStartRestoresEveryAmount)
{
    PlayGoals goals;
    // Kept in a variable because the second Start reuses it, which works only if counting leaves
    // the records alone.
    const std::vector<LevelGoalData> records{Tiles(ColorTileType::Color1, 1),
                                             Collectibles(CollectibleType::Cake, 2),
                                             RandomTiles(RandomColorTileType::RandomColor1, 1)};
    goals.Start(records, Order);
    goals.CountCleared(GoalType::CollectTiles, int(ColorTileType::Color1));
    goals.CountCleared(GoalType::CollectCollectibles, int(CollectibleType::Cake));

    // Filled with an unrelated goal first, so the size check fails if ReadOpen appends instead of
    // replacing.
    std::vector<LevelGoal> open{LevelGoal(Tiles(ColorTileType::Color6, 9), Any)};
    // The tile goal has reached 0 and drops out. The cake goal at 1 and the untouched random goal
    // remain, still in goal order.
    goals.ReadOpen(open);
    ASSERT_EQ(open.size(), 2u) << "the view's old goals replaced";
    EXPECT_EQ(open[0].Type(), GoalType::CollectCollectibles);
    EXPECT_EQ(open[0].Amount(), 1);
    EXPECT_EQ(open[1].Color(), ColorTileType::Color5) << "a random goal with its drawn colour";

    // The amounts return to 1, 2, 1 and RandomColor1 is drawn again, now giving Color3 instead of
    // Color5.
    goals.Start(records, std::array{ColorTileType::Color3});
    EXPECT_EQ(Amounts(goals), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(goals.InOrder()[2].Color(), ColorTileType::Color3) << "drawn from the new order";
}

} // namespace
} // namespace Quillaby
