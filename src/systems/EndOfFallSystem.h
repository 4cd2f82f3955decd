#pragma once

#include "board/FallClock.h"
#include "platform/ecs/EntityArchetype.h"
#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

#include <string_view>

namespace Quillaby::Platform
{
class Scene;
class Time;
} // namespace Quillaby::Platform

namespace Quillaby
{

class Play;

// Steps the play's fall clock; when a batch's fall is over it lands each of
// its pieces still on the board, then runs the end-of-fall step: detonate an
// armed booster, or, at rest, shuffle a dead board or unlock input and raise
// GravityFinishedEvent; then arm the next booster waiting. Late simulation
// group: after the behaviours and timed steps of the frame, just before the
// tweens, so a piece lands in the frame its picture arrives, whether or not
// the picture still moves.
class EndOfFallSystem : public Platform::Ecs::SystemBase
{
public:
    // The scene whose clock steps the fall.
    explicit EndOfFallSystem(Platform::Scene& scene) : scene(scene) {}

    // Animator trigger fired on a piece's object when it lands.
    static constexpr std::string_view Falling = "Falling";

    // The end-of-fall step alone: also run at once when a gravity pass moved
    // nothing.
    void EndOfFall();
    // A batch is still falling while the game's systems run.
    bool IsFalling() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Play& GetPlay() const;
    bool IsStillOnTheBoard(const FallClock::Piece& piece) const;
    void Land(const FallClock::Piece& piece);
    bool RaiseResolveForArmedBooster();
    void ArmQueuedBoosters(Play& play, bool all);
    bool IsMoreGravityComing();

    Platform::Scene& scene;
    const Platform::Time* time = nullptr;
    Platform::Ecs::EntityQuery gravityRequests;
    Platform::Ecs::EntityArchetype boosterResolutionArchetype;
};

} // namespace Quillaby
