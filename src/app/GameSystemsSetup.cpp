#include "app/GameSystemsSetup.h"

#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "systems/GameProgressionSystem.h"
#include "systems/GameSystems.h"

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
    GameSystems::ForEach([&]<class Row>(Row)
                         { Create<typename Row::Type>(world, Row::Group, scene); });
    // Never switched: it carries the map's choice into the game scene. Last of
    // the simulation group.
    Create<GameProgressionSystem>(world, SystemGroup::Simulation, scene);
}

} // namespace Quillaby::GameSystemsSetup
