#pragma once

#include "board/Board.h"
#include "board/BoardLayout.h"
#include "board/GameScreenLayout.h"
#include "board/Play.h"
#include "core/IRestartable.h"
#include "core/LevelData.h"
#include "core/LevelTileData.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/SystemBase.h"
#include "platform/scene/Vector3.h"

#include <vector>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
namespace Render
{
class Camera;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class ObjectPool;
class TilePools;

// Builds a level's board from the record the game screen read, when a
// CreateLevelEvent arrives, and rebuilds it on a restart. Owns the Board and
// the Play every board system reads and writes, and offers both to the
// scene's services for the board's own pieces and the screen.
class LevelCreationSystem : public Platform::Ecs::SystemBase, public IRestartable
{
    Board board;
    Play play;

public:
    static constexpr float HorizontalSpacing = BoardLayout::HorizontalSpacing;
    static constexpr float VerticalSpacing = BoardLayout::VerticalSpacing;

    // The scene the board is built in; set by the app boot before Initialize.
    explicit LevelCreationSystem(Platform::Scene& scene) : scene(scene) {}
    LevelCreationSystem(const LevelCreationSystem&) = delete;
    LevelCreationSystem& operator=(const LevelCreationSystem&) = delete;

    Board& GetBoard() { return board; }
    const Board& GetBoard() const { return board; }
    Play& GetPlay() { return play; }
    const Play& GetPlay() const { return play; }
    // The board's arrays under their own names (see Board).
    int& Width = board.Width;
    int& Height = board.Height;
    std::vector<Platform::Ecs::Entity>& TileEntities = board.TileEntities;
    std::vector<Platform::GameObject*>& TileGos = board.TileGos;
    std::vector<Platform::GameObject*>& Slots = board.Slots;
    std::vector<Platform::Vector3>& TilePositions = board.TilePositions;

    // Finds the scene's TilePools and measures the cell from a Color1 tile.
    void Initialize();
    void CreateLevel();
    Platform::GameObject* CreateTile(const LevelTileData& tileData);
    Platform::GameObject* CreateSlot(const LevelTileData& tileData);
    float GetSpriteHeight() const { return spriteHeight; }
    float GetSpriteWidth() const { return spriteWidth; }
    // Every pooled board object back to its pool, then the same level again.
    void OnGameRestarted() override;

    const LevelData& GetLevelData() const { return levelData; }
    // The game screen laid out for the main camera's screen, and the camera
    // aimed so the board fills its place (no larger than the configuration's
    // zoom shows it). Without a camera, a configuration or a board: the HUD only.
    GameScreenLayout FitToScreen();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    BoardLayout Layout() const { return {Width, Height, spriteWidth, spriteHeight}; }
    void TakeLevelOfTheScreen();
    void ReleaseHoleMarkers();
    void CreateTiles();
    void PlaceTile(int index, Platform::GameObject* tile);
    void AddLevelBoosters();
    void CenterTilesOnScreen();
    void CreateBackground();
    void CreateSlots();
    void ZoomMainCamera();
    void ShuffleIfDead();

    Platform::Scene& scene;
    Platform::Render::Camera* mainCamera = nullptr;
    float spriteWidth = 0.0f;
    float spriteHeight = 0.0f;
    LevelData levelData;
    TilePools* tilePools = nullptr;
    // Every pool under the TilePools object.
    std::vector<ObjectPool*> boardPools;
};

} // namespace Quillaby
