#pragma once

#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"
#include "platform/ecs/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "systems/IGoalsDisplay.h"

namespace Quillaby
{

// The shape of the four goal tracking systems: each consumes the destruction
// events of one kind, destroying them through its deferred buffer, and hands
// each event to the goals widget through UpdateUi. No count of its own.
template <class TEvent> class GoalTrackingSystem : public Platform::Ecs::SystemBase
{
public:
    // The scene whose goals widget receives the events.
    explicit GoalTrackingSystem(Platform::Scene& scene) : scene(scene) {}

    // Once per level start, after the system is switched on. Without a goals
    // widget in the scene the events are still consumed, and counted for nothing.
    void Initialize()
    {
        Platform::GameObject* object = scene.Find(IGoalsDisplay::ScenePath);
        goalsWidget = object ? object->GetComponent<IGoalsDisplay>() : nullptr;
    }

protected:
    void OnCreate() override
    {
        Enabled = false;
        query = GetEntityQuery<TEvent>();
    }

    void OnUpdate() override
    {
        query.ForEach<TEvent>(
            [this](Platform::Ecs::Entity entity, const TEvent& event)
            {
                PostUpdateCommands().DestroyEntity(entity);
                if (goalsWidget)
                    UpdateUi(*goalsWidget, event);
            });
    }

    virtual void UpdateUi(IGoalsDisplay& widget, const TEvent& event) = 0;

private:
    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    IGoalsDisplay* goalsWidget = nullptr;
};

} // namespace Quillaby
