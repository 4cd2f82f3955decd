/*
 * Builds levels from text rows and checks the board that results: cell positions, tiles and
 * entities, background squares, slots, boosters and the camera. TilePositions, TileEntities,
 * TileGos and Slots share one index, y * width + x, so a check can move between them with the same
 * number. Counts of active pool objects show whether a rebuild gives back what it took. Levels are
 * created through StartLevel or CreateLevelEvent, while a restart is a direct call to
 * OnGameRestarted.
 */
#include "systems/LevelCreationSystem.h"

#include "board/Tile.h"
#include "core/components/BoosterData.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TileData.h"
#include "core/components/TilePosition.h"
#include "core/events/CreateLevelEvent.h"
#include "game/GameScreen.h"
#include "platform/ecs/ComponentSet.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;
using Platform::Ecs::Entity;

// Grid rows of `width` random-colour cells.
std::vector<std::string> Rows(int width, int height)
{
    // The colour digit wraps after 5, so a width of 9 gives r0 to r5 followed by r0 r1 r2.
    std::string row;
    for (int x = 0; x < width; ++x)
        row += (x ? " r" : "r") + std::to_string(x % 6);
    return std::vector<std::string>(std::size_t(height), row);
}

// The active objects of the pool made from the template `name`, under TilePools.
std::vector<GameObject*> InUse(GameFixture& game, const std::string& name)
{
    std::vector<GameObject*> found;
    const GameObject* pool = game.Scene().Find("TilePools/" + name + "Pool");
    // The loop condition tests the pool first, so a name without a pool gives an empty list.
    for (int i = 0; pool && i < pool->ChildCount(); ++i)
    {
        if (pool->Child(i).ActiveSelf())
            found.push_back(&pool->Child(i));
    }
    return found;
}

// Adds up the active children of every pool, whatever they were made from, so a single number
// covers tiles, squares and slots. Needs the TilePools object to be in the scene.
int BoardObjectsInUse(GameFixture& game)
{
    int count = 0;
    const GameObject* pools = game.Scene().Find("TilePools");
    for (int p = 0; p < pools->ChildCount(); ++p)
    {
        const GameObject& pool = pools->Child(p);
        for (int i = 0; i < pool.ChildCount(); ++i)
            count += pool.Child(i).ActiveSelf() ? 1 : 0;
    }
    return count;
}

bool StandsAt(const std::vector<GameObject*>& objects, Vector3 position)
{
    return std::any_of(objects.begin(), objects.end(),
                       [position](GameObject* object)
                       { return object->GetTransform().Position() == position; });
}

TEST(LevelCreationSystem, CentresTheBoardBelowTheOrigin)
{
    GameFixture game;
    game.StartLevel(Rows(9, 7));
    const LevelCreationSystem& board = game.Board();
    const Vector3 first = board.TilePositions.front();
    const Vector3 last = board.TilePositions.back();
    // The first and last cells mirror each other about x = 0, so their sum vanishes on a centred
    // board.
    EXPECT_NEAR(first.X + last.X, 0.0f, 1e-4f);
    // The middle of the board lies at y = -1.17.
    EXPECT_NEAR(0.5f * (first.Y + last.Y), -0.13f * 9.0f, 1e-4f);
    EXPECT_NEAR(first.X - board.TilePositions[1].X, -board.GetSpriteWidth(), 1e-4f);
    // On a board nine cells wide, index 9 is the first cell of the second row; y falls as the row
    // number grows.
    EXPECT_NEAR(first.Y - board.TilePositions[9].Y, board.GetSpriteHeight(), 1e-4f);
}

// Blockers and collectibles go through the same checks as coloured tiles: the grass and the cake
// also have an object on their cell and a TilePosition. Index 5 is column 5 % 3 = 2, row 5 / 3 =
// 1.
TEST(LevelCreationSystem, TilesStandOnTheirCellsWithTheirEntities)
{
    GameFixture game;
    game.StartLevel({"c0 c1 c2", "grass cake c5"});
    const LevelCreationSystem& board = game.Board();
    auto& world = game.World();
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        const auto cell = std::size_t(i);
        ASSERT_NE(board.TileGos[cell], nullptr);
        EXPECT_EQ(board.TileGos[cell]->GetTransform().Position(), board.TilePositions[cell]);
        const TilePosition position = world.GetComponent<TilePosition>(board.TileEntities[cell]);
        EXPECT_EQ(position.X, i % 3);
        EXPECT_EQ(position.Y, i / 3);
    }
    // The level text counts colours from 0 and the enum names from 1, so c2 is Color3.
    EXPECT_EQ(world.GetComponent<TileData>(board.TileEntities[2]).Type, ColorTileType::Color3);
}

TEST(LevelCreationSystem, BackgroundSquaresAlternateFromADarkTopLeft)
{
    GameFixture game;
    game.StartLevel({"c0 c1 c2", "c3 c4 c5"});
    const auto& positions = game.Board().TilePositions;
    const auto dark = InUse(game, "bg_dark");
    const auto light = InUse(game, "bg_light");
    EXPECT_EQ(dark.size(), 3u);
    EXPECT_EQ(light.size(), 3u);
    EXPECT_TRUE(StandsAt(dark, positions[0]));
    EXPECT_TRUE(StandsAt(light, positions[1]));
    // Index 3 is the cell below the top left one and index 4 its diagonal neighbour, so this
    // covers the change of shade down a column as well as along a row.
    EXPECT_TRUE(StandsAt(light, positions[3]));
    EXPECT_TRUE(StandsAt(dark, positions[4]));
}

// A hole has an entity but no background square; an empty cell has a square but a null entity.
// TileGos is null for both, so it cannot tell them apart and code has to look at the entity.
TEST(LevelCreationSystem, HoleAndEmptyCellsDiffer)
{
    GameFixture game;
    game.StartLevel({"c0 hole .", "c1 c2 c3"});
    const LevelCreationSystem& board = game.Board();
    ASSERT_EQ(board.TilePositions.size(), 6u);

    const Entity hole = board.TileEntities[1];
    EXPECT_FALSE(hole.IsNull());
    // Compares the whole component set, so a TilePosition or any other extra component on a hole
    // fails here.
    EXPECT_TRUE(game.World().ComponentsOf(hole) == Platform::Ecs::ComponentSet::Of<HoleSlotData>());
    EXPECT_EQ(board.TileGos[1], nullptr);

    EXPECT_TRUE(board.TileEntities[2].IsNull());
    EXPECT_EQ(board.TileGos[2], nullptr);

    std::vector<GameObject*> squares = InUse(game, "bg_dark");
    const auto light = InUse(game, "bg_light");
    squares.insert(squares.end(), light.begin(), light.end());
    // Six cells less the hole.
    EXPECT_EQ(squares.size(), 5u);
    EXPECT_FALSE(StandsAt(squares, board.TilePositions[1]));
    EXPECT_TRUE(StandsAt(squares, board.TilePositions[2]));
}

// The part after the slash places a slot under a tile, a hole, an empty cell and a blocker alike.
// Index 3, plain c1, has none and keeps a null entry.
TEST(LevelCreationSystem, SlotsComeFromTheSlotTypeWhateverTheCell)
{
    GameFixture game;
    game.StartLevel({"c0/ice hole/ice ./jelly", "c1 c2 grass/jelly"});
    const LevelCreationSystem& board = game.Board();
    for (const int i : {0, 1, 2, 5})
    {
        SCOPED_TRACE(i);
        ASSERT_NE(board.Slots[std::size_t(i)], nullptr);
        EXPECT_EQ(board.Slots[std::size_t(i)]->GetTransform().Position(),
                  board.TilePositions[std::size_t(i)]);
    }
    EXPECT_EQ(board.Slots[3], nullptr);
    EXPECT_EQ(InUse(game, "slot_ice").size(), 2u);
    EXPECT_EQ(InUse(game, "slot_jelly").size(), 2u);
}

// The record is the one the game screen read at level start: level creation
// reads no file, so neither the events' numbers nor a file changed since count.
TEST(LevelCreationSystem, TwoEventsInOneFrameBuildTheScreensLevelOnce)
{
    GameFixture game;
    game.StartLevel({"c0 c1", "c2 c3"});
    // The first board's objects are already in this count.
    const int before = BoardObjectsInUse(game);
    // The files written here describe boards of 3 x 1 and 2 x 3. Either size would show up in the
    // checks below if an event made the system read its file, as the started level is 2 x 2.
    game.WriteLevel(1, R"({"Number": 1, "Width": 3, "Height": 1, "Moves": 5, "Star3Score": 9,
        "Grid": ["c0 c1 c2"], "AvailableColors": [0, 1, 2]})");
    game.WriteLevel(3, R"({"Number": 3, "Width": 2, "Height": 3, "Moves": 5, "Star3Score": 9,
        "Grid": ["c0 c1", "c2 c3", "c4 c5"], "AvailableColors": [0, 1, 2]})");
    const Entity first = game.World().CreateEntity(CreateLevelEvent{1});
    const Entity second = game.World().CreateEntity(CreateLevelEvent{3});

    game.StepFrames(1);

    // One build consumes both events. A build for each of them would add 16 objects instead of 8.
    EXPECT_FALSE(game.World().Exists(first));
    EXPECT_FALSE(game.World().Exists(second));
    EXPECT_EQ(game.Board().Width, 2);
    EXPECT_EQ(game.Board().Height, 2);
    // Four tiles and four background squares more than the first board.
    EXPECT_EQ(BoardObjectsInUse(game), before + 8);
}

TEST(LevelCreationSystem, AMissingLevelBuildsNoBoardAndKeepsRunning)
{
    GameFixture game;
    game.StartLevelNumber(77);
    game.StepFrames(3);

    // With no level the system ends up disabled, Width is 0 and the arrays are empty, so a reader
    // of the board has to check before it indexes.
    EXPECT_FALSE(game.Board().Enabled);
    EXPECT_EQ(game.Board().Width, 0);
    EXPECT_TRUE(game.Board().TileGos.empty());
    EXPECT_EQ(BoardObjectsInUse(game), 0);
}

TEST(LevelCreationSystem, RestartReturnsEverythingAndRebuildsWithTheSameColours)
{
    GameFixture game;
    // Its three r0 tiles make a chain, so no shuffle moves the opening.
    game.StartLevel({"r0 r0 r0 r3", "r4 r5 hole c0/ice", "grass cake ./jelly r1"});
    LevelCreationSystem& board = game.Board();
    // One number per cell, with -1 where the entity has no TileData, so the comparison also
    // catches a cell that changes its kind between coloured and not.
    auto colours = [&]
    {
        std::vector<int> found;
        for (const Entity entity : board.TileEntities)
            found.push_back(game.World().HasComponent<TileData>(entity)
                                ? int(game.World().GetComponent<TileData>(entity).Type)
                                : -1);
        return found;
    };
    const std::vector<int> coloursBefore = colours();
    // A copy, since the restart replaces the board's own list.
    const std::vector<Entity> entitiesBefore = board.TileEntities;
    const int inUseBefore = BoardObjectsInUse(game);

    board.OnGameRestarted();

    EXPECT_EQ(colours(), coloursBefore);
    EXPECT_EQ(BoardObjectsInUse(game), inUseBefore);
    for (const Entity old : entitiesBefore)
    {
        if (!old.IsNull())
        {
            EXPECT_FALSE(game.World().Exists(old));
        }
        // Old handles must be gone from the board, not just dead in the world. The null entity is
        // the exception: the one empty cell, index 10, has it before and after, hence a count of
        // 1.
        EXPECT_EQ(std::count(board.TileEntities.begin(), board.TileEntities.end(), old),
                  old.IsNull() ? 1 : 0);
    }
    // Index 7 is the iced tile and index 10 the jelly under the empty cell; slots have to come
    // back with the rest.
    EXPECT_NE(board.Slots[7], nullptr);
    EXPECT_NE(board.Slots[10], nullptr);
}

TEST(LevelCreationSystem, PlacesTheLevelsBoostersOnTheirTilesAgainAfterARestart)
{
    GameFixture game;
    // The bottom row is a chain, so no shuffle moves the boosters.
    game.StartLevel({"c0+h c1 c2+star", "c3 grass c4+dl", "c5 c5 c5"});
    LevelCreationSystem& board = game.Board();
    // The restart at the end of the first round makes the second round check the rebuilt board
    // with the same expectations.
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass == 0 ? "built" : "restarted");
        auto booster = [&](int i) -> std::optional<BoosterType>
        {
            const Entity entity = board.TileEntities[std::size_t(i)];
            if (!game.World().HasComponent<BoosterData>(entity))
                return std::nullopt;
            return game.World().GetComponent<BoosterData>(entity).Type;
        };
        EXPECT_EQ(booster(0), BoosterType::Horizontal);
        EXPECT_EQ(booster(1), std::nullopt);
        EXPECT_EQ(booster(2), BoosterType::Star);
        EXPECT_EQ(booster(5), BoosterType::DiagonalLeft);
        EXPECT_TRUE(board.TileGos[0]->GetComponent<Tile>()->BoosterObject()->ActiveSelf());
        // A plain tile has a booster object too, only inactive, so placing a booster means
        // switching that object on.
        EXPECT_FALSE(board.TileGos[1]->GetComponent<Tile>()->BoosterObject()->ActiveSelf());
        board.OnGameRestarted();
    }
}

// The zoom rule itself is BoardLayout's; here, that the system hands the
// camera the configured zoom for the screen's size.
TEST(LevelCreationSystem, TheCameraShowsTheBoardInItsPlaceNoLargerThanTheConfiguredZoom)
{
    GameFixture game;
    game.StartLevel(Rows(7, 9));
    LevelCreationSystem& board = game.Board();
    const auto* camera = Platform::Render::Camera::Main(game.Scene().GetServices());
    ASSERT_NE(camera, nullptr);
    const auto screen = camera->ScreenSize();
    const float zoom = game.Screen().GameConfig->GetZoomLevel(screen.Width, screen.Height);
    // An orthographic camera's size is half the visible height in world units; twice that, times
    // width over height, is the visible width.
    const float visibleWidth =
        2.0f * camera->OrthographicSize * float(screen.Width) / float(screen.Height);
    const float boardWidth = board.TilePositions.back().X - board.TilePositions.front().X;
    // A lower bound only, as the camera may show more than the zoom asks for and the board then
    // appears smaller.
    EXPECT_GE(visibleWidth, boardWidth * zoom - 1e-3f);

    // The outer cells' centres land half a cell inside the layout's board corners.
    const GameScreenLayout layout = board.FitToScreen();
    const float half = layout.CellSize / 2;
    const Platform::Vector2 first = camera->WorldToScreen(board.TilePositions.front());
    const Platform::Vector2 last = camera->WorldToScreen(board.TilePositions.back());
    EXPECT_NEAR(first.X, layout.Board.X + half, 0.5f);
    // Screen y grows downwards while world y grows upwards, so the first cell is measured from
    // Board.Y and the last one from Bottom().
    EXPECT_NEAR(first.Y, layout.Board.Y + half, 0.5f);
    EXPECT_NEAR(last.X, layout.Board.Right() - half, 0.5f);
    EXPECT_NEAR(last.Y, layout.Board.Bottom() - half, 0.5f);
}

} // namespace
} // namespace Quillaby
