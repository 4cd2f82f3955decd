#pragma once

#include "board/Play.h"
#include "core/GoalType.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"
#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace Quillaby
{

// The shape of the four goal tracking systems: each counts the destruction
// events of one kind once for the play's goals, as a piece of kind `Piece`
// (LevelGoal::Counts), and destroys those already shown through its deferred
// buffer (ClearedPieceEffectsSystem destroys the others once it shows them).
// A goals row, where one is shown, hears of the counts, and where each piece
// stood, from the goals: the one way a cleared piece reaches the row.
template <class TEvent, GoalType Piece> class GoalTrackingSystem : public Platform::Ecs::SystemBase
{
public:
    // The scene whose play the events count for.
    explicit GoalTrackingSystem(Platform::Scene& scene) : scene(scene) {}

    // Once per level start, after the system is switched on. Without a play in
    // the scene the events are still consumed.
    void Initialize() { goals = FindGoals(); }

protected:
    void OnCreate() override
    {
        Enabled = false;
        query = GetEntityQuery<TEvent>();
    }

    void OnUpdate() override
    {
        query.ForEach<TEvent>(
            [this](Platform::Ecs::Entity entity, TEvent& event)
            {
                if (!event.Record.Counted && goals)
                    goals->CountCleared(Piece, int(event.Type), event.Position);
                event.Record.Counted = true;
                if (event.Record.Shown)
                    PostUpdateCommands().DestroyEntity(entity);
            });
    }

private:
    PlayGoals* FindGoals() const
    {
        Play* play = scene.GetServices().Find<Play>();
        return play ? &play->Goals() : nullptr;
    }

    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    PlayGoals* goals = nullptr;
};

} // namespace Quillaby
