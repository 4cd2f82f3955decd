/*
 * Tests what TileUtils does to the board arrays when cells are cleared. Each test builds a small
 * board, destroys tiles or a slot by index or object, and compares the remaining array entries
 * with the events raised, the effects playing and the sounds played. Together they show how a
 * cleared cell affects its own slot and the blockers next to it, and how clearing a list differs
 * from destroying one cell, which plays no match sound and takes a flag for collectibles.
 */
#include "board/BoardTestScene.h"
#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::Vector3;
using Strings = std::vector<std::string>;

TEST(TileUtilsTest, WoodBelowTheMiddleOfARowOfThreeIsDestroyedAfterTheTiles)
{
    BoardTestScene board({"c0 c0 c0", "c1 wood c1", "c2 c2 c2"});
    // The pointer is kept because the array entry becomes null, while the object itself must be
    // seen to turn inactive.
    Platform::GameObject* wood = board.Arrays.TileGos[4];
    board.DestroyTiles({0, 1, 2});

    ASSERT_EQ(board.Events<TileDestroyedEvent>().size(), 3u);
    // Token c0 is Color1, as the names count from one.
    for (const auto& event : board.Events<TileDestroyedEvent>())
        EXPECT_EQ(event.Type, ColorTileType::Color1);
    ASSERT_EQ(board.Events<BlockerDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<BlockerDestroyedEvent>()[0].Type, BlockerType::Wood);
    // The match sound comes once for the whole list, not once per tile, and after the blocker's
    // sound.
    EXPECT_EQ(board.PlayedNames(), (Strings{"Wood", "TileMatch"}));
    for (int i : {0, 1, 2, 4})
    {
        EXPECT_EQ(board.Arrays.TileGos[std::size_t(i)], nullptr) << i;
        EXPECT_TRUE(board.Arrays.TileEntities[std::size_t(i)].IsNull()) << i;
    }
    EXPECT_FALSE(wood->ActiveSelf());
    // Index 4 on a width of 3 is column 1, row 1, so the effect stands at (1, -1).
    EXPECT_EQ(board.Playing(*board.BlockerFx[2]), (std::vector<Vector3>{{1, -1, 0}}));
}

TEST(TileUtilsTest, AStoneTouchingTwoClearedCellsIsDestroyedOnce)
{
    // The stone at index 3 has cleared cells above it (0), to its right (4) and below it (6), yet
    // one event, one sound and one effect are expected.
    BoardTestScene board({"c0 c1 c1", "stone c0 c1", "c0 c1 c1"});
    board.DestroyTiles({0, 4, 6});

    EXPECT_EQ(board.Events<BlockerDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.PlayedNames(), (Strings{"Stone", "TileMatch"}));
    EXPECT_EQ(board.Playing(*board.BlockerFx[1]).size(), 1u);
}

TEST(TileUtilsTest, GrassBesideAndStoneDiagonalToClearedCellsStay)
{
    // The grass at 1 lies directly beside cleared cells 0 and 4 and still stays, so touching a
    // clear is not enough for this blocker. The stone at 8 meets cell 4 only at a corner.
    BoardTestScene board({"c0 grass c1", "c0 c0 c1", "c1 c1 stone"});
    board.DestroyTiles({0, 3, 4});

    EXPECT_TRUE(board.Events<BlockerDestroyedEvent>().empty());
    EXPECT_NE(board.Arrays.TileGos[1], nullptr);
    EXPECT_NE(board.Arrays.TileGos[8], nullptr);
    EXPECT_EQ(board.PlayedNames(), (Strings{"TileMatch"}));
}

TEST(TileUtilsTest, AClearedTileOnIceBreaksTheIceWithBothEffectsAtTheTile)
{
    BoardTestScene board({"c1 c1 c1", "c1 c3/ice c1", "c1 c1 c1"});
    Platform::GameObject* ice = board.Arrays.Slots[4];
    // Destroying a single cell plays only the ice sound; the match sound belongs to clearing a
    // list.
    TileUtils::DestroyTile(4, board.Arrays, *board.Particles, false);

    ASSERT_EQ(board.Events<TileDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<TileDestroyedEvent>()[0].Type, ColorTileType::Color4);
    ASSERT_EQ(board.Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<SlotDestroyedEvent>()[0].Type, SlotType::Ice);
    // Token c3 is Color4, and its effect pool has index 3. Both effects stand at the cell of index
    // 4.
    EXPECT_EQ(board.Playing(*board.ColorFx[3]), (std::vector<Vector3>{{1, -1, 0}}));
    EXPECT_EQ(board.Playing(*board.SlotFx[1]), (std::vector<Vector3>{{1, -1, 0}}));
    EXPECT_EQ(board.PlayedNames(), (Strings{"Ice"}));
    EXPECT_EQ(board.Arrays.Slots[4], nullptr);
    EXPECT_FALSE(ice->ActiveSelf());
}

TEST(TileUtilsTest, AChainOverACollectibleOnJellyBreaksOnlyTheJelly)
{
    BoardTestScene board({"c0 c0 c0", "c0 cake/jelly c0"});
    Platform::GameObject* cake = board.Arrays.TileGos[4];
    // The list names the cake's own cell. The cake stays in place and raises no event, but the
    // jelly beneath it goes as if a tile had been cleared there.
    board.DestroyTiles({3, 4, 5});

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
    // The last argument makes the difference to clearing a list: with true the collectible is
    // removed and reported as collected.
    TileUtils::DestroyTile(1, board.Arrays, *board.Particles, true);

    ASSERT_EQ(board.Events<CollectibleCollectedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<CollectibleCollectedEvent>()[0].Type, CollectibleType::Cupcake);
    EXPECT_EQ(board.Arrays.TileGos[1], nullptr);
    EXPECT_TRUE(board.Arrays.TileEntities[1].IsNull());
    EXPECT_EQ(board.Playing(*board.CollectibleFx[1]), (std::vector<Vector3>{{1, 0, 0}}));
    // No sound comes from this call, unlike a collectible that lands at the bottom, where
    // "Collectable" is played.
    EXPECT_TRUE(board.PlayedNames().empty());
}

TEST(TileUtilsTest, ACellWithoutATileKeepsItsSlot)
{
    // The first cell is empty but has ice. Without a tile to destroy, the call leaves the ice
    // alone.
    BoardTestScene board({"./ice c0"});
    Platform::GameObject* ice = board.Arrays.Slots[0];
    TileUtils::DestroyTile(0, board.Arrays, *board.Particles, true);

    EXPECT_EQ(board.Arrays.Slots[0], ice);
    EXPECT_TRUE(board.Events<SlotDestroyedEvent>().empty());
}

TEST(TileUtilsTest, ABlockerDestroyedBesideAClearKeepsTheSlotUnderIt)
{
    // The wood goes because cell 0 beside it is cleared. Its own cell is not in the list, so the
    // ice under it remains active and raises no event.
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
    const auto gos = board.Arrays.TileGos;
    board.DestroyTiles({});

    EXPECT_EQ(board.Arrays.TileGos, gos);
    // Four cells hold four entities. Events are also found as components on entities, so an
    // unchanged count shows that none was raised.
    EXPECT_EQ(board.World().EntityCount(), 4);
    EXPECT_EQ(board.PlayedNames(), (Strings{"TileMatch"}));
}

TEST(TileUtilsTest, DestroySlotBreaksItAtItsCell)
{
    BoardTestScene board({"c0 c0", "c0 c0/jelly"});
    // Takes the slot object instead of an index, and must clear the matching entry of the array.
    // Only the slot breaks; the tile above it stays.
    TileUtils::DestroySlot(*board.Arrays.Slots[3], board.Arrays, *board.Particles);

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
    // The order matters: above, below, left, right, so index 4 gives 1, 7, 3, 5. At a corner the
    // missing sides are left out. In the third case the hole at 1 is listed but the empty cell at
    // 3 is not.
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

TEST(TileUtilsTest, SlotAndBlockerSounds)
{
    // The board is here for its sound scene; its single tile plays no part.
    BoardTestScene board({"c0"});
    TileUtils::PlaySlotSoundFx(SlotType::Normal);
    TileUtils::PlaySlotSoundFx(SlotType::Ice);
    TileUtils::PlaySlotSoundFx(SlotType::Jelly);
    TileUtils::PlayBlockerSoundFx(BlockerType::Grass);
    TileUtils::PlayBlockerSoundFx(BlockerType::Stone);
    TileUtils::PlayBlockerSoundFx(BlockerType::Wood);
    // Six calls give four names, as a normal slot and grass are silent.
    EXPECT_EQ(board.PlayedNames(), (Strings{"Ice", "Jelly", "Stone", "Wood"}));
}

} // namespace
} // namespace Quillaby
