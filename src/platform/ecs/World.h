#pragma once

#include "platform/ecs/EntityCommandBuffer.h"
#include "platform/ecs/EntityManager.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/EntityQueryDesc.h"
#include "platform/ecs/SystemBase.h"
#include "platform/ecs/SystemGroup.h"

#include <cassert>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quillaby::Platform::Ecs
{

// The entity world: entities and components (EntityManager) plus the systems
// in their three groups and the end-of-simulation barrier buffer. It outlives
// scenes; its systems are destroyed (OnDestroy, newest first) with it.
class World : public EntityManager
{
public:
    World() = default;
    ~World() override;

    // Creates the system, appends it to the group's order and calls OnCreate.
    // One system per type.
    template <class T, class... Args> T& CreateSystem(SystemGroup group, Args&&... args)
    {
        assert(!FindSystem<T>() && "a system of this type exists already");
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& created = *system;
        Adopt(group, typeid(T), std::move(system));
        return created;
    }

    template <class T> T* FindSystem() const { return static_cast<T*>(Find(typeid(T))); }

    template <class T> T& GetSystem() const
    {
        T* system = FindSystem<T>();
        assert(system && "no system of this type in the world");
        return *system;
    }

    // One frame: simulation group, barrier playback, presentation group.
    void Update();
    // The late simulation group: rules timed as the frame's tweens are, which
    // end in the frame their pictures arrive and before those tweens' callbacks.
    void UpdateLateSimulation();

    // Played back once the simulation group is done, so every simulation
    // system still sees what an earlier one queued here.
    EntityCommandBuffer& EndSimulationCommands() { return endSimulationCommands; }

    template <class... T> EntityQuery Query() { return Query(EntityQueryDesc::Of<T...>()); }
    EntityQuery Query(const EntityQueryDesc& desc) { return EntityQuery(*this, desc); }

private:
    struct Registered
    {
        const std::type_info* Type;
        std::unique_ptr<SystemBase> System;
    };

    void Adopt(SystemGroup group, const std::type_info& type, std::unique_ptr<SystemBase> system);
    std::vector<SystemBase*>& Group(SystemGroup group);
    SystemBase* Find(const std::type_info& type) const;
    static void UpdateGroup(const std::vector<SystemBase*>& group);

    std::vector<Registered> systems;
    std::vector<SystemBase*> simulation;
    std::vector<SystemBase*> presentation;
    std::vector<SystemBase*> lateSimulation;
    EntityCommandBuffer endSimulationCommands;
};

} // namespace Quillaby::Platform::Ecs
