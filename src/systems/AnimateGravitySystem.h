#pragma once

#include "core/IRestartable.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

namespace Quillaby::Platform
{
class GameObject;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby
{

class FallClock;
class Play;

// Starts a fall for the tiles tagged with GravityTag: their scene objects
// move to their new cells in a short tween, and the play's fall clock, which
// EndOfFallSystem steps, times their landing and the fall's end. Presentation
// group.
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

    // Stops the shuffle a fall's end may have started; the falls themselves
    // end with the play's restart.
    void OnGameRestarted() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool AnimateTaggedTiles();
    void AnimateTile(Platform::Ecs::Entity entity, Platform::GameObject& object, FallClock& fall);
    Play& GetPlay() const;

    Platform::Scene& scene;
    Platform::Ecs::EntityQuery query;
    int seenGravityPasses = 0;
};

} // namespace Quillaby
