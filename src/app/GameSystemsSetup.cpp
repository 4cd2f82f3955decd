#include "app/GameSystemsSetup.h"

#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "systems/AnimateGravitySystem.h"
#include "systems/FillEmptySlotsSystem.h"
#include "systems/GameProgressionSystem.h"
#include "systems/GravitySystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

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
    Create<GameProgressionSystem>(world, simulation, scene);

    const auto presentation = SystemGroup::Presentation;
    Create<AnimateGravitySystem>(world, presentation, scene);
    Create<PlayerInputSystem>(world, presentation, scene);
}

} // namespace Quillaby::GameSystemsSetup
