/*
 * Turns a level record into a board: pooled tiles, slots and background squares are placed on a
 * centred grid, the tiles' entities get their positions, and the camera is fitted around the
 * result. A CreateLevelEvent makes OnUpdate copy the record from the game screen and call
 * CreateLevel, while a restart resets the pools and calls CreateLevel on the copy already held.
 * Initialize has to come first, since it finds the pools and measures the cell that the layout is
 * built on. The board's lists run in parallel, one entry per cell in row order, so a cell without
 * an object still takes up a null entry.
 */
#include "systems/LevelCreationSystem.h"

#include "board/TileUtils.h"
#include "core/GameConfiguration.h"
#include "core/components/HoleSlotData.h"
#include "core/components/TilePosition.h"
#include "core/components/WorldPosition.h"
#include "core/events/CreateLevelEvent.h"
#include "core/events/ShuffleBoardData.h"
#include "platform/ecs/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/EntityLink.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/scene/Transform.h"
#include "pools/ObjectPool.h"
#include "pools/PooledObject.h"
#include "pools/TilePools.h"
#include "systems/IGameScreen.h"
#include "systems/ShuffleBoardSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <cassert>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Vector3;
using Platform::Ecs::Entity;

namespace
{

Entity EntityOf(const GameObject& tile)
{
    const auto* link = tile.GetComponent<Platform::EntityLink>();
    assert(link && "a tile template must carry an EntityLink");
    return link->GetEntity();
}

void ReturnToPool(GameObject& object)
{
    auto* pooled = object.GetComponent<PooledObject>();
    assert(pooled && "a board object that did not come from a pool");
    pooled->ReturnToPool();
}

} // namespace

void LevelCreationSystem::OnCreate()
{
    // The system starts disabled, so Enabled has to be set after OnCreate before it can answer a
    // level event.
    Enabled = false;
    GetEntityQuery<CreateLevelEvent>();
    scene.GetServices().Provide(board);
    // PlayerInputSystem::OnCreate fetches Play from these services, so this system has to be
    // created before that one.
    scene.GetServices().Provide(play);
}

void LevelCreationSystem::OnDestroy()
{
    scene.GetServices().Withdraw<Board>();
    scene.GetServices().Withdraw<Play>();
    TileEntities.clear();
    TileEntities.shrink_to_fit();
}

// The world outlives a scene: a turn the last scene left running (a booster
// still queued, input locked) must not hold the new level's board.
void LevelCreationSystem::Initialize()
{
    play.Restart();
    tilePools = scene.FindObjectOfType<TilePools>();
    assert(tilePools && "the game scene has a TilePools object");
    // Found once: the search walks every pooled object, too slow for each restart.
    boardPools.clear();
    tilePools->GetGameObject().GetComponentsInChildren(boardPools, true);
    GameObject& tile = tilePools->GetColorTile(ColorTileType::Color1);
    const auto* sprite = tile.GetComponent<Platform::Render::SpriteRenderer>();
    assert(sprite && sprite->Sprite && "a colour tile has a sprite");
    const Platform::Vector2 bounds = sprite->WorldSize();
    spriteWidth = bounds.X;
    spriteHeight = bounds.Y;
    // The tile was borrowed just to be measured; kept, it would stay out of its pool without
    // belonging to a cell.
    ReturnToPool(tile);
}

void LevelCreationSystem::OnUpdate()
{
    mainCamera = Platform::Render::Camera::Main(scene.GetServices());
    World().Query<CreateLevelEvent>().ForEach<CreateLevelEvent>(
        [this](Entity entity, const CreateLevelEvent&)
        {
            // The destruction is queued, so the set of entities does not change while the query is
            // still walking it.
            PostUpdateCommands().DestroyEntity(entity);
            TakeLevelOfTheScreen();
            if (auto* moves = World().FindSystem<UpdateRemainingMovesUiSystem>())
                moves->Initialize(levelData.Moves);
        });
    // Runs after the loop because building creates and destroys entities itself; several events in
    // one update still give one board.
    CreateLevel();
}

// The screen read the record once at level start (the event names it by its
// Number); reading the file again could meet a file changed under the game.
void LevelCreationSystem::TakeLevelOfTheScreen()
{
    // This is a copy, which lets a restart rebuild without asking the screen. Without a screen the
    // earlier record stays in place.
    if (const auto* screen = scene.FindObjectOfType<IGameScreen>())
        levelData = screen->GetLevelData();
}

void LevelCreationSystem::OnGameRestarted()
{
    // The old objects go back before CreateLevel draws new ones, or the rebuilt board would lie on
    // top of the old one.
    for (ObjectPool* pool : boardPools)
        pool->Reset();
    CreateLevel();
}

void LevelCreationSystem::CreateLevel()
{
    // No level could be read (a wrong --level, a file removed while playing):
    // there is no board to build, and an empty one would divide by its width.
    if (levelData.Width <= 0 || levelData.Height <= 0)
        return;
    // Width and Height are references into the board, so these two lines resize the board itself
    // and CellCount answers for the new size.
    Width = levelData.Width;
    Height = levelData.Height;
    const std::size_t cells = board.CellCount();
    assert(levelData.Tiles.size() >= cells && "a level holds Width x Height tiles");
    // Must precede the assign below, which overwrites the list through which the old markers are
    // found.
    ReleaseHoleMarkers();
    TileEntities.assign(cells, Entity::Null());
    TileGos.clear();
    TileGos.reserve(cells);
    Slots.clear();
    Slots.reserve(cells);
    TilePositions.clear();
    TilePositions.reserve(cells);

    // The order matters: boosters need the tiles in TileGos, while background and slots copy
    // TilePositions and so must wait until the centring has shifted them.
    CreateTiles();
    AddLevelBoosters();
    CenterTilesOnScreen();
    CreateBackground();
    CreateSlots();
    ZoomMainCamera();
    ShuffleIfDead();
}

// An opening without a chain (random colours can fall that way) is shuffled
// before the first move, input closed until it is done.
void LevelCreationSystem::ShuffleIfDead()
{
    const auto* shuffle = World().FindSystem<ShuffleBoardSystem>();
    // Input is locked only once an enabled shuffle system is known to exist, since the lock is
    // meant to last until that shuffle is done.
    if (!shuffle || !shuffle->Enabled || !shuffle->IsBoardDead())
        return;
    play.LockInput();
    World().CreateEntity(ShuffleBoardData{});
}

// Nothing reads the markers of a replaced board; they would only pile up.
void LevelCreationSystem::ReleaseHoleMarkers()
{
    for (const Entity entity : TileEntities)
    {
        if (World().HasComponent<HoleSlotData>(entity))
            World().DestroyEntity(entity);
    }
}

GameObject* LevelCreationSystem::CreateTile(const LevelTileData& tileData)
{
    switch (tileData.TileType)
    {
    case TileType::Color:
        return &tilePools->GetColorTile(tileData.ColorTileType);
    case TileType::RandomColor:
        return &tilePools->GetRandomColorTile(tileData.RandomColorTileType);
    case TileType::Blocker:
        return &tilePools->GetBlocker(tileData.BlockerType);
    case TileType::Collectible:
        return &tilePools->GetCollectible(tileData.CollectibleType);
    // Neither kind has an object. PlaceTile tells them apart later by giving a hole a marker
    // entity and leaving an empty cell at Entity::Null.
    case TileType::Hole:
    case TileType::Empty:
        return nullptr;
    }
    return nullptr;
}

GameObject* LevelCreationSystem::CreateSlot(const LevelTileData& tileData)
{
    if (tileData.SlotType == SlotType::Normal)
        return nullptr;
    return &tilePools->GetSlot(tileData.SlotType);
}

void LevelCreationSystem::CreateTiles()
{
    const BoardLayout layout = Layout();
    for (int y = 0; y < Height; ++y)
    {
        for (int x = 0; x < Width; ++x)
        {
            // Rows run outside and columns inside, so the order of the push_backs matches the cell
            // index; swapping the loops would mix up the cells.
            const int i = board.Index(x, y);
            GameObject* tile = CreateTile(levelData.Tiles[std::size_t(i)]);
            TileGos.push_back(tile);
            TilePositions.push_back(layout.GridPosition(x, y));
            PlaceTile(i, tile);
        }
    }
}

void LevelCreationSystem::PlaceTile(int i, GameObject* tile)
{
    auto& world = World();
    const auto cell = std::size_t(i);
    if (!tile)
    {
        if (levelData.Tiles[cell].TileType == TileType::Hole)
            TileEntities[cell] = world.CreateEntity(HoleSlotData{});
        return;
    }
    const Entity entity = EntityOf(*tile);
    // Turns the index back into column and row: on a board 7 wide, cell 16 gives X 2 and Y 2.
    world.SetComponent(entity, TilePosition{i % Width, i / Width});
    const Vector3 position = TilePositions[cell];
    // This position is not centred yet. CenterTilesOnScreen overwrites it with SetComponent, which
    // relies on the component having been added here.
    world.AddComponent(entity, WorldPosition{position.X, position.Y, position.Z});
    TileEntities[cell] = entity;
}

// Boosters the level file places on its colour cells.
void LevelCreationSystem::AddLevelBoosters()
{
    // Stops at the shorter list, so a record with few or no booster entries leaves the remaining
    // tiles plain.
    for (std::size_t i = 0; i < levelData.Boosters.size() && i < TileGos.size(); ++i)
    {
        if (levelData.Boosters[i] && TileGos[i])
            TileUtils::AddBoosterToTile(*TileGos[i], *levelData.Boosters[i], World());
    }
}

void LevelCreationSystem::CenterTilesOnScreen()
{
    const Vector3 offset = Layout().CenteringOffset();
    for (std::size_t i = 0; i < TilePositions.size(); ++i)
    {
        // Cells without a tile are shifted too, because their background square or slot is placed
        // from the same list.
        TilePositions[i] = TilePositions[i] + offset;
        GameObject* tile = TileGos[i];
        if (!tile)
            continue;
        const Vector3 position = TilePositions[i];
        tile->GetTransform().SetPosition(position);
        World().SetComponent(TileEntities[i], WorldPosition{position.X, position.Y, position.Z});
    }
}

void LevelCreationSystem::CreateBackground()
{
    for (int y = 0; y < Height; ++y)
    {
        for (int x = 0; x < Width; ++x)
        {
            const auto i = std::size_t(board.Index(x, y));
            if (levelData.Tiles[i].TileType == TileType::Hole)
                continue;
            // Makes a checkerboard: (0,0) and (1,1) are dark, (1,0) and (0,1) light. Empty cells
            // get a square as well, holes do not.
            GameObject& square = (x + y) % 2 == 0 ? tilePools->GetDarkBackgroundTile()
                                                  : tilePools->GetLightBackgroundTile();
            square.GetTransform().SetPosition(TilePositions[i]);
        }
    }
}

void LevelCreationSystem::CreateSlots()
{
    for (std::size_t i = 0; i < TilePositions.size(); ++i)
    {
        GameObject* slot = CreateSlot(levelData.Tiles[i]);
        // A normal slot is stored as null to keep Slots in step with the cell indices.
        Slots.push_back(slot);
        if (slot)
            slot->GetTransform().SetPosition(TilePositions[i]);
    }
}

void LevelCreationSystem::ZoomMainCamera()
{
    FitToScreen();
}

GameScreenLayout LevelCreationSystem::FitToScreen()
{
    // The scene's camera of now: a cached one may belong to a scene since unloaded.
    mainCamera = Platform::Render::Camera::Main(scene.GetServices());
    if (!mainCamera)
        return {};
    const Platform::Render::PixelSize screen = mainCamera->ScreenSize();
    const auto* gameScreen = scene.FindObjectOfType<IGameScreen>();
    const GameConfiguration* config = gameScreen ? gameScreen->GetGameConfig() : nullptr;
    // With no configuration or no board, a layout for zero cells is returned and the camera stays
    // as it was.
    if (!config || Width <= 0 || Height <= 0)
        return GameScreenLayout::For(screen.Width, screen.Height, 0, 0);
    const BoardLayout layout = Layout();
    const float zoom = config->GetZoomLevel(screen.Width, screen.Height);
    // The cell size in pixels that the configured zoom would give serves as the upper limit for
    // the layout; the camera is then worked out backwards from the place the layout grants the
    // board.
    const float largestCell =
        layout.CellPixels(layout.CameraSize(zoom, screen.Width, screen.Height), screen.Height);
    const GameScreenLayout fit =
        GameScreenLayout::For(screen.Width, screen.Height, Width, Height, largestCell);
    const BoardLayout::CameraFit camera = layout.CameraFor(fit.Board, screen.Width, screen.Height);
    if (camera.OrthographicSize <= 0)
        return fit;
    mainCamera->OrthographicSize = camera.OrthographicSize;
    Platform::Transform& transform = mainCamera->GetTransform();
    // Only X and Y follow the board; the camera keeps its own depth.
    transform.SetPosition({camera.Position.X, camera.Position.Y, transform.Position().Z});
    return fit;
}

} // namespace Quillaby
