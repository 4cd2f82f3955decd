/*
 * Checks that destroying pieces only raises records, and that a later show step turns them into
 * bursts and sounds. All tests but the last use a bare board: DestroyTiles or hand-made events put
 * records in the world, Show works through them, and the test reads the bursts, the played names
 * and the records left over. Each record's order, cause and counted flag decide when it sounds,
 * which sounds close a clear and when it may go. The last test plays a real move instead.
 */
#include "board/BoardTestScene.h"
#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CellsClearedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Vector3;
using Strings = std::vector<std::string>;
using Positions = std::vector<Vector3>;

// Members not named here keep their defaults, so a test that needs a counted record sets Counted
// itself.
ClearRecord Record(std::uint32_t order, ClearCause cause = ClearCause::Chain)
{
    return {.Cause = cause, .Order = order};
}

// Two tiles are cleared but four pieces burst: the ice under cell 1 and the wood beside it at cell
// 2 break with them. TileMatch belongs to the clear as a whole, so two tiles give it once, after
// the pieces' own sounds.
TEST(ClearedPieceEffectsSystemTest, ABurstWhereEachPieceStoodAndItsSoundsOnlyOnceShown)
{
    BoardTestScene board({"c2 c2/ice wood", "c0 c1 c0"});
    board.DestroyTiles({0, 1});

    EXPECT_TRUE(board.Playing(*board.ColorFx[2]).empty()) << "the rules only raise records";
    EXPECT_TRUE(board.PlayedNames().empty());
    board.Show();

    EXPECT_EQ(board.Playing(*board.ColorFx[2]), (Positions{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(board.Playing(*board.SlotFx[1]), (Positions{{1, 0, 0}}));
    EXPECT_EQ(board.Playing(*board.BlockerFx[2]), (Positions{{2, 0, 0}}));
    EXPECT_EQ(board.PlayedNames(), (Strings{"Ice", "Wood", "TileMatch"}));
}

TEST(ClearedPieceEffectsSystemTest, EachClearClosesWithTheSoundsOfItsCause)
{
    const std::vector<std::pair<ClearCause, Strings>> cases = {
        {ClearCause::Chain, {"TileMatch"}},
        {ClearCause::Blast, {"TileMatch", "Booster"}},
        {ClearCause::Powerup, {"TileMatch"}},
        {ClearCause::Landing, {"Collectable"}},
    };
    for (const auto& [cause, sounds] : cases)
    {
        // A fresh board for each cause, so the played names hold just that cause's sounds.
        BoardTestScene board({"c0"});
        ClearRecord record = Record(0, cause);
        record.Counted = true;
        board.World().CreateEntity(CellsClearedEvent{record});
        board.Show();
        EXPECT_EQ(board.PlayedNames(), sounds) << int(cause);
        EXPECT_TRUE(board.Events<CellsClearedEvent>().empty()) << int(cause);
    }
}

// Sorted by order the records run Normal 0, Wood 1, Ice 2, Landing 3, Stone 4, Grass 5, Jelly 6,
// Blast 7. Normal and Grass add no name and the blast adds two, so eight records give seven names.
TEST(ClearedPieceEffectsSystemTest, SoundsFollowTheBoardsOrderAcrossRecordTypes)
{
    BoardTestScene board({"c0"});
    Platform::Ecs::World& world = board.World();
    // Raised by type, numbered by the board: the sounds go by the numbers.
    world.CreateEntity(SlotDestroyedEvent{SlotType::Normal, {}, Record(0)});
    world.CreateEntity(SlotDestroyedEvent{SlotType::Jelly, {}, Record(6)});
    world.CreateEntity(SlotDestroyedEvent{SlotType::Ice, {}, Record(2)});
    world.CreateEntity(BlockerDestroyedEvent{BlockerType::Stone, {}, Record(4)});
    world.CreateEntity(BlockerDestroyedEvent{BlockerType::Grass, {}, Record(5)});
    world.CreateEntity(BlockerDestroyedEvent{BlockerType::Wood, {}, Record(1)});
    world.CreateEntity(CellsClearedEvent{Record(3, ClearCause::Landing)});
    world.CreateEntity(CellsClearedEvent{Record(7, ClearCause::Blast)});
    board.Show();

    EXPECT_EQ(board.PlayedNames(),
              (Strings{"Wood", "Ice", "Collectable", "Stone", "Jelly", "TileMatch", "Booster"}));
}

TEST(ClearedPieceEffectsSystemTest, ARecordShowsOnceAndGoesOnceTheGoalsCountedIt)
{
    BoardTestScene board({"c0 c0/jelly", "cake c1"});
    board.DestroyTiles({0, 1});
    TileUtils::DestroyTile(2, board.Arrays, board.World(), true, ClearCause::Powerup);
    board.Show();
    // The second show meets piece records that are still in the world and must add neither a burst
    // nor a sound.
    board.Show();

    EXPECT_EQ(board.Playing(*board.ColorFx[0]).size(), 2u);
    EXPECT_EQ(board.Playing(*board.CollectibleFx[0]).size(), 1u);
    EXPECT_EQ(board.PlayedNames(), (Strings{"Jelly", "TileMatch"}));
    // Shown but not counted: the piece records wait for the goals, the clear's is gone.
    EXPECT_EQ(board.Events<TileDestroyedEvent>().size(), 2u);
    EXPECT_EQ(board.Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<CollectibleCollectedEvent>().size(), 1u);
    EXPECT_TRUE(board.Events<CellsClearedEvent>().empty());

    // Only the tile records are marked, so the next show removes those two and leaves the slot and
    // collectible records waiting.
    board.World().Query<TileDestroyedEvent>().ForEach<TileDestroyedEvent>(
        [](Platform::Ecs::Entity, TileDestroyedEvent& event) { event.Record.Counted = true; });
    board.Show();
    EXPECT_TRUE(board.Events<TileDestroyedEvent>().empty());
    EXPECT_EQ(board.Events<SlotDestroyedEvent>().size(), 1u);
    EXPECT_EQ(board.Events<CollectibleCollectedEvent>().size(), 1u);

    // Counted before it is shown: shown, then gone at once.
    ClearRecord counted = Record(board.Arrays.RecordsRaised++);
    counted.Counted = true;
    // The burst plays at the position stored in the record; {3, 3, 0} lies outside this two by two
    // board.
    board.World().CreateEntity(BlockerDestroyedEvent{BlockerType::Stone, {3, 3, 0}, counted});
    board.Show();
    EXPECT_EQ(board.Playing(*board.BlockerFx[1]), (Positions{{3, 3, 0}}));
    EXPECT_TRUE(board.Events<BlockerDestroyedEvent>().empty());
    EXPECT_EQ(board.PlayedNames().back(), "Stone");
}

// In the whole game: a booster's blast sounds in its own frame before the
// score it brings lights a star, as when the rules played the sounds.
TEST(ClearedPieceEffectsSystemTest, ABlastSoundsBeforeTheStarItsScoreLights)
{
    GameFixture game;
    LevelSketch sketch = EndlessLevel({0, 1, 2, 3, 4, 5});
    sketch.Rows = {"c0+h c0 c0 c1 c2", "c1 c2 c3 c4 c5", "c2 c3 c4 c5 c1"};
    // Above the chain's 20 points, so the star cannot light until the blast has scored.
    sketch.Star1 = 30;
    sketch.Star2 = 1000;
    sketch.Star3 = 2000;
    game.StartLevel(PlayLevel(sketch));
    // Drops whatever the level start played, so the order and counts below cover the move alone.
    game.ClearSounds();

    // The chain clears two tiles (20 points) and arms the booster; its row brings the star.
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(game.Settle());

    const Strings names = game.SoundNames();
    const auto booster = std::find(names.begin(), names.end(), "Booster");
    const auto star = std::find(names.begin(), names.end(), "StarProgressBar");
    ASSERT_NE(booster, names.end());
    ASSERT_NE(star, names.end());
    EXPECT_EQ(*(booster - 1), "TileMatch");
    EXPECT_LT(booster - names.begin(), star - names.begin()) << ::testing::PrintToString(names);
    // One from the chain and one from the blast, which closes with TileMatch and then Booster.
    EXPECT_EQ(std::count(names.begin(), names.end(), "TileMatch"), 2);
}

} // namespace
} // namespace Quillaby
