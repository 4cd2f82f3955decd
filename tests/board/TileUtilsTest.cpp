/*
 * Checks how clearing cells changes the board and which records, sounds and effects follow. Each
 * test lays out a board from text rows, clears through TileUtils or the scene's DestroyTiles, and
 * compares the arrays and the raised events. Sounds and effects are looked at only after Show has
 * been called. The later tests gather the events of all types into one list, sorted by the order
 * number they share, to check the sequence in which they were raised.
 */
#include "board/BoardTestScene.h"
#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CellsClearedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Vector3;
using Strings = std::vector<std::string>;

// Indices run row by row, so in three columns the wood at column 1, row 1 is index 4, directly
// below cleared cell 1. Its effect plays at (1, -1) because y falls as rows go down.
TEST(TileUtilsTest, WoodBelowTheMiddleOfARowOfThreeIsDestroyedAfterTheTiles)
{
    BoardTestScene board({"c0 c0 c0", "c1 wood c1", "c2 c2 c2"});
    // Fetched before the clear, since the array entry is null afterwards and the object itself
    // must still be checked.
    Platform::GameObject* wood = board.Arrays.TileGos[4];
    board.DestroyTiles({0, 1, 2});
    board.Show();

    ASSERT_EQ(board.Events<TileDestroyedEvent>().size(), 3u);
    // The text colours count from 0 and the enum names from 1, so c0 is Color1.
    for (const auto& event : board.Events<TileDestroyedEvent>())
        EXPECT_EQ(event.Type, ColorTileType::Color1);
    ASSERT_EQ(board.Events<BlockerDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<BlockerDestroyedEvent>()[0].Type, BlockerType::Wood);
    // The blocker is heard before TileMatch, the sound of the clear as a whole.
    EXPECT_EQ(board.PlayedNames(), (Strings{"Wood", "TileMatch"}));
    for (int i : {0, 1, 2, 4})
    {
        EXPECT_EQ(board.Arrays.TileGos[std::size_t(i)], nullptr) << i;
        EXPECT_TRUE(board.Arrays.TileEntities[std::size_t(i)].IsNull()) << i;
    }
    EXPECT_FALSE(wood->ActiveSelf());
    EXPECT_EQ(board.Playing(*board.BlockerFx[2]), (std::vector<Vector3>{{1, -1, 0}}));
}

// The stone at index 3 borders all the cleared cells: 0 above, 4 to the right and 6 below. It must
// still give one event, one sound and one effect.
TEST(TileUtilsTest, AStoneTouchingTwoClearedCellsIsDestroyedOnce)
{
    BoardTestScene board({"c0 c1 c1", "stone c0 c1", "c0 c1 c1"});
    board.DestroyTiles({0, 4, 6});
    board.Show();

    EXPECT_EQ(board.Events<BlockerDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.PlayedNames(), (Strings{"Stone", "TileMatch"}));
    EXPECT_EQ(board.Playing(*board.BlockerFx[1]).size(), 1u);
}

// Grass at 1 is next to cleared cells 0 and 4 but does not break that way. The stone at 8 touches
// 4 only at a corner; its direct neighbours 5 and 7 are not cleared.
TEST(TileUtilsTest, GrassBesideAndStoneDiagonalToClearedCellsStay)
{
    BoardTestScene board({"c0 grass c1", "c0 c0 c1", "c1 c1 stone"});
    board.DestroyTiles({0, 3, 4});
    board.Show();

    EXPECT_TRUE(board.Events<BlockerDestroyedEvent>().empty());
    EXPECT_NE(board.Arrays.TileGos[1], nullptr);
    EXPECT_NE(board.Arrays.TileGos[8], nullptr);
    EXPECT_EQ(board.PlayedNames(), (Strings{"TileMatch"}));
}

TEST(TileUtilsTest, AClearedTileOnIceBreaksTheIceWithBothEffectsAtTheTile)
{
    BoardTestScene board({"c1 c1 c1", "c1 c3/ice c1", "c1 c1 c1"});
    Platform::GameObject* ice = board.Arrays.Slots[4];
    // Clearing a single cell this way plays the ice but no TileMatch, unlike DestroyTiles.
    TileUtils::DestroyTile(4, board.Arrays, board.World(), false, ClearCause::Chain);
    board.Show();

    ASSERT_EQ(board.Events<TileDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<TileDestroyedEvent>()[0].Type, ColorTileType::Color4);
    ASSERT_EQ(board.Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<SlotDestroyedEvent>()[0].Type, SlotType::Ice);
    EXPECT_EQ(board.Playing(*board.ColorFx[3]), (std::vector<Vector3>{{1, -1, 0}}));
    EXPECT_EQ(board.Playing(*board.SlotFx[1]), (std::vector<Vector3>{{1, -1, 0}}));
    EXPECT_EQ(board.PlayedNames(), (Strings{"Ice"}));
    EXPECT_EQ(board.Arrays.Slots[4], nullptr);
    EXPECT_FALSE(ice->ActiveSelf());
}

// DestroyTiles leaves a collectible where it is, the same object and still active, but the slot
// under it breaks as it would under a tile.
TEST(TileUtilsTest, AChainOverACollectibleOnJellyBreaksOnlyTheJelly)
{
    BoardTestScene board({"c0 c0 c0", "c0 cake/jelly c0"});
    Platform::GameObject* cake = board.Arrays.TileGos[4];
    board.DestroyTiles({3, 4, 5});
    board.Show();

    EXPECT_EQ(board.Arrays.TileGos[4], cake);
    EXPECT_TRUE(cake->ActiveSelf());
    EXPECT_TRUE(board.Events<CollectibleCollectedEvent>().empty());
    ASSERT_EQ(board.Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<SlotDestroyedEvent>()[0].Type, SlotType::Jelly);
    EXPECT_EQ(board.PlayedNames(), (Strings{"Jelly", "TileMatch"}));
}

TEST(TileUtilsTest, DestroyingCollectiblesOnRequestCollectsThem)
{
    BoardTestScene board({"c0 cupcake"});
    // Here the flag before the cause is true, which lets the clear take collectibles as well. The
    // effect plays, but no sound is expected.
    TileUtils::DestroyTile(1, board.Arrays, board.World(), true, ClearCause::Powerup);
    board.Show();

    ASSERT_EQ(board.Events<CollectibleCollectedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<CollectibleCollectedEvent>()[0].Type, CollectibleType::Cupcake);
    EXPECT_EQ(board.Arrays.TileGos[1], nullptr);
    EXPECT_TRUE(board.Arrays.TileEntities[1].IsNull());
    EXPECT_EQ(board.Playing(*board.CollectibleFx[1]), (std::vector<Vector3>{{1, 0, 0}}));
    EXPECT_TRUE(board.PlayedNames().empty());
}

// With no tile in the cell the call does nothing, even with the flag set, so the ice stays whole.
TEST(TileUtilsTest, ACellWithoutATileKeepsItsSlot)
{
    BoardTestScene board({"./ice c0"});
    Platform::GameObject* ice = board.Arrays.Slots[0];
    TileUtils::DestroyTile(0, board.Arrays, board.World(), true, ClearCause::Powerup);

    EXPECT_EQ(board.Arrays.Slots[0], ice);
    EXPECT_TRUE(board.Events<SlotDestroyedEvent>().empty());
}

// A cleared tile takes its slot with it, but a blocker broken from the neighbouring cell does not:
// the wood goes and the ice stays.
TEST(TileUtilsTest, ABlockerDestroyedBesideAClearKeepsTheSlotUnderIt)
{
    BoardTestScene board({"c0 wood/ice"});
    board.DestroyTiles({0});

    EXPECT_EQ(board.Arrays.TileGos[1], nullptr);
    ASSERT_NE(board.Arrays.Slots[1], nullptr);
    EXPECT_TRUE(board.Arrays.Slots[1]->ActiveSelf());
    EXPECT_TRUE(board.Events<SlotDestroyedEvent>().empty());
}

TEST(TileUtilsTest, AnEmptyListOnlyPlaysTileMatch)
{
    BoardTestScene board({"c0 stone", "c0 c0"});
    // A copy, so the whole array can be compared after the call.
    const auto gos = board.Arrays.TileGos;
    board.DestroyTiles({});
    board.Show();

    EXPECT_EQ(board.Arrays.TileGos, gos);
    // One entity for each of the four cells, as before the call.
    EXPECT_EQ(board.World().EntityCount(), 4);
    EXPECT_EQ(board.PlayedNames(), (Strings{"TileMatch"}));
}

TEST(TileUtilsTest, DestroySlotBreaksItAtItsCell)
{
    BoardTestScene board({"c0 c0", "c0 c0/jelly"});
    // Takes the slot object rather than an index, yet entry 3 must be cleared and the effect must
    // play at that cell. The tile above the slot stays.
    TileUtils::DestroySlot(*board.Arrays.Slots[3], board.Arrays, board.World(),
                           ClearCause::Powerup);
    board.Show();

    EXPECT_EQ(board.Arrays.Slots[3], nullptr);
    EXPECT_NE(board.Arrays.TileGos[3], nullptr);
    EXPECT_EQ(board.Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Playing(*board.SlotFx[2]), (std::vector<Vector3>{{1, -1, 0}}));
    EXPECT_EQ(board.PlayedNames(), (Strings{"Jelly"}));
}

TEST(TileUtilsTest, NeighboursAreAboveBelowLeftRightAndIncludeHolesOnly)
{
    struct Case
    {
        std::vector<std::string> Rows;
        int Index;
        std::vector<int> Expected;
    };
    // The order is above, below, left, right: cell 4 gives 1, 7, 3, 5, while corner 0 has only 3
    // below and 1 to the right. In the third board the hole at 1 is listed but the empty cell at 3
    // is not; in the last the empty cell at 5 is left out.
    const std::vector<Case> cases = {
        {{"c0 c0 c0", "c0 c0 c0", "c0 c0 c0"}, 4, {1, 7, 3, 5}},
        {{"c0 c0 c0", "c0 c0 c0", "c0 c0 c0"}, 0, {3, 1}},
        {{"c0 hole c0", ". c0 c0", "c0 c0 c0"}, 0, {1}},
        {{"c0 c0 c0", "c0 c0 .", "c0 c0 c0"}, 8, {7}},
    };
    for (const Case& c : cases)
    {
        BoardTestScene board(c.Rows);
        EXPECT_EQ(TileUtils::GetNeighbours(c.Index, board.Arrays), c.Expected) << c.Index;
    }
}

// One record as the rules raised it, whatever its type.
struct Raised
{
    std::string Kind;
    int Type = 0;
    Vector3 Position;
    ClearCause Cause = ClearCause::Chain;
    std::uint32_t Order = 0;
    // Compares every member, the order number included, so a record raised in the wrong place
    // fails even if the rest matches.
    bool operator==(const Raised&) const = default;
};

// Lets a failed comparison print its records in readable form.
std::ostream& operator<<(std::ostream& out, const Raised& r)
{
    return out << r.Kind << " " << r.Type << " at " << r.Position.X << "," << r.Position.Y
               << " cause " << int(r.Cause) << " #" << r.Order;
}

// Works for any event with a Type, a Position and a Record. The type is stored as a plain number,
// so Kind is needed to tell equal numbers of different enums apart.
template <class Event>
void Collect(BoardTestScene& board, const std::string& kind, std::vector<Raised>& raised)
{
    for (const Event& event : board.Events<Event>())
        raised.push_back(
            {kind, int(event.Type), event.Position, event.Record.Cause, event.Record.Order});
}

// Every record waiting in the world, in the order the rules raised them.
std::vector<Raised> RaisedRecords(BoardTestScene& board)
{
    std::vector<Raised> raised;
    Collect<TileDestroyedEvent>(board, "tile", raised);
    Collect<SlotDestroyedEvent>(board, "slot", raised);
    Collect<BlockerDestroyedEvent>(board, "blocker", raised);
    Collect<CollectibleCollectedEvent>(board, "collectible", raised);
    // Handled apart from the template: a closing record is listed with type 0 and a zero position.
    for (const CellsClearedEvent& event : board.Events<CellsClearedEvent>())
        raised.push_back({"cleared", 0, {}, event.Record.Cause, event.Record.Order});
    // The events were gathered type by type, so only the shared order number can restore the
    // sequence in which they were raised.
    std::sort(raised.begin(), raised.end(),
              [](const Raised& a, const Raised& b) { return a.Order < b.Order; });
    return raised;
}

TEST(TileUtilsTest, EachCauseRaisesItsRecordsInBoardOrderWithKindPlaceAndCause)
{
    using Clear = void (*)(BoardTestScene&);
    struct Case
    {
        std::vector<std::string> Rows;
        ClearCause Cause;
        Clear Run;
        // Kind, type, cell (x, y) of each record in order; "cleared" closes a clear.
        std::vector<std::tuple<std::string, int, int, int>> Expected;
    };
    // On the board below, both tiles go first, with the jelly under cell 1 right after its tile.
    // The blockers follow: the wood below cell 0, then the stone to the right of cell 1. The
    // closing record comes last. Chain, Blast and Powerup must all give this same list.
    const std::vector<std::tuple<std::string, int, int, int>> chainLike = {
        {"tile", int(ColorTileType::Color1), 0, 0}, {"tile", int(ColorTileType::Color1), 1, 0},
        {"slot", int(SlotType::Jelly), 1, 0},       {"blocker", int(BlockerType::Wood), 0, 1},
        {"blocker", int(BlockerType::Stone), 2, 0}, {"cleared", 0, 0, 0}};
    const std::vector<std::string> chainBoard = {"c0 c0/jelly stone", "wood c1 c1"};
    // The single-cell calls end without a closing record, while CollectLanded adds one although it
    // clears just one cell, and sets the Landing cause itself. DestroyBlocker leaves the ice under
    // the stone, so it raises one record.
    const std::vector<Case> cases = {
        {chainBoard, ClearCause::Chain,
         [](BoardTestScene& b) {
             b.DestroyTiles({0, 1}, ClearCause::Chain);
         },
         chainLike},
        {chainBoard, ClearCause::Blast,
         [](BoardTestScene& b) {
             b.DestroyTiles({0, 1}, ClearCause::Blast);
         },
         chainLike},
        {chainBoard, ClearCause::Powerup,
         [](BoardTestScene& b) {
             b.DestroyTiles({0, 1}, ClearCause::Powerup);
         },
         chainLike},
        // The crusher's single cell: no clear of many cells to close.
        {{"c0 cake/ice"},
         ClearCause::Powerup,
         [](BoardTestScene& b)
         { TileUtils::DestroyTile(1, b.Arrays, b.World(), true, ClearCause::Powerup); },
         {{"collectible", int(CollectibleType::Cake), 1, 0}, {"slot", int(SlotType::Ice), 1, 0}}},
        {{"c0 stone/ice"},
         ClearCause::Powerup,
         [](BoardTestScene& b)
         { TileUtils::DestroyBlocker(1, b.Arrays, b.World(), ClearCause::Powerup); },
         {{"blocker", int(BlockerType::Stone), 1, 0}}},
        {{"c1", "cupcake/jelly"},
         ClearCause::Landing,
         [](BoardTestScene& b) { TileUtils::CollectLanded(1, b.Arrays, b.World()); },
         {{"collectible", int(CollectibleType::Cupcake), 0, 1},
          {"slot", int(SlotType::Jelly), 0, 1},
          {"cleared", 0, 0, 0}}},
    };
    for (const Case& c : cases)
    {
        // A new board for each case, so its order numbers start at 0 again.
        BoardTestScene board(c.Rows);
        c.Run(board);
        std::vector<Raised> expected;
        for (const auto& [kind, type, x, y] : c.Expected)
        {
            // Rows become negative heights: the cupcake in row 1 is expected at y -1.
            const Vector3 at = kind == "cleared" ? Vector3{} : Vector3{float(x), float(-y), 0.0f};
            // The size before the push is the next order number, so the expected records are
            // numbered 0, 1, 2 and so on without gaps.
            expected.push_back({kind, type, at, c.Cause, std::uint32_t(expected.size())});
        }
        EXPECT_EQ(RaisedRecords(board), expected) << int(c.Cause) << " on " << c.Rows[0];
    }
}

// Each clear gives two tiles and a closing record: 0, 1, 2 for the first and 3, 4, 5 for the
// second. The first call names no cause and is expected to use Chain.
TEST(TileUtilsTest, TheBoardsOrderRunsOnAcrossClears)
{
    BoardTestScene board({"c0 c0 c1 c1"});
    board.DestroyTiles({0, 1});
    board.DestroyTiles({2, 3}, ClearCause::Blast);

    const auto raised = RaisedRecords(board);
    ASSERT_EQ(raised.size(), 6u);
    for (std::size_t i = 0; i < raised.size(); ++i)
        EXPECT_EQ(raised[i].Order, std::uint32_t(i));
    EXPECT_EQ(raised[2].Kind, "cleared");
    EXPECT_EQ(raised[2].Cause, ClearCause::Chain);
    EXPECT_EQ(raised[5].Cause, ClearCause::Blast);
}
} // namespace
} // namespace Quillaby
