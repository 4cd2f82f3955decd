#include "platform/engine/FramePacer.h"

namespace Quillaby::Platform
{

std::uint64_t FramePacer::WaitUntil(std::uint64_t frameStart, std::uint64_t period)
{
    const bool onTimeline =
        deadline != 0 && frameStart >= deadline && frameStart - deadline < period / 2;
    deadline = (onTimeline ? deadline : frameStart) + period;
    return deadline;
}

} // namespace Quillaby::Platform
