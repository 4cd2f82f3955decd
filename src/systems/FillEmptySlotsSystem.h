#pragma once

#include "core/events/FillEmptySlotsData.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

class TilePools;

// Fills the empty cells of each column's top stretch (above its first
// blocker) with new random colour tiles that start above the board and fall
// in. Simulation group, after GravitySystem and before BoosterCreationSystem.
class FillEmptySlotsSystem : public Platform::Ecs::SystemBase
{
public:
    // The scene whose objects the system finds and drives.
    explicit FillEmptySlotsSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();
    void CreateNewTilesInEmptySlots(const FillEmptySlotsData& data);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    int CountEmptyCells(int x) const;
    void CreateTile(int index, int count, const FillEmptySlotsData& data);

    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    TilePools* tilePools = nullptr;
};

} // namespace Quillaby
