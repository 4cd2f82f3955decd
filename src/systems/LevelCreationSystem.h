#pragma once

#include "core/LevelData.h"
#include "core/LevelTileData.h"
#include "game/IRestartable.h"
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

// Builds a level's board from its record when a CreateLevelEvent arrives, and
// rebuilds it on a restart. Owns the board arrays every board system reads
// and writes: cell (x, y) is index x + y * Width, row 0 at the top.
class LevelCreationSystem : public Platform::Ecs::SystemBase, public IRestartable
{
public:
    static constexpr float HorizontalSpacing = 0.0f;
    static constexpr float VerticalSpacing = 0.0f;

    // The scene the board is built in; set by the app boot before Initialize.
    explicit LevelCreationSystem(Platform::Scene& scene) : scene(scene) {}

    int Width = 0;
    int Height = 0;
    // Null entity where a cell has no tile; a hole cell holds its marker entity.
    std::vector<Platform::Ecs::Entity> TileEntities;
    // Null for holes, empty cells and cleared cells.
    std::vector<Platform::GameObject*> TileGos;
    // Null where the slot is Normal or was destroyed.
    std::vector<Platform::GameObject*> Slots;
    // Cell centres in world units, after centring; fixed for the level.
    std::vector<Platform::Vector3> TilePositions;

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

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadLevel(int number);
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
    float totalWidth = 0.0f;
    float totalHeight = 0.0f;
    LevelData levelData;
    TilePools* tilePools = nullptr;
    // Every pool under the TilePools object.
    std::vector<ObjectPool*> boardPools;
};

} // namespace Quillaby
