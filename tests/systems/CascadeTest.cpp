/*
 * Plays chains and raises gravity requests on small sketched boards, then checks how the cascade
 * behind them ends. A cleared chain leads to gravity and refill, a collectible that reaches the
 * bottom adds another gravity pass, and at the end input is unlocked and a single
 * GravityFinishedEvent has been seen. Such events may be gone a frame later, so an EventCounter
 * has to exist before the action and do the stepping itself. Frames stepped directly on the
 * fixture are not watched by it.
 */
#include "CascadeProbe.h"
#include "core/components/CollectibleData.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/GravityFinishedEvent.h"
#include "systems/GravitySystem.h"
#include "systems/PlayerInputSystem.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace CascadeProbe;

int Occurrences(GameFixture& game, const std::string& sound)
{
    const auto names = game.SoundNames();
    return int(std::count(names.begin(), names.end(), sound));
}

int CollectiblesOnBoard(GameFixture& game)
{
    int count = 0;
    for (const auto entity : game.Board().TileEntities)
        count += game.World().HasComponent<CollectibleData>(entity) ? 1 : 0;
    return count;
}

struct MoveCase
{
    std::string Name;
    std::vector<std::string> Rows;
    std::vector<Cell> Chain;
};

void PrintTo(const MoveCase& testCase, std::ostream* out)
{
    *out << testCase.Name;
}

class CascadeSettleTest : public ::testing::TestWithParam<MoveCase>
{
};

// A move always ends with input unlocked and one GravityFinishedEvent, also
// when its gravity pass and refill move and create nothing.
TEST_P(CascadeSettleTest, AMoveEndsWithOneSettleSignal)
{
    GameFixture game;
    game.StartLevel(GetParam().Rows);
    // The counter looks once when it is built and Finger steps through it, so the frames of the
    // drag are watched too. A chain of three cells takes three frames: the press, one move, and
    // the last move together with the release.
    EventCounter<GravityFinishedEvent> finished(game);
    game.ClearSounds();

    Finger(game, finished).Drag(GetParam().Chain);
    // Steps int(2.0 * 60) + 1 = 121 watched frames. Settle comes after the count is checked,
    // because its frames bypass the counter.
    finished.StepSeconds(2.0f);

    EXPECT_EQ(Occurrences(game, "TileMatch"), 1);
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
    EXPECT_EQ(finished.Seen(), 1);
    EXPECT_TRUE(game.Settle());
}

// Rows run from top to bottom and a cell is {column, row}. In the last case column 0 loses row 1
// and column 1 loses rows 1 and 2, all beneath the grass of row 0, so no tile can drop in and none
// is created.
INSTANTIATE_TEST_SUITE_P(
    Moves, CascadeSettleTest,
    ::testing::Values(MoveCase{"PlainMove", {"c1 c2 c3", "c0 c0 c0"}, {{0, 1}, {1, 1}, {2, 1}}},
                      MoveCase{"ChainUnderGrassWithNothingAbove",
                               {"grass grass grass", "c0 c0 c0"},
                               {{0, 1}, {1, 1}, {2, 1}}},
                      MoveCase{"EveryClearedCellUnderBlockers",
                               {"grass grass c2", "c0 c0 grass", "c3 c0 c4"},
                               {{0, 1}, {1, 1}, {1, 2}}}),
    [](const auto& info) { return info.param.Name; });

TEST(CascadeRestTest, AfterAClearUnderBlockersTheNextMovePlays)
{
    GameFixture game;
    game.StartLevel({"grass grass grass", "c0 c0 c0", "c1 c1 c1"});

    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    ASSERT_TRUE(game.Settle());
    // The grass in row 0 shuts off the refill, so row 1 stays empty for good and the second move
    // has to play on a board with holes.
    for (int x = 0; x < 3; ++x)
        EXPECT_TRUE(EntityAt(game, {x, 1}).IsNull());

    game.DragAcross({{0, 2}, {1, 2}, {2, 2}});
    ASSERT_TRUE(game.Settle());
    for (int x = 0; x < 3; ++x)
        EXPECT_TRUE(EntityAt(game, {x, 2}).IsNull());
}

TEST(CascadeRestTest, AGravityRequestOnAFullBoardUnlocksInTheSameFrame)
{
    GameFixture game;
    game.StartLevel({"c0 c1", "c2 c3"});
    auto& input = game.System<PlayerInputSystem>();
    // Locked by hand, as no move is played: an unlocked input afterwards can only come from
    // handling the request below.
    input.LockInput();
    EventCounter<GravityFinishedEvent> finished(game);

    game.World().CreateEntity(ApplyGravityData{0, 0, MoveDirection::Vertical});
    finished.StepFrames(1);

    EXPECT_FALSE(input.IsInputLocked());
    EXPECT_EQ(finished.Seen(), 1);
}

// BelowTheChain is the column 0 entry of a third row. When it is empty there is no third row, and
// row 1, where the cake lands, is itself the bottom.
struct CollectibleCase
{
    std::string Name;
    std::string BelowTheChain;
    bool Collected = false;
};

void PrintTo(const CollectibleCase& testCase, std::ostream* out)
{
    *out << testCase.Name;
}

class CascadeCollectibleTest : public ::testing::TestWithParam<CollectibleCase>
{
};

// The cake drops from row 0 into row 1 when the chain of row 1 clears.
TEST_P(CascadeCollectibleTest, ACollectibleIsCollectedOnlyAtTheBottom)
{
    const CollectibleCase& column = GetParam();
    GameFixture game;
    std::vector<std::string> rows{"cake c1 c2", "c0 c0 c0"};
    if (!column.BelowTheChain.empty())
        rows.push_back(column.BelowTheChain + " c3 c4");
    game.StartLevel(rows);
    EventCounter<GravityFinishedEvent> finished(game);
    game.ClearSounds();

    // This drag steps the fixture directly, so the counter next looks one frame after it ends and
    // then follows 181 frames.
    game.DragAcross({{0, 1}, {1, 1}, {2, 1}});
    finished.StepSeconds(3.0f);

    EXPECT_TRUE(game.Settle());
    EXPECT_EQ(CollectiblesOnBoard(game), column.Collected ? 0 : 1);
    EXPECT_EQ(Occurrences(game, "Collectable"), column.Collected ? 1 : 0);
    // The collectible's own gravity pass belongs to the cascade: one settle
    // signal, at its end, and never one while the gravity is still to come.
    EXPECT_EQ(finished.Seen(), 1);
    if (column.Collected)
    {
        // Row 1 can only be occupied again if gravity ran once more after the cake was taken out.
        EXPECT_NE(ObjectAt(game, {0, 1}), nullptr) << "its cell is filled from above";
    }
    else
    {
        EXPECT_TRUE(game.World().HasComponent<CollectibleData>(EntityAt(game, {0, 1})));
    }
}

INSTANTIATE_TEST_SUITE_P(Landings, CascadeCollectibleTest,
                         ::testing::Values(CollectibleCase{"InTheBottomRow", "", true},
                                           CollectibleCase{"AboveABottomHole", "hole", true},
                                           CollectibleCase{"OnABlocker", "grass", false},
                                           CollectibleCase{"OnATile", "c5", false}),
                         [](const auto& info) { return info.param.Name; });

// While a booster explodes, its own delayed gravity fills the cell.
TEST(CascadeCollectibleGravityTest, CollectingRaisesGravityOnlyWhenNoBoosterExplodes)
{
    // The cake falls from row 1 to the empty bottom cell of column 0 and is collected there. With
    // no booster exploding, one more pass fills {0, 2}. With the flag set, that pass is left to a
    // booster, and since the flag is set by hand and no booster exists here, the cell stays empty.
    for (const bool exploding : {false, true})
    {
        SCOPED_TRACE(exploding ? "booster exploding" : "no booster");
        GameFixture game;
        game.StartLevel({"c1 c2", "cake c3", ". c4"});
        game.System<PlayerInputSystem>().SetBoosterExploding(exploding);
        game.World().CreateEntity(ApplyGravityData{0, 0, MoveDirection::Vertical});
        game.StepFrames(1);
        // Read after the frame that handles the request, so the pass that drops the cake is
        // already included and only the one raised by collecting can add to it.
        const int passes = game.System<GravitySystem>().PassCount();
        game.ClearSounds();

        game.StepSeconds(1.0f);

        EXPECT_EQ(Occurrences(game, "Collectable"), 1);
        EXPECT_EQ(CollectiblesOnBoard(game), 0);
        EXPECT_EQ(game.System<GravitySystem>().PassCount(), passes + (exploding ? 0 : 1));
        EXPECT_EQ(EntityAt(game, {0, 2}).IsNull(), exploding);
    }
}

} // namespace
} // namespace Quillaby
