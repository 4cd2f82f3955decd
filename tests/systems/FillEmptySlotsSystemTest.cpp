/*
 * Checks how empty cells are refilled and how a booster request travels with the refill. New tiles
 * belong to their cells in the data at once, but their objects start higher up so that they can
 * fall into place. A hole at the top of a column lets the refill through, while a blocker stops it
 * for the cells beneath. The system is called directly, without stepping a frame, because gravity
 * and tweens would otherwise move the tiles before they are inspected.
 */
#include "systems/FillEmptySlotsSystem.h"

#include "CascadeProbe.h"
#include "core/components/AddBoosterData.h"
#include "core/components/GravityTag.h"
#include "core/components/TileData.h"
#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "core/events/FillEmptySlotsData.h"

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
using Platform::Ecs::Entity;

// Boards are at least two columns wide: column 0 is the one under test,
// column 1 a full filler.
struct RefillCase
{
    std::string Name;
    std::vector<std::string> Rows;
    // The rows that receive a new tile, and how many rows above its cell each starts.
    std::vector<int> RefilledRows;
    // One offset serves all new tiles of the column and equals the number of rows refilled. It
    // goes unread when RefilledRows is empty.
    int RowsAbove = 0;
};

void PrintTo(const RefillCase& testCase, std::ostream* out)
{
    *out << testCase.Name;
}

class FillEmptySlotsSystemTest : public ::testing::TestWithParam<RefillCase>
{
protected:
    Platform::Ecs::World& World() { return game.World(); }

    GameFixture game;
};

// The new tiles are placed between frames, before any tween can move them.
TEST_P(FillEmptySlotsSystemTest, NewTilesStartAboveTheirCells)
{
    const RefillCase& column = GetParam();
    game.StartLevel(column.Rows);
    // Column 0 from top to bottom, so the list index is the row.
    std::vector<Entity> before;
    for (int y = 0; y < game.Board().Height; ++y)
        before.push_back(EntityAt(game, {0, y}));

    game.System<FillEmptySlotsSystem>().CreateNewTilesInEmptySlots({});

    const float rowHeight = game.Board().GetSpriteHeight();
    for (int y = 0; y < game.Board().Height; ++y)
    {
        SCOPED_TRACE("row " + std::to_string(y));
        const Entity now = EntityAt(game, {0, y});
        const bool refilled = std::find(column.RefilledRows.begin(), column.RefilledRows.end(),
                                        y) != column.RefilledRows.end();
        // Covers full cells, holes, blockers and empty cells cut off by a blocker. Each must hold
        // the same entity as before, which for a cut-off cell is the null entity.
        if (!refilled)
        {
            EXPECT_EQ(now, before[std::size_t(y)]);
            continue;
        }
        // Guards the case table: a row listed as refilled must have been empty at the start.
        ASSERT_TRUE(before[std::size_t(y)].IsNull());
        ASSERT_FALSE(now.IsNull());
        EXPECT_TRUE(World().HasComponent<TileData>(now));
        EXPECT_TRUE(World().HasComponent<GravityTag>(now));
        EXPECT_EQ(World().GetComponent<TilePosition>(now).X, 0);
        EXPECT_EQ(World().GetComponent<TilePosition>(now).Y, y);
        const auto cell = game.Board().TilePositions[std::size_t(IndexOf(game, {0, y}))];
        // WorldPosition already holds the resting place, while the object's transform below is
        // still RowsAbove rows higher. With three empty rows the offset is 3, so the tile for row
        // 2 starts one row above the board and the tile for row 0 three rows above it.
        EXPECT_NEAR(World().GetComponent<WorldPosition>(now).Y, cell.Y, 1e-3f);
        Platform::GameObject* object = ObjectAt(game, {0, y});
        ASSERT_NE(object, nullptr);
        EXPECT_NEAR(object->GetTransform().Position().Y,
                    cell.Y + rowHeight * float(column.RowsAbove), 1e-3f);
        EXPECT_NEAR(object->GetTransform().Position().X, cell.X, 1e-3f);
    }
}

// With a hole on top, rows 1 and 2 are refilled and the offset is 2, not 3. With stone in row 1
// only row 0 is filled, and row 2 below it stays empty.
INSTANTIATE_TEST_SUITE_P(
    Columns, FillEmptySlotsSystemTest,
    ::testing::Values(
        RefillCase{
            "ThreeEmptyStartInRowsAboveTheBoard", {". c5", ". c5", ". c5", "c0 c5"}, {0, 1, 2}, 3},
        RefillCase{
            "HoleAtTheTopDoesNotChangeTheOffset", {"hole c5", ". c5", ". c5", "c0 c5"}, {1, 2}, 2},
        RefillCase{"BlockerAtTheTopStopsTheRefill", {"grass c5", ". c5", ". c5"}, {}, 0},
        RefillCase{"OnlyAboveTheFirstBlocker", {". c5", "stone c5", ". c5"}, {0}, 1},
        RefillCase{"FullColumn", {"c0 c5", "c1 c5"}, {}, 0}),
    [](const auto& info) { return info.param.Name; });

TEST(FillEmptySlotsRequestTest, TheNewTileInTheLastCellCarriesTheRequest)
{
    GameFixture game;
    game.StartLevel({". .", "c0 c1"});

    // MatchIndex 1 on a board two wide is {1, 0}. Cell {0, 0} gets a new tile in the same call but
    // must not receive the booster request.
    game.System<FillEmptySlotsSystem>().CreateNewTilesInEmptySlots(
        {.MatchIndex = 1, .MatchSize = 6, .MatchDirection = MoveDirection::Vertical});

    const auto& world = game.World();
    ASSERT_TRUE(world.HasComponent<AddBoosterData>(EntityAt(game, {1, 0})));
    EXPECT_EQ(world.GetComponent<AddBoosterData>(EntityAt(game, {1, 0})).MatchSize, 6);
    EXPECT_EQ(world.GetComponent<AddBoosterData>(EntityAt(game, {1, 0})).MatchDirection,
              MoveDirection::Vertical);
    EXPECT_FALSE(world.HasComponent<AddBoosterData>(EntityAt(game, {0, 0})));
}

TEST(FillEmptySlotsRequestTest, EventsAreConsumedAndTheLastOneWins)
{
    GameFixture game;
    game.StartLevel({". .", "c0 c1"});
    // Creation order matters here: the request for index 1 comes second, so its cell and its size
    // of 5 are used. The first one is destroyed as well, without leaving a booster request on {0,
    // 0}.
    game.World().CreateEntity(FillEmptySlotsData{.MatchIndex = 0, .MatchSize = 4});
    game.World().CreateEntity(FillEmptySlotsData{.MatchIndex = 1, .MatchSize = 5});

    game.System<FillEmptySlotsSystem>().Update();

    EXPECT_EQ(Count<FillEmptySlotsData>(game), 0);
    EXPECT_FALSE(game.World().HasComponent<AddBoosterData>(EntityAt(game, {0, 0})));
    ASSERT_TRUE(game.World().HasComponent<AddBoosterData>(EntityAt(game, {1, 0})));
    EXPECT_EQ(game.World().GetComponent<AddBoosterData>(EntityAt(game, {1, 0})).MatchSize, 5);
}

} // namespace
} // namespace Quillaby
