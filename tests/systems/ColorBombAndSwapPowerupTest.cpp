/*
 * Checks two powerups that wait for the player to pick tiles: one clears every tile of the tapped
 * colour, the other exchanges two tiles. Each test starts a level, takes a snapshot of the board's
 * entities, starts the powerup and then taps or drags through the game's input. The results are
 * judged against that snapshot, so it has to be taken before the move and taken again before
 * another one. The swap tests also follow the pictures, which cross after the board itself has
 * already changed.
 */
#include "core/components/TilePosition.h"
#include "core/events/ResolveColorBombPowerupEvent.h"
#include "core/events/ResolveSwapPowerupEvent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "systems/ColorBombPowerupResolutionSystem.h"
#include "systems/PowerupTestSupport.h"
#include "systems/SwapPowerupResolutionSystem.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace PowerupTestSupport;

// Counts from the last ClearSounds on, so a test clears the list just before the action it
// measures.
int Played(GameFixture& game, const std::string& sound)
{
    const auto names = game.SoundNames();
    return int(std::count(names.begin(), names.end(), sound));
}

// Cells holds board indices, X + Y * width, in ascending order. The lists are compared as vectors,
// so the order matters as well as the content.
struct ColorBombCase
{
    const char* Name;
    std::vector<std::string> Rows;
    BoardCell Target;
    std::vector<int> Cells;
};

class ColorBombPowerupTest : public testing::TestWithParam<ColorBombCase>
{
protected:
    GameFixture game;
};

// The sound list is cleared after the powerup starts, so only the tap and what follows it count.
// One TileMatch shows that the tiles went in a single clear and not one by one. Booster is checked
// twice, since a booster might be armed by the clear and go off only in a later frame.
TEST_P(ColorBombPowerupTest, EveryTileOfTheTappedColourGoesInOneClear)
{
    const ColorBombCase& c = GetParam();
    game.StartLevel(c.Rows);
    const auto before = Snapshot(game);
    StartPowerup<ResolveColorBombPowerupEvent>(game);
    game.ClearSounds();

    TapCell(game, c.Target);

    EXPECT_EQ(game.System<ColorBombPowerupResolutionSystem>().LastCells(), c.Cells);
    EXPECT_EQ(DestroyedCells(game, before), c.Cells);
    EXPECT_EQ(Played(game, "TileMatch"), 1);
    EXPECT_EQ(Played(game, "Booster"), 0);
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(Played(game, "Booster"), 0) << "no booster detonates later either";
}

// In the lone tile case the target {3, 1} on a board four wide is index 3 + 1 * 4 = 7, the single
// c5, so a colour with one tile still clears. In the booster case the c0 tiles sit at the even
// indices of a three by three board; the c1 tiles at 1, 3, 5 and 7 must survive, although a
// detonating row or column booster would reach some of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorBombPowerupTest,
    testing::Values(
        // Twelve red tiles; the tapped one is the last in board order.
        ColorBombCase{"TwelveRed",
                      {"c0 c1 c0 c1 c0", "c1 c0 c1 c0 c1", "c0 c1 c0 c1 c0", "c1 c0 c1 c0 c1",
                       "c2 c3 c2 c3 c0"},
                      {4, 4},
                      {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 24}},
        ColorBombCase{"LoneTile", {"c0 c1 c2 c3", "c1 c2 c3 c5", "c2 c3 c1 c2"}, {3, 1}, {7}},
        ColorBombCase{"RedTilesWithBoosters",
                      {"c0+h c1 c0+star", "c1 c0+v c1", "c0+cross c1 c0"},
                      {1, 1},
                      {0, 2, 4, 6, 8}}),
    [](const testing::TestParamInfo<ColorBombCase>& info) { return info.param.Name; });

// Every test begins with the swap powerup already waiting for its first tile. The board is four
// cells wide, which the helpers rely on when they pass 4 to ToIndex.
class SwapPowerupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        game.StartLevel({"c0 c1 c2 c3", "c1 c2 c3 c4", "c2 c3 c4 c5", "c3 c4 c5 c0"});
        before = Snapshot(game);
        StartPowerup<ResolveSwapPowerupEvent>(game);
    }

    Entity At(BoardCell cell) { return game.Board().TileEntities[std::size_t(cell.ToIndex(4))]; }
    Platform::GameObject* ObjectAt(BoardCell cell)
    {
        return game.Board().TileGos[std::size_t(cell.ToIndex(4))];
    }
    // The entity that stood in the cell when the last snapshot was taken, not the one there now.
    Entity Before(BoardCell cell) { return before[std::size_t(cell.ToIndex(4))]; }

    // Both cells hold the other's tile, in the arrays and in the tiles' own cells.
    void ExpectExchanged(BoardCell a, BoardCell b)
    {
        EXPECT_EQ(At(a), Before(b));
        EXPECT_EQ(At(b), Before(a));
        const TilePosition cellA = game.World().GetComponent<TilePosition>(At(a));
        EXPECT_EQ(cellA.X, a.X);
        EXPECT_EQ(cellA.Y, a.Y);
        // An exchange also ends the powerup and gives input back at once, without waiting for the
        // pictures to cross.
        EXPECT_FALSE(game.System<SwapPowerupResolutionSystem>().IsResolvingPowerup());
        EXPECT_FALSE(InputLocked(game));
        EXPECT_TRUE(DestroyedCells(game, before).empty());
    }

    Platform::Vector2 Screen(BoardCell cell) { return game.CellScreenPosition(cell); }

    GameFixture game;
    std::vector<Entity> before;
};

// The end point is listed twice, so the path stays on the second tile for a step instead of ending
// on arrival. The board is read right after the drag, while the pictures are still on their way.
TEST_F(SwapPowerupTest, ARightNeighbourTradesPlacesAtOnceAndTheTilesCrossIn03Seconds)
{
    const std::vector<Platform::Vector2> drag = {Screen({1, 1}), Screen({2, 1}), Screen({2, 1})};
    game.DragAlong(drag);
    ExpectExchanged({1, 1}, {2, 1});
    Platform::GameObject* moved = ObjectAt({2, 1});
    ASSERT_NE(moved, nullptr);
    // Index 6 is cell {2, 1}, as 2 + 1 * 4 = 6. The board already lists the tile there, but its
    // picture has not arrived.
    EXPECT_NE(moved->GetTransform().Position().X, game.Board().TilePositions[6].X)
        << "still crossing";
    EXPECT_GT(moved->GetComponent<Platform::Render::SpriteRenderer>()->SortingOrder,
              ObjectAt({1, 1})->GetComponent<Platform::Render::SpriteRenderer>()->SortingOrder)
        << "the first tile is drawn over the second";

    game.StepSeconds(SwapPowerupResolutionSystem::CrossingSeconds);

    for (const int index : {5, 6})
    {
        const auto* object = game.Board().TileGos[std::size_t(index)];
        EXPECT_FLOAT_EQ(object->GetTransform().Position().X,
                        game.Board().TilePositions[std::size_t(index)].X);
    }
    // The raised sorting order lasts only for the crossing; afterwards both tiles are level again.
    EXPECT_EQ(ObjectAt({2, 1})->GetComponent<Platform::Render::SpriteRenderer>()->SortingOrder,
              ObjectAt({1, 1})->GetComponent<Platform::Render::SpriteRenderer>()->SortingOrder);
    EXPECT_TRUE(game.Settle());
}

// Halfway, the two pictures bow to opposite sides of their row, so they pass
// each other instead of sliding through one another.
TEST_F(SwapPowerupTest, TheTwoTilesArcPastEachOther)
{
    const std::vector<Platform::Vector2> drag = {Screen({1, 1}), Screen({2, 1}), Screen({2, 1})};
    game.DragAlong(drag);
    ExpectExchanged({1, 1}, {2, 1});
    const float row = game.Board().TilePositions[5].Y;
    // The width of one cell, taken from two neighbours in the row, so the bow is measured relative
    // to the board's scale.
    const float cell = game.Board().TilePositions[6].X - game.Board().TilePositions[5].X;

    game.StepSeconds(SwapPowerupResolutionSystem::CrossingSeconds / 2);

    const float bowA = ObjectAt({1, 1})->GetTransform().Position().Y - row;
    const float bowB = ObjectAt({2, 1})->GetTransform().Position().Y - row;
    // The product is negative only when the bows have opposite signs; which tile goes above is
    // left open.
    EXPECT_LT(bowA * bowB, 0.0f) << "one above the row, one below";
    EXPECT_GT(std::abs(bowA), 0.25f * cell);
    EXPECT_GT(std::abs(bowB), 0.25f * cell);
    // Half the crossing is already done, so a full crossing time more goes well past its end.
    game.StepSeconds(SwapPowerupResolutionSystem::CrossingSeconds);
    EXPECT_NEAR(ObjectAt({1, 1})->GetTransform().Position().Y, row, 1e-4f);
    EXPECT_TRUE(game.Settle());
}

// The two cells are not neighbours: the swap takes the tile the pointer has come to, however far
// it is, and ignores the tiles jumped over.
TEST_F(SwapPowerupTest, ADiagonalDragAcrossSeveralTilesInOneFrameSwapsTheTileUnderThePointer)
{
    const std::vector<Platform::Vector2> drag = {Screen({0, 0}), Screen({3, 2}), Screen({3, 2})};
    game.DragAlong(drag);
    ExpectExchanged({0, 0}, {3, 2});
}

// A flick reaches the second tile and lets go within one frame; the first
// tile it passes is the one swapped.
TEST_F(SwapPowerupTest, ADragLetGoInTheFrameItReachesAnotherTileSwaps)
{
    struct Flick
    {
        std::vector<BoardCell> Cells;
        float CellsPerFrame;
        BoardCell Swapped;
    };
    // Each speed equals the number of cells the path moves, so the whole drag fits in one frame.
    // The last path goes three cells from {0, 3} to {3, 0} at 3 cells a frame, yet the swap is
    // with {1, 2}, the first cell after the start.
    const Flick flicks[] = {
        {{{1, 1}, {2, 1}}, 1.0f, {2, 1}},
        {{{0, 0}, {1, 0}, {2, 0}}, 2.0f, {1, 0}},
        {{{0, 3}, {1, 2}, {2, 1}, {3, 0}}, 3.0f, {1, 2}},
    };
    for (const Flick& flick : flicks)
    {
        SCOPED_TRACE(flick.CellsPerFrame);
        game.DragAcross(flick.Cells, flick.CellsPerFrame);
        ExpectExchanged(flick.Cells.front(), flick.Swapped);
        ASSERT_TRUE(game.Settle());
        // The exchange used up the powerup and moved two tiles, so the next flick needs a new
        // snapshot and a new start.
        before = Snapshot(game);
        StartPowerup<ResolveSwapPowerupEvent>(game);
    }
}

// Cells {0, 0} and {3, 3} both hold c0. The destroyed cells are checked again after settling, so a
// clear that came late would show too.
TEST_F(SwapPowerupTest, TwoTilesOfOneColourSwapAndNothingIsDestroyed)
{
    const std::vector<Platform::Vector2> drag = {Screen({0, 0}), Screen({3, 3}), Screen({3, 3})};
    game.DragAlong(drag);
    ExpectExchanged({0, 0}, {3, 3});
    EXPECT_TRUE(game.Settle());
    EXPECT_TRUE(DestroyedCells(game, before).empty());
}

// The tap picks {1, 2} as the first tile. The drag then starts on the background, which must not
// drop that choice, and {2, 0} becomes the second tile.
TEST_F(SwapPowerupTest, AChoiceSurvivesAReleaseAndAPressOnTheBackground)
{
    TapCell(game, {1, 2});
    ASSERT_TRUE(game.System<SwapPowerupResolutionSystem>().IsResolvingPowerup());
    const std::vector<Platform::Vector2> drag = {Background(), Screen({2, 0}), Screen({2, 0})};

    game.DragAlong(drag);

    ExpectExchanged({1, 2}, {2, 0});
}

// The drag never leaves {1, 1}, so it picks the first tile but offers no second, and a tile is not
// swapped with itself. The powerup keeps input locked while it waits.
TEST_F(SwapPowerupTest, AReleaseOverTheChosenTileOrNothingKeepsTheSwapWaiting)
{
    game.DragAcross({{1, 1}, {1, 1}, {1, 1}});
    game.TapAt(Background());

    EXPECT_TRUE(game.System<SwapPowerupResolutionSystem>().IsResolvingPowerup());
    EXPECT_TRUE(InputLocked(game));
    EXPECT_EQ(game.System<SwapPowerupResolutionSystem>().TileA(), ObjectAt({1, 1}));
}

} // namespace
} // namespace Quillaby
