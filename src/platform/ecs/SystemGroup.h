#pragma once

namespace Quillaby::Platform::Ecs
{

// Each frame the simulation group runs first, then the end-of-simulation
// barrier buffer is played back, then the presentation group runs
// (World::Update). The late simulation group runs on its own call
// (World::UpdateLateSimulation), which the engine makes after the behaviours
// and the timed steps of the frame, just before the tweens.
enum class SystemGroup
{
    Simulation,
    Presentation,
    LateSimulation,
};

} // namespace Quillaby::Platform::Ecs
