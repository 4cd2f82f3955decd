#pragma once

#include "platform/ecs/EntityQuery.h"
#include "platform/ecs/SystemBase.h"

namespace Quillaby::Platform
{
class Scene;
}

namespace Quillaby
{

// A glint sweeps over every booster on the board for a moment every few
// seconds, so boosters read as special. It moves in GlintSteps a second, each
// frame in between drawing nothing new, and not at all between sweeps, so the
// idle window sleeps up to each next step (Engine::WakeWithin): a redraw of
// the whole window is what a still board costs. It updates only while a
// booster is on the board.
class BoosterShimmerSystem : public Platform::Ecs::SystemBase
{
public:
    static constexpr float PeriodSeconds = 6.0f;
    // The glint's way, from the booster's upper left to its lower right.
    static constexpr float SweepSeconds = 0.5f;
    static constexpr float GlintSteps = 10.0f;
    // The glint's way across the tile, in cells from its centre either side.
    static constexpr float ReachCells = 0.3f;

    explicit BoosterShimmerSystem(Platform::Scene& scene) : scene(scene) {}

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Places every booster's glint `progress` (0..1) along its way; hides it
    // outside.
    void Sweep(float progress);

    Platform::Scene& scene;
    Platform::Ecs::EntityQuery boosters;
    float clock = 0.0f;
    // The progress the glints were last placed at.
    float swept = -2.0f;
};

} // namespace Quillaby
