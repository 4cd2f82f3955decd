#pragma once

#include "core/IRestartable.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityArchetype.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"
#include "platform/scene/ObjectRef.h"

#include <string_view>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby
{

class Play;

// Moves the scene objects of tiles tagged with GravityTag to their new cells
// in a short tween and, when the batch has landed, runs the end-of-fall step:
// detonate an armed booster, or unlock input and raise GravityFinishedEvent.
// Presentation group.
//
// A gravity pass whose pass and refill move and create nothing tags no tile;
// the board is then at rest at once and the end-of-fall step runs in this
// frame's update, so input never stays locked. That is why the system updates
// in every frame rather than only while tagged tiles exist.
class AnimateGravitySystem : public Platform::Ecs::SystemBase, public IRestartable
{
public:
    // The scene whose objects the system finds and drives.
    explicit AnimateGravitySystem(Platform::Scene& scene) : scene(scene) {}

    // Animator trigger fired on a tile object when it lands.
    static constexpr std::string_view Falling = "Falling";

    void EndOfFall();
    // Ends the end-of-fall steps still waiting: the board they spoke for is gone.
    void OnGameRestarted() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool AnimateTaggedTiles();
    void AnimateTile(Platform::Ecs::Entity entity, Platform::GameObject& object);
    static void Land(Platform::GameObject& object);
    bool RaiseResolveForArmedBooster();
    void ArmQueuedBoosters(Play& play, bool all);
    bool IsMoreGravityComing();
    void StartEndOfFallTimer();
    Platform::GameObject& TimerOwner();

    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    Platform::Ecs::EntityQuery gravityRequests;
    Platform::Ecs::EntityArchetype boosterResolutionArchetype;
    Platform::ObjectRef timerOwner;
    int seenGravityPasses = 0;
};

} // namespace Quillaby
