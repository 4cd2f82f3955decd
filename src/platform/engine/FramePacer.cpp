/*
 * Computes the tick at which a frame's wait ends, without waiting itself.
 */
#include "platform/engine/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace Quillaby::Platform
{

std::uint64_t FramePacer::WaitUntil(std::uint64_t frameStart, std::uint64_t period)
{
    // With period 100 and deadline 1000, a start at 1030 gives 1100, but 1050 gives 1150. Testing
    // the order first keeps the unsigned subtraction from wrapping.
    const bool onTimeline =
        deadline != 0 && frameStart >= deadline && frameStart - deadline < period / 2;
    deadline = (onTimeline ? deadline : frameStart) + period;
    return deadline;
}

std::uint64_t FramePacer::InStepWaitUntil(std::uint64_t frameStart, std::uint64_t ticksPerSecond,
                                          int fps, int refreshHz)
{
    const int hz = refreshHz > 0 ? refreshHz : 60;
    // 60 Hz at 25 fps is 2.4, so 2 refreshes.
    const auto refreshes = std::uint64_t(std::max(1L, std::lround(double(hz) / double(fps))));
    const std::uint64_t refresh = ticksPerSecond / std::uint64_t(hz);
    return frameStart + refreshes * refresh - refresh / 2;
}

} // namespace Quillaby::Platform
