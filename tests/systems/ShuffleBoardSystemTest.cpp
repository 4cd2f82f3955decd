/*
 * Plays small levels whose board has, or comes to have, no chain, and checks how the shuffle
 * changes tiles, input, notice and move count. The helpers read the live board: Colors flattens it
 * into the per-cell list that ChainSearch takes, and HasChain and SortedColors work from that
 * list. ShuffleCount tells whether a shuffle has begun, so a test can look at the board before the
 * tiles have come to rest or let it settle first. Tests that depend on which tiles are drawn set a
 * seed.
 */
#include "systems/ShuffleBoardSystem.h"

#include "board/Play.h"
#include "core/ChainSearch.h"
#include "core/components/BlockerData.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TileData.h"
#include "game/GameScreen.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// Pairs of each colour, none touching a third of its kind: no chain, but
// enough tiles of two colours for a shuffle to make one.
const std::vector<std::string> DeadOpening{"c0 c0 c1 c1", "c2 stone c3 hole", "c0 c0/ice c1 c1"};

// One entry per cell in board order, so a cell's index is x + y * width. Stone, holes and empty
// cells give NoColor instead of being skipped, which keeps the list aligned with the width and
// height passed to HasChain.
std::vector<std::int32_t> Colors(GameFixture& game)
{
    const auto& board = game.Board();
    std::vector<std::int32_t> colors;
    for (std::size_t i = 0; i < board.TileEntities.size(); ++i)
    {
        const auto entity = board.TileEntities[i];
        // The game object is checked first, so the entity of a cell without one is never asked for
        // its components.
        colors.push_back(board.TileGos[i] && game.World().HasComponent<TileData>(entity)
                             ? std::int32_t(game.World().GetComponent<TileData>(entity).Type)
                             : ChainSearch::NoColor);
    }
    return colors;
}

bool HasChain(GameFixture& game)
{
    return ChainSearch::HasChain(Colors(game), game.Board().Width, game.Board().Height);
}

// Sorting drops the positions: two boards give equal lists exactly when they hold the same number
// of tiles of each colour.
std::vector<std::int32_t> SortedColors(GameFixture& game)
{
    std::vector<std::int32_t> colors = Colors(game);
    std::erase(colors, ChainSearch::NoColor);
    std::sort(colors.begin(), colors.end());
    return colors;
}

Platform::GameObject& Notice(GameFixture& game)
{
    auto* notice = game.Scene().Find(ShuffleBoardSystem::NoticePath);
    EXPECT_TRUE(notice);
    return *notice;
}

TEST(ShuffleBoardSystemTest, ADeadOpeningIsShuffledUnderTheNoticeIntoAChainOfTheSameTiles)
{
    // The board as built, while the level-goals popup still shows.
    HeadlessGame::Options options;
    options.KeepLevelGoalsPopup = true;
    GameFixture game(options);
    game.StartLevel(DeadOpening);
    // Four cells to a row: the stone at x 1, y 1 is index 5, the hole at x 3, y 1 is index 7, and
    // both read as -1. The tile on ice at index 9 still reads as its colour, 0.
    const std::vector<std::int32_t> opening{0, 0, 1, 1, 2, -1, 3, -1, 0, 0, 1, 1};
    std::vector<std::int32_t> tiles = opening;
    std::erase(tiles, ChainSearch::NoColor);
    std::sort(tiles.begin(), tiles.end());

    // The count has gone up before the board settles, so it marks the start of a shuffle and not
    // its end.
    EXPECT_EQ(game.System<ShuffleBoardSystem>().ShuffleCount(), 1);
    EXPECT_TRUE(game.System<PlayerInputSystem>().IsInputLocked()) << "no move while tiles glide";
    EXPECT_TRUE(Notice(game).ActiveSelf());
    const auto* label = Notice(game).GetComponentInChildren<Platform::Gui::Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text(), "No more moves \u2014 shuffling!");

    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(HasChain(game));
    // Together these two checks demand a real rearrangement: the same tiles as before, but not in
    // the same cells.
    EXPECT_EQ(SortedColors(game), tiles);
    EXPECT_NE(Colors(game), opening);
    const auto& board = game.Board();
    EXPECT_TRUE(game.World().HasComponent<BlockerData>(board.TileEntities[5])) << "stone stays";
    EXPECT_TRUE(game.World().HasComponent<HoleSlotData>(board.TileEntities[7])) << "hole stays";
    EXPECT_TRUE(board.Slots[9]) << "the ice stays in its cell";
    EXPECT_FALSE(Notice(game).ActiveSelf());
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
    EXPECT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), 30)
        << "a shuffle costs no move";
}

TEST(ShuffleBoardSystemTest, ASeedReplaysTheShuffle)
{
    std::vector<std::vector<std::int32_t>> boards;
    for (const std::uint32_t seed : {5u, 5u, 6u})
    {
        HeadlessGame::Options options;
        options.Seed = seed;
        // A new fixture for each seed, so no random state carries over from one run to the next.
        GameFixture game(options);
        game.StartLevel(DeadOpening);
        ASSERT_TRUE(game.Settle());
        boards.push_back(Colors(game));
    }
    EXPECT_EQ(boards[0], boards[1]);
}

TEST(ShuffleBoardSystemTest, ABoardLeftDeadByAMoveGetsNewColoursWhenNoShuffleCanHelp)
{
    HeadlessGame::Options options;
    // The seed fixes the refill. With another one the three new tiles could share a colour, which
    // is a chain, and the count would stay 0.
    options.Seed = 2;
    GameFixture game(options);
    game.StartLevel({"c0 c0 c0"});
    ASSERT_EQ(game.System<ShuffleBoardSystem>().ShuffleCount(), 0);

    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(game.Settle());
    // The refill drew three tiles of the level's six colours; no order of
    // them makes a chain unless all three agree.
    EXPECT_EQ(game.System<ShuffleBoardSystem>().ShuffleCount(), 1);
    // On a board of three cells a chain needs all three tiles alike, so some tiles must have
    // changed colour, not just place.
    EXPECT_TRUE(HasChain(game));
    EXPECT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), 29);
}

TEST(ShuffleBoardSystemTest, ABoardWithAChainIsLeftAlone)
{
    GameFixture game;
    // The tiles of colour 0 at (0,0), (1,0) and (1,1) touch and form the chain that makes a
    // shuffle needless.
    game.StartLevel({"c0 c0 c1 c1", "c2 c0 c3 c3", "c0 c1 c1 c2"});
    const std::vector<std::int32_t> opening = Colors(game);
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(game.System<ShuffleBoardSystem>().ShuffleCount(), 0);
    EXPECT_EQ(Colors(game), opening);
    EXPECT_FALSE(Notice(game).ActiveSelf());
}

// A restart while the tiles glide: the new play's turn is its own, so the old
// shuffle's end never opens its input, and the notice goes with the old board.
TEST(ShuffleBoardSystemTest, ARestartDuringAShuffleLeavesTheNewPlayAlone)
{
    HeadlessGame::Options options;
    options.Seed = 2;
    GameFixture game(options);
    game.StartLevel({"c0 c0 c0"});
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    auto& shuffle = game.System<ShuffleBoardSystem>();
    // Steps frame by frame and stops as soon as the shuffle begins, so that the restart lands in
    // the middle of the glide; Settle would run past it. The limit of 120 frames keeps the loop
    // finite if no shuffle comes.
    for (int frame = 0; frame < 120 && shuffle.ShuffleCount() == 0; ++frame)
        game.StepFrames(1);
    ASSERT_EQ(shuffle.ShuffleCount(), 1);
    ASSERT_TRUE(Notice(game).ActiveSelf());

    game.Screen().RestartGame();
    // Fetched after the restart, so this is the new play and not the one whose shuffle was
    // running. The lock taken on it stands for a move under way; an unlock left over from the old
    // shuffle would show as open input below.
    Play& play = game.System<LevelCreationSystem>().GetPlay();
    play.LockInput();
    // Runs a little past the full length of a shuffle, so the old one's end would have fallen
    // within this time.
    game.StepSeconds(ShuffleBoardSystem::ShuffleSeconds + 0.2f);

    EXPECT_TRUE(play.IsInputLocked()) << "as a move under way keeps it";
    EXPECT_FALSE(Notice(game).ActiveSelf());
    EXPECT_EQ(shuffle.ShuffleCount(), 1);
}

} // namespace
} // namespace Quillaby
