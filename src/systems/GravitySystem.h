#pragma once

#include "core/MoveDirection.h"
#include "platform/ecs/EntityArchetype.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

namespace Quillaby
{

// Lets every movable tile drop into the empty cells below it when an
// ApplyGravityData event exists, hands the chain's booster request on to the
// tile now standing in the chain's last cell and raises FillEmptySlotsData.
// Simulation group, before FillEmptySlotsSystem.
class GravitySystem : public Platform::Ecs::SystemBase
{
public:
    // The gravity pass runs inline: the board is already settled when this
    // returns, while the moved tiles' positions and GravityTags are queued in
    // the end-of-simulation buffer.
    void ApplyGravity(int matchSize, int matchIndex, MoveDirection matchDir);

    // Gravity passes run so far. AnimateGravitySystem compares it between
    // frames to notice a pass that tagged no tile (see there).
    int PassCount() const { return passCount; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void MoveObjectsWithEntities();

    Platform::Ecs::EntityQuery query;
    Platform::Ecs::EntityArchetype fillEmptySlotsArchetype;
    int passCount = 0;
};

} // namespace Quillaby
