#include "platform/ecs/World.h"

namespace Quillaby::Platform::Ecs
{

World::~World()
{
    for (auto system = systems.rbegin(); system != systems.rend(); ++system)
    {
        system->System->OnDestroy();
    }
    systems.clear();
    DestroyAllEntities();
}

void World::Update()
{
    UpdateGroup(simulation);
    endSimulationCommands.Playback(*this);
    UpdateGroup(presentation);
}

void World::UpdateLateSimulation()
{
    UpdateGroup(lateSimulation);
}

std::vector<SystemBase*>& World::Group(SystemGroup group)
{
    switch (group)
    {
    case SystemGroup::Simulation:
        return simulation;
    case SystemGroup::Presentation:
        return presentation;
    case SystemGroup::LateSimulation:
        return lateSimulation;
    }
    assert(false && "a system group without a list");
    return simulation;
}

void World::Adopt(SystemGroup group, const std::type_info& type, std::unique_ptr<SystemBase> system)
{
    SystemBase& adopted = *system;
    adopted.world = this;
    systems.push_back({&type, std::move(system)});
    Group(group).push_back(&adopted);
    adopted.OnCreate();
}

// Looked up many times a frame: the address test is enough within one linked
// program, and spares a name comparison per system passed over.
SystemBase* World::Find(const std::type_info& type) const
{
    for (const Registered& registered : systems)
    {
        if (registered.Type == &type)
            return registered.System.get();
    }
    for (const Registered& registered : systems)
    {
        if (*registered.Type == type)
            return registered.System.get();
    }
    return nullptr;
}

void World::UpdateGroup(const std::vector<SystemBase*>& group)
{
    // Indexed, because a system may create another one while the group runs.
    for (std::size_t i = 0; i < group.size(); ++i)
    {
        group[i]->Update();
    }
}

} // namespace Quillaby::Platform::Ecs
