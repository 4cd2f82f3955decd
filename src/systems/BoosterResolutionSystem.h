#pragma once

#include "core/BoardCell.h"
#include "core/IRestartable.h"
#include "core/components/BoosterData.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

#include <vector>

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

class BlastEffect;
class LevelCreationSystem;
class Play;

// Detonates armed boosters one at a time when a ResolveBoostersData event
// asks for it: clears the booster's row, column, diagonal, cross or star
// (BoosterPattern) but the holes, arms at most one idle booster its blast
// reaches, and raises gravity 0.5 s later. Simulation group, after
// BoosterCreationSystem; it updates in every frame because it counts time
// between frames.
class BoosterResolutionSystem : public Platform::Ecs::SystemBase, public IRestartable
{
public:
    // The scene whose BlastEffect the system uses.
    explicit BoosterResolutionSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();
    // Forgets a chosen booster and a countdown of the old board.
    void OnGameRestarted() override;

    void ResolveBooster(Platform::Ecs::Entity entity, BoosterData boosterData);

    // The board indices of the last blast's pattern, in visiting order.
    const std::vector<int>& Indexes() const { return indexes; }
    // A blast happened and gravity has not been raised yet.
    bool IsApplyingGravity() const { return applyingGravity; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ChainSelectedBooster();
    void CountDownToGravity();
    void Detonate();
    void AppendPattern(Platform::Ecs::Entity entity, BoosterType type);
    bool IsHole(int index) const;
    BoardCell CellOf(Platform::Ecs::Entity entity) const;
    void CollectCellsToDestroy();
    void ShowBlast(Platform::Ecs::Entity entity, BoosterType type);

    Platform::Scene& scene;
    Platform::Ecs::EntityQuery resolveBoostersQuery;
    Platform::Ecs::EntityQuery pendingBoosterQuery;
    LevelCreationSystem* levelCreationSystem = nullptr;
    Play* play = nullptr;
    BlastEffect* blastEffect = nullptr;
    std::vector<int> indexes;
    std::vector<int> cellsToDestroy;
    bool chainingBoosters = false;
    Platform::Ecs::Entity selectedBooster;
    bool applyingGravity = false;
    float gravityAccTime = 0.0f;
};

} // namespace Quillaby
