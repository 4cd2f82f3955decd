/*
 * Runs gravity passes over small boards and checks where the tiles, their objects and the booster
 * request end up. Most tests call ApplyGravity directly with a match size, the index of the
 * chain's last cell and a direction; others create ApplyGravityData events and let Update or a
 * frame consume them. A pass changes the board's tables at once but queues the position and tag
 * writes on moved tiles. The later tests follow the AddBoosterData request to the tile in the last
 * cell, or on to the refill if that cell is empty.
 */
#include "systems/GravitySystem.h"

#include "CascadeProbe.h"
#include "core/components/AddBoosterData.h"
#include "core/components/GravityTag.h"
#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/FillEmptySlotsData.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/GameObject.h"
#include "systems/FillEmptySlotsSystem.h"
#include "systems/PlayerInputSystem.h"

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

// The gravity pass is driven by direct calls between frames, so nothing else
// runs in between and the queued writes are played back by hand.
class GravitySystemTest : public ::testing::Test
{
protected:
    GravitySystem& Gravity() { return game.System<GravitySystem>(); }
    Platform::Ecs::World& World() { return game.World(); }

    void PlayBackQueuedWrites() { World().EndSimulationCommands().Playback(World()); }

    GameFixture game;
};

// Boards are at least two columns wide: column 0 is the one under test,
// column 1 a full filler.
struct ColumnCase
{
    // Also serves as the suffix of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    std::string Name;
    // Top row first, so tiles fall towards higher row numbers.
    std::vector<std::string> Rows;
    // For each row after the pass: the row its entity came from, -1 if empty.
    std::vector<int> SourceRows;
};

// gtest finds this overload through the argument's namespace and prints the name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const ColumnCase& testCase, std::ostream* out)
{
    *out << testCase.Name;
}

class GravityColumnTest : public GravitySystemTest, public ::testing::WithParamInterface<ColumnCase>
{
};

// Remembers the entities of column 0 and looks each one up again after the pass through
// SourceRows. For TwoTilesCloseUp, {-1, -1, 0, 2} means that rows 0 and 1 end empty, row 2 holds
// the tile from row 0 and row 3 the tile from row 2.
TEST_P(GravityColumnTest, TilesSettleInTheirStretch)
{
    const ColumnCase& column = GetParam();
    game.StartLevel(column.Rows);
    // Has to be filled before the pass, which overwrites the board's entity table.
    std::vector<Entity> before;
    for (int y = 0; y < game.Board().Height; ++y)
        before.push_back(EntityAt(game, {0, y}));

    Gravity().ApplyGravity(0, 0, MoveDirection::Vertical);
    PlayBackQueuedWrites();

    for (int y = 0; y < game.Board().Height; ++y)
    {
        SCOPED_TRACE("row " + std::to_string(y));
        const int source = column.SourceRows[std::size_t(y)];
        const Entity now = EntityAt(game, {0, y});
        if (source < 0)
        {
            EXPECT_TRUE(now.IsNull());
            continue;
        }
        // Stops here on a mismatch, as the component checks below would otherwise be made on the
        // wrong entity.
        ASSERT_EQ(now, before[std::size_t(source)]);
        const bool moved = source != y;
        // A tile that stayed in its row must not carry the tag.
        EXPECT_EQ(World().HasComponent<GravityTag>(now), moved);
        if (!moved || !World().HasComponent<TilePosition>(now))
            continue;
        EXPECT_EQ(World().GetComponent<TilePosition>(now).Y, y);
        const auto target = game.Board().TilePositions[std::size_t(IndexOf(game, {0, y}))];
        EXPECT_NEAR(World().GetComponent<WorldPosition>(now).Y, target.Y, 1e-3f);
    }
}

// A hole is passed over and keeps its row: in PastAHole the tile goes from row 0 to row 2. A
// blocker stops the fall instead: in OntoABlocker the tile rests on row 1 and row 3 below the
// grass stays empty. In StretchesApart the stone in row 2 splits the column, and the tiles fall
// from 0 to 1 and from 3 to 4.
INSTANTIATE_TEST_SUITE_P(
    Columns, GravityColumnTest,
    ::testing::Values(
        ColumnCase{"TwoTilesCloseUp", {"c0 c5", ". c5", "c1 c5", ". c5"}, {-1, -1, 0, 2}},
        ColumnCase{"PastAHole", {"c0 c5", "hole c5", ". c5"}, {-1, 1, 0}},
        ColumnCase{"OntoABlocker", {"c0 c5", ". c5", "grass c5", ". c5"}, {-1, 0, 2, -1}},
        ColumnCase{"NothingEmpty", {"c0 c5", "c1 c5", "c2 c5"}, {0, 1, 2}},
        ColumnCase{"CollectibleFalls", {"cake c5", "c1 c5", ". c5", ". c5"}, {-1, -1, 0, 1}},
        ColumnCase{
            "StretchesApart", {"c0 c5", ". c5", "stone c5", "c1 c5", ". c5"}, {-1, 0, 2, -1, 3}}),
    [](const auto& info) { return info.param.Name; });

// Between the pass and the playback the two views disagree: the board already has the tile in row
// 1 while its TilePosition still says row 0. Code that runs in between must take the row from the
// board.
TEST_F(GravitySystemTest, BoardChangesAtOnceAndTileWritesWaitForTheBarrier)
{
    game.StartLevel({"c0 c5", ". c5"});
    const Entity tile = EntityAt(game, {0, 0});

    Gravity().ApplyGravity(0, 0, MoveDirection::Vertical);

    EXPECT_EQ(EntityAt(game, {0, 1}), tile);
    EXPECT_EQ(World().GetComponent<TilePosition>(tile).Y, 0);
    EXPECT_FALSE(World().HasComponent<GravityTag>(tile));
    PlayBackQueuedWrites();
    EXPECT_EQ(World().GetComponent<TilePosition>(tile).Y, 1);
    EXPECT_TRUE(World().HasComponent<GravityTag>(tile));
}

// A blast or a collectible later in the same frame destroys what TileGos
// names, so each cell must name its own entity's object right after the pass.
TEST_F(GravitySystemTest, MovedTilesTakeTheirObjectsAlongAtOnce)
{
    // c2 drops from row 3 to 4, c1 from row 1 to 3 and c0 from row 0 to 2.
    game.StartLevel({"c0 c5", "c1 c5", ". c5", "c2 c5", ". c5"});
    const Platform::GameObject* top = ObjectAt(game, {0, 0});
    const Platform::GameObject* middle = ObjectAt(game, {0, 1});

    Gravity().ApplyGravity(0, 0, MoveDirection::Vertical);

    EXPECT_EQ(ObjectAt(game, {0, 2}), top);
    EXPECT_EQ(ObjectAt(game, {0, 3}), middle);
    EXPECT_EQ(ObjectAt(game, {0, 0}), nullptr);
    EXPECT_EQ(ObjectAt(game, {0, 1}), nullptr);
    for (int y = 0; y < 5; ++y)
    {
        const Platform::GameObject* object = ObjectAt(game, {0, y});
        const Entity entity = EntityAt(game, {0, y});
        // An empty cell must be empty on both sides: no object yields the null entity, which has
        // to equal the cell's entity. This runs without a playback, so the tables must agree
        // before the queued writes.
        EXPECT_EQ(object ? object->GetComponent<Platform::EntityLink>()->GetEntity()
                         : Entity::Null(),
                  entity)
            << "row " << y;
    }
}

TEST_F(GravitySystemTest, EmptyLayoutCellsWaitForTheFirstGravityRequest)
{
    game.StartLevel({"c0 c1", ". c2"});
    game.StepFrames(5);
    EXPECT_TRUE(EntityAt(game, {0, 1}).IsNull());

    World().CreateEntity(ApplyGravityData{0, 0, MoveDirection::Vertical});
    // One frame covers both steps: c0 falls to row 1 and the refill puts a new tile into row 0.
    game.StepFrames(1);

    EXPECT_FALSE(EntityAt(game, {0, 1}).IsNull());
    EXPECT_FALSE(EntityAt(game, {0, 0}).IsNull());
}

TEST_F(GravitySystemTest, OnePassPerFrameWithTheFirstRequestsValues)
{
    game.StartLevel({"c0 c1", "c2 c3"});
    // Compared as a difference, so passes made during the level start do not matter.
    const int passes = Gravity().PassCount();
    World().CreateEntity(ApplyGravityData{7, 3, MoveDirection::DiagonalLeft});
    World().CreateEntity(ApplyGravityData{4, 1, MoveDirection::Horizontal});

    // Updates this one system rather than a frame, so the refill event is still there to be read
    // below.
    Gravity().Update();

    EXPECT_EQ(Gravity().PassCount(), passes + 1);
    EXPECT_EQ(Count<ApplyGravityData>(game), 0);
    // Index 3 on a board two cells wide is column 1, row 1, as 1 * 2 + 1 is 3.
    const auto request = World().GetComponent<AddBoosterData>(EntityAt(game, {1, 1}));
    EXPECT_EQ(request.MatchSize, 7);
    EXPECT_EQ(request.MatchDirection, MoveDirection::DiagonalLeft);
    // This is index 1, the cell named by the second request, whose values are dropped.
    EXPECT_FALSE(World().HasComponent<AddBoosterData>(EntityAt(game, {1, 0})));
    const auto refill = FirstEvent<FillEmptySlotsData>(game);
    ASSERT_TRUE(refill);
    EXPECT_EQ(refill->MatchIndex, 3);
    EXPECT_EQ(refill->MatchSize, 7);
    EXPECT_EQ(refill->MatchDirection, MoveDirection::DiagonalLeft);
}

TEST_F(GravitySystemTest, TheTileThatFellIntoTheLastCellGetsTheRequest)
{
    game.StartLevel({"c0 c1", ". c2"});
    const Entity falling = EntityAt(game, {0, 0});

    Gravity().ApplyGravity(5, IndexOf(game, {0, 1}), MoveDirection::Vertical);

    // Read without a playback: the request is on the tile as soon as the pass returns, unlike
    // TilePosition and GravityTag. The cell was empty before the pass, so the hand-off has to come
    // after the fall.
    ASSERT_TRUE(World().HasComponent<AddBoosterData>(falling));
    EXPECT_EQ(World().GetComponent<AddBoosterData>(falling).MatchSize, 5);
    EXPECT_EQ(World().GetComponent<AddBoosterData>(falling).MatchDirection,
              MoveDirection::Vertical);
}

// Index 0 is a real cell and a size of 0 does not suppress the request, so the tile there receives
// one of size 0.
TEST_F(GravitySystemTest, RequestWithoutAChainGoesToTheTopLeftCell)
{
    game.StartLevel({"c0 c1", "c2 c3"});

    Gravity().ApplyGravity(0, 0, MoveDirection::Horizontal);

    const Entity topLeft = EntityAt(game, {0, 0});
    ASSERT_TRUE(World().HasComponent<AddBoosterData>(topLeft));
    EXPECT_EQ(World().GetComponent<AddBoosterData>(topLeft).MatchSize, 0);
}

// A tile that already carries a request keeps its size of 9; the later size of 3 does not replace
// it.
TEST_F(GravitySystemTest, AnExistingRequestIsKept)
{
    game.StartLevel({"c0 c1", "c2 c3"});
    World().AddComponent(EntityAt(game, {0, 0}), AddBoosterData{9, MoveDirection::Vertical});

    Gravity().ApplyGravity(3, 0, MoveDirection::Horizontal);

    EXPECT_EQ(World().GetComponent<AddBoosterData>(EntityAt(game, {0, 0})).MatchSize, 9);
}

// The refill's new tile in the chain's last cell gets the request, whether or
// not a booster of the chain is exploding; gravity hands it on only when none is.
TEST_F(GravitySystemTest, LastCellLeftEmptyIsRequestedByTheRefill)
{
    for (const bool exploding : {false, true})
    {
        SCOPED_TRACE(exploding ? "booster exploding" : "no booster");
        // A fresh game for both values, so the flag and leftover events of one round do not reach
        // the next.
        GameFixture local;
        local.StartLevel({". c1", "c2 c3"});
        local.System<PlayerInputSystem>().SetBoosterExploding(exploding);
        const int lastCell = IndexOf(local, {0, 0});

        local.System<GravitySystem>().ApplyGravity(6, lastCell, MoveDirection::DiagonalRight);
        // Nothing lies above row 0 to fall in, so the pass finds no tile for the request and the
        // refill has to carry it.
        EXPECT_EQ(Count<AddBoosterData>(local), 0);
        local.System<FillEmptySlotsSystem>().Update();

        const Entity refilled = EntityAt(local, {0, 0});
        ASSERT_TRUE(local.World().HasComponent<AddBoosterData>(refilled));
        EXPECT_EQ(local.World().GetComponent<AddBoosterData>(refilled).MatchSize, 6);
        EXPECT_EQ(local.World().GetComponent<AddBoosterData>(refilled).MatchDirection,
                  MoveDirection::DiagonalRight);
    }
}

TEST_F(GravitySystemTest, NoHandOffWhileABoosterIsExploding)
{
    game.StartLevel({"c0 c1", ". c2"});
    game.System<PlayerInputSystem>().SetBoosterExploding(true);

    Gravity().ApplyGravity(5, IndexOf(game, {0, 1}), MoveDirection::Vertical);

    // The last cell does hold a tile here, yet it gets no request; the refill event is created all
    // the same.
    EXPECT_EQ(Count<AddBoosterData>(game), 0);
    EXPECT_EQ(Count<FillEmptySlotsData>(game), 1);
}

} // namespace
} // namespace Quillaby
