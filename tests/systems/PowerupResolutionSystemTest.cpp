#include "systems/PowerupResolutionSystem.h"

#include "board/BlastEffect.h"
#include "board/LevelGoal.h"
#include "board/PowerupEffect.h"
#include "core/GameConfiguration.h"
#include "core/GameState.h"
#include "core/events/ResolveBombPowerupEvent.h"
#include "core/events/ResolveColorBombPowerupEvent.h"
#include "core/events/ResolveCrusherPowerupEvent.h"
#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "platform/anim/MotionSettings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "support/LevelSketch.h"
#include "systems/BombPowerupResolutionSystem.h"
#include "systems/CrusherPowerupResolutionSystem.h"
#include "systems/PowerupTestSupport.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace PowerupTestSupport;

// Five by five, no two neighbours of one colour in a row; `cells` replace
// single cells: {x, y, token}.
struct Replace
{
    int X;
    int Y;
    // A colour, blocker or collectible, with "+" for a boost and "/" for what lies in the slot
    // under it. A "." leaves the cell without a tile, as in "./jelly".
    std::string Token;
};

std::vector<std::string> MixedBoard(const std::vector<Replace>& cells = {})
{
    std::vector<std::vector<std::string>> grid(5, std::vector<std::string>(5));
    // A step right changes the colour number by 1, a step down by 2 and a diagonal step by 1 or 3,
    // modulo 5, so touching cells differ. Row 0 is c0 c1 c2 c3 c4 and row 1 is c2 c3 c4 c0 c1.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            grid[std::size_t(y)][std::size_t(x)] = "c" + std::to_string((x + 2 * y) % 5);
    // Replacements go in last and the later of two for one cell wins. X and Y must lie in 0 to 4,
    // as the indexing is unchecked. A replacement can bring equal colours together: c0 at {2, 2}
    // touches the c0 at {1, 2}.
    for (const Replace& cell : cells)
        grid[std::size_t(cell.Y)][std::size_t(cell.X)] = cell.Token;
    std::vector<std::string> rows;
    for (const auto& row : grid)
    {
        std::string text;
        for (const std::string& token : row)
            text += (text.empty() ? "" : " ") + token;
        rows.push_back(text);
    }
    return rows;
}

// Comparing whole vectors checks the order as well as the content.
TEST(BombPowerupCells, TheCentreThenItsRowThenTheRowAboveThenTheRowBelow)
{
    EXPECT_EQ(BombPowerupResolutionSystem::Cells(2, 2, 5, 5),
              (std::vector<int>{12, 11, 13, 6, 7, 8, 16, 17, 18}));
    // Clipping has to go by column and row, not by index alone: the cell left of index 5 would be
    // 4, which is the far end of row 0.
    EXPECT_EQ(BombPowerupResolutionSystem::Cells(0, 0, 5, 5), (std::vector<int>{0, 1, 5, 6}));
    EXPECT_EQ(BombPowerupResolutionSystem::Cells(4, 4, 5, 5), (std::vector<int>{24, 23, 18, 19}));
}

// A tap of a powerup on one cell and what it destroys.
struct TapCase
{
    // Becomes the suffix of the test's name, so it must be unique within its suite and made of
    // letters and digits.
    const char* Name;
    // Passed to MixedBoard as the cells to replace.
    std::vector<Replace> Cells;
    BoardCell Target;
    // Destroyed entities, in board order.
    std::vector<int> Destroyed;
    // Cells whose slot is destroyed.
    std::vector<BoardCell> SlotsGone;
};
using BombCase = TapCase;
using CrusherCase = TapCase;

class BombPowerupTest : public testing::TestWithParam<BombCase>
{
protected:
    GameFixture game;
};

TEST_P(BombPowerupTest, ATapClearsTheNineCellsTheBoardHas)
{
    const BombCase& c = GetParam();
    game.StartLevel(MixedBoard(c.Cells));
    // A board with no chain is shuffled first.
    ASSERT_TRUE(game.Settle());
    // Taken after settling, so each index refers to the cell where the tile lies when tapped.
    const auto before = Snapshot(game);
    StartPowerup<ResolveBombPowerupEvent>(game);
    ASSERT_TRUE(InputLocked(game));
    // Drops the sounds of the level start and the shuffle, so the count below belongs to the tap
    // alone.
    game.ClearSounds();

    TapCell(game, c.Target);

    // Read before the board settles. Destroyed must be in ascending order, because DestroyedCells
    // walks the snapshot from index 0 and the vectors are compared element by element.
    EXPECT_EQ(DestroyedCells(game, before), c.Destroyed);
    // Slots need their own check, since DestroyedCells looks only at tile entities. A slot that
    // breaks without being listed here does not fail the test.
    for (const BoardCell cell : c.SlotsGone)
        EXPECT_FALSE(HasSlot(game, cell)) << cell.X << "," << cell.Y;
    EXPECT_FALSE(game.System<BombPowerupResolutionSystem>().IsResolvingPowerup());
    const auto sounds = game.SoundNames();
    // One sound for the whole blast, however many tiles it clears.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TileMatch"), 1);
    EXPECT_TRUE(game.Settle()) << "the board comes to rest with input unlocked";
}

// Worked for Edge: the tap at {2, 0} has no row above, leaving 1, 2, 3 of row 0 and 6, 7, 8 of row
// 1. In the last two cases index 11 (grass) and index 13 (cake) are missing from the list because
// those entities survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, BombPowerupTest,
    testing::Values(BombCase{"Corner", {}, {0, 0}, {0, 1, 5, 6}, {}},
                    BombCase{"Edge", {}, {2, 0}, {1, 2, 3, 6, 7, 8}, {}},
                    BombCase{"Inside", {}, {2, 2}, {6, 7, 8, 11, 12, 13, 16, 17, 18}, {}},
                    // The stone is beside the cleared tiles; grass never breaks.
                    BombCase{"StoneBreaksGrassStays",
                             {{3, 2, "stone"}, {1, 2, "grass"}},
                             {2, 2},
                             {6, 7, 8, 12, 13, 16, 17, 18},
                             {}},
                    // The cake stays in place; the ice under it breaks.
                    BombCase{"CollectibleStaysItsSlotGoes",
                             {{3, 2, "cake/ice"}, {1, 1, "c0/jelly"}},
                             {2, 2},
                             {6, 7, 8, 11, 12, 16, 17, 18},
                             {{3, 2}, {1, 1}}}),
    [](const testing::TestParamInfo<BombCase>& info) { return info.param.Name; });

class CrusherPowerupTest : public testing::TestWithParam<CrusherCase>
{
protected:
    GameFixture game;
};

// Follows the bomb test's order: settle, snapshot, start, tap, then compare before anything else
// can change the board.
TEST_P(CrusherPowerupTest, ATapDestroysTheTopmostThingOfTheCell)
{
    const CrusherCase& c = GetParam();
    game.StartLevel(MixedBoard(c.Cells));
    ASSERT_TRUE(game.Settle());
    const auto before = Snapshot(game);
    StartPowerup<ResolveCrusherPowerupEvent>(game);

    TapCell(game, c.Target);

    EXPECT_EQ(DestroyedCells(game, before), c.Destroyed);
    for (const BoardCell cell : c.SlotsGone)
        EXPECT_FALSE(HasSlot(game, cell)) << cell.X << "," << cell.Y;
    EXPECT_FALSE(game.System<CrusherPowerupResolutionSystem>().IsResolvingPowerup());
    EXPECT_TRUE(game.Settle());
    EXPECT_FALSE(game.Board().TileEntities[std::size_t(c.Target.ToIndex(5))].IsNull())
        << "gravity fills the cell";
}

// Each case expects index 12 alone, which is {2, 2} on a board five wide. TileOnIce also loses its
// slot, so one tap removes both the tile and the ice.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrusherPowerupTest,
    testing::Values(CrusherCase{"TileOnIce", {{2, 2, "c0/ice"}}, {2, 2}, {12}, {{2, 2}}},
                    CrusherCase{"GrassBlocker", {{2, 2, "grass"}}, {2, 2}, {12}, {}},
                    // The boosted tile goes without its blast.
                    CrusherCase{"BoostedTile", {{2, 2, "c0+cross"}}, {2, 2}, {12}, {}},
                    CrusherCase{"CollectibleIsCollected", {{2, 2, "cake"}}, {2, 2}, {12}, {}}),
    [](const testing::TestParamInfo<CrusherCase>& info) { return info.param.Name; });

class PowerupTest : public testing::Test
{
protected:
    GameFixture game;
};

// A cell under grass in the top row is never filled from above.
TEST_F(PowerupTest, TheCrusherBreaksTheJellyOfAnEmptyCell)
{
    game.StartLevel(MixedBoard({{2, 0, "grass"}, {2, 1, "./jelly"}}));
    ASSERT_TRUE(game.Settle());
    // Index 7 is {2, 1}. Without this check a tile could have fallen in, and the test would no
    // longer cover an empty cell.
    ASSERT_TRUE(game.Board().TileEntities[7].IsNull()) << "the cell stays empty";
    StartPowerup<ResolveCrusherPowerupEvent>(game);

    TapCell(game, {2, 1});

    EXPECT_FALSE(HasSlot(game, {2, 1}));
    EXPECT_FALSE(game.System<CrusherPowerupResolutionSystem>().IsResolvingPowerup());
    EXPECT_FALSE(InputLocked(game));
}

TEST_F(PowerupTest, ATapOnTheBackgroundKeepsThePowerupWaitingAndTheChainInputLocked)
{
    game.StartLevel(MixedBoard());
    const auto before = Snapshot(game);
    StartPowerup<ResolveBombPowerupEvent>(game);

    game.TapAt(Background());
    // Gives the system time to drop the powerup wrongly, if it were going to, before the checks.
    game.StepFrames(30);

    EXPECT_TRUE(game.System<BombPowerupResolutionSystem>().IsResolvingPowerup());
    EXPECT_TRUE(InputLocked(game));
    EXPECT_TRUE(DestroyedCells(game, before).empty());

    TapCell(game, {2, 2});
    // The same powerup still works on a valid tap, and an inside cell yields the full nine.
    EXPECT_EQ(DestroyedCells(game, before).size(), 9u);
}

TEST_F(PowerupTest, AChainCanBeDrawnRightAfterTheEffectWhileTheBoardStillFalls)
{
    game.StartLevel(TopRowBoard());
    StartPowerup<ResolveCrusherPowerupEvent>(game);
    TapCell(game, {4, 3});
    ASSERT_FALSE(game.IsAtRest()) << "the column above the crushed tile falls";
    // Both values are taken after the crusher, so the checks below see only the chain's tiles and
    // its one move.
    const int moves = game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves();
    const auto before = Snapshot(game);

    // Uses columns 0 to 2, away from column 4, which is still falling.
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});

    EXPECT_EQ(DestroyedCells(game, before), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), moves - 1);
    EXPECT_TRUE(game.Settle());
}

// A powerup tapped on the top row's middle tile: what it destroys, and how
// many sweeps and flashes show at the tap and once its lead has passed.
struct EffectCase
{
    const char* Name;
    std::function<void(GameFixture&)> Start;
    std::vector<int> Destroyed;
    float Lead;
    int BlastAtTap;
    int BlastAfterLead;
};

std::vector<EffectCase> EffectCases()
{
    return {
        {"crusher",
         StartPowerup<ResolveCrusherPowerupEvent>,
         {2},
         PowerupEffect::SwingSeconds,
         0,
         3},
        {"bomb",
         StartPowerup<ResolveBombPowerupEvent>,
         {1, 2, 3, 6, 7, 8},
         PowerupEffect::FuseSeconds,
         0,
         2},
        {"colour bomb", StartPowerup<ResolveColorBombPowerupEvent>, {0, 1, 2, 3, 4}, 0.0f, 1, 1},
    };
}

// The crusher's hammer swings onto its cell and strikes (a flash and a small
// cross), the bomb's fuse burns down before one wide sweep over three rows,
// the colour bomb flashes on the tapped tile and sends its sparks. The board
// has changed in the tap's frame all the same, the struck pictures held on
// their cells until the effect reaches them.
TEST_F(PowerupTest, EachPowerupShowsItsOwnEffectWhileTheBoardChangesAtOnce)
{
    for (const EffectCase& c : EffectCases())
    {
        SCOPED_TRACE(c.Name);
        game.StartLevel(TopRowBoard());
        ASSERT_TRUE(game.Settle());
        const BlastEffect* blast = game.Scene().FindObjectOfType<BlastEffect>();
        const PowerupEffect* look = game.Scene().FindObjectOfType<PowerupEffect>();
        ASSERT_NE(blast, nullptr);
        ASSERT_NE(look, nullptr);
        ASSERT_EQ(blast->ActiveCount() + look->ActiveCount(), 0);
        c.Start(game);
        const auto before = Snapshot(game);

        TapCell(game, {2, 0});

        EXPECT_EQ(DestroyedCells(game, before), c.Destroyed) << "the rules do not wait";
        EXPECT_EQ(blast->ActiveCount(), c.BlastAtTap);
        EXPECT_GT(look->ActiveCount(), int(c.Destroyed.size())) << "its pictures and the held";
        game.StepSeconds(c.Lead);
        EXPECT_EQ(blast->ActiveCount(), c.BlastAfterLead);
        game.StepSeconds(PowerupEffect::SweepSeconds + PowerupEffect::PopSeconds);
        EXPECT_EQ(look->ActiveCount(), 0) << "every picture is put away";
        EXPECT_TRUE(game.Settle());
    }
}

// Calmer motion: the strikes show at once, nothing swings, burns or flies.
TEST_F(PowerupTest, WithCalmerMotionOnlyTheStrikesShowAtOnce)
{
    for (const EffectCase& c : EffectCases())
    {
        SCOPED_TRACE(c.Name);
        game.StartLevel(TopRowBoard());
        ASSERT_TRUE(game.Settle());
        game.Scene().GetServices().Get<Platform::Anim::MotionSettings>().Reduced = true;
        const BlastEffect* blast = game.Scene().FindObjectOfType<BlastEffect>();
        const PowerupEffect* look = game.Scene().FindObjectOfType<PowerupEffect>();
        ASSERT_NE(look, nullptr);
        c.Start(game);
        const auto before = Snapshot(game);

        TapCell(game, {2, 0});

        EXPECT_EQ(DestroyedCells(game, before), c.Destroyed);
        EXPECT_EQ(blast->ActiveCount(), c.BlastAfterLead);
        EXPECT_EQ(look->ActiveCount(), 0);
        EXPECT_TRUE(game.Settle());
    }
}

// A replay starts on a clean board: no hammer still swinging over it, no
// picture of the old board held on a cell.
TEST_F(PowerupTest, ARestartPutsAwayTheEffectStillPlaying)
{
    game.StartLevel(TopRowBoard());
    ASSERT_TRUE(game.Settle());
    const PowerupEffect* look = game.Scene().FindObjectOfType<PowerupEffect>();
    ASSERT_NE(look, nullptr);
    StartPowerup<ResolveCrusherPowerupEvent>(game);
    TapCell(game, {2, 0});
    ASSERT_GT(look->ActiveCount(), 0);

    game.Screen().RestartGame();
    game.StepFrames(1);

    EXPECT_EQ(look->ActiveCount(), 0);
    EXPECT_TRUE(game.Settle());
}

// Nearest first, one step apart, the last arriving within the sweep's time
// however many tiles there are.
TEST(PowerupEffectSweep, SparksArriveInTurnWithinTheSweep)
{
    for (const int count : {1, 5, 12, 64})
    {
        SCOPED_TRACE(count);
        EXPECT_FLOAT_EQ(PowerupEffect::SweepArrival(0, count), PowerupEffect::SparkFlightSeconds);
        for (int i = 1; i < count; ++i)
            EXPECT_GT(PowerupEffect::SweepArrival(i, count),
                      PowerupEffect::SweepArrival(i - 1, count));
        EXPECT_LE(PowerupEffect::SweepArrival(count - 1, count) + PowerupEffect::PopSeconds,
                  PowerupEffect::SweepSeconds + 1e-6f);
    }
    EXPECT_FLOAT_EQ(PowerupEffect::SweepArrival(1, 5) - PowerupEffect::SweepArrival(0, 5),
                    PowerupEffect::SweepStepSeconds)
        << "a few tiles are reached at the full step";
}

// The blast at {1, 1} covers exactly the three by three block of c0, so the goal drops from 12 to
// 12 - 9 = 3 and nine tiles score. The 10 moves of the sketch stay untouched.
TEST_F(PowerupTest, APowerupsDestructionCountsForGoalsAndScoreAndSpendsNoMove)
{
    LevelSketch sketch{{"c0 c0 c0 c1 c2", "c0 c0 c0 c2 c1", "c0 c0 c0 c1 c2", "c1 c2 c1 c2 c1"},
                       10,
                       R"({"Type": "CollectTiles", "ColorTileType": 0, "Amount": 12})"};
    game.StartLevel(PlayLevel(sketch));
    StartPowerup<ResolveBombPowerupEvent>(game);

    TapCell(game, {1, 1});
    ASSERT_TRUE(game.Settle());

    EXPECT_EQ(game.Screen().GetGoalsWidget()->Widgets().front()->Goal()->Amount(), 3);
    EXPECT_EQ(game.Screen().GetGameState()->Score,
              9 * game.Screen().GetGameConfig()->DefaultTileScore);
    EXPECT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), 10);
}

} // namespace
} // namespace Quillaby
