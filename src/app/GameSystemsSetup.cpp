#include "app/GameSystemsSetup.h"

#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "systems/AnimateGravitySystem.h"
#include "systems/BoosterCreationSystem.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/CheckWinConditionSystem.h"
#include "systems/CollectBlockersGoalTrackingSystem.h"
#include "systems/CollectCollectiblesGoalTrackingSystem.h"
#include "systems/CollectSlotsGoalTrackingSystem.h"
#include "systems/CollectTilesGoalTrackingSystem.h"
#include "systems/FillEmptySlotsSystem.h"
#include "systems/GameProgressionSystem.h"
#include "systems/GravitySystem.h"
#include "systems/HintSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/ShuffleBoardSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "systems/UpdateScoreSystem.h"

#include <type_traits>

namespace Quillaby::GameSystemsSetup
{

using Platform::Ecs::SystemGroup;

namespace
{

// Systems that drive scene objects take the scene; the others need nothing.
template <class System>
void Create(Platform::Ecs::World& world, SystemGroup group, Platform::Scene& scene)
{
    if constexpr (std::is_constructible_v<System, Platform::Scene&>)
        world.CreateSystem<System>(group, scene);
    else
        world.CreateSystem<System>(group);
}

} // namespace

void CreateAll(Platform::Ecs::World& world, Platform::Scene& scene)
{
    const auto simulation = SystemGroup::Simulation;
    Create<LevelCreationSystem>(world, simulation, scene);
    Create<GravitySystem>(world, simulation, scene);
    Create<FillEmptySlotsSystem>(world, simulation, scene);
    Create<BoosterCreationSystem>(world, simulation, scene);
    Create<BoosterResolutionSystem>(world, simulation, scene);
    Create<ShuffleBoardSystem>(world, simulation, scene);
    Create<UpdateRemainingMovesUiSystem>(world, simulation, scene);
    Create<UpdateScoreSystem>(world, simulation, scene);
    Create<CheckWinConditionSystem>(world, simulation, scene);
    Create<CollectTilesGoalTrackingSystem>(world, simulation, scene);
    Create<CollectSlotsGoalTrackingSystem>(world, simulation, scene);
    Create<CollectBlockersGoalTrackingSystem>(world, simulation, scene);
    Create<CollectCollectiblesGoalTrackingSystem>(world, simulation, scene);
    // The powerup resolution systems come here when they are written.
    Create<GameProgressionSystem>(world, simulation, scene);

    const auto presentation = SystemGroup::Presentation;
    Create<AnimateGravitySystem>(world, presentation, scene);
    Create<PlayerInputSystem>(world, presentation, scene);
    Create<HintSystem>(world, presentation, scene);
}

} // namespace Quillaby::GameSystemsSetup
