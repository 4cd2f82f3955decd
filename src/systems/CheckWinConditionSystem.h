#pragma once

#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

class IGameScreen;
class PlayGoals;

// The verdict each time the board has settled (a GravityFinishedEvent): every
// goal met wins, else exactly 0 moves left loses. A win beats a loss on the
// last move; the moves are not consulted for a win.
class CheckWinConditionSystem : public Platform::Ecs::SystemBase
{
public:
    explicit CheckWinConditionSystem(Platform::Scene& scene) : scene(scene) {}

    void Initialize();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    IGameScreen* gameScreen = nullptr;
    const PlayGoals* goals = nullptr;
};

} // namespace Quillaby
