#pragma once

namespace Quillaby::Platform::Ecs
{

// Each frame the simulation group runs first, then the end-of-simulation
// barrier buffer is played back, then the presentation group runs.
enum class SystemGroup
{
    Simulation,
    Presentation,
};

} // namespace Quillaby::Platform::Ecs
