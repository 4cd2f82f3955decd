#pragma once

#include <cstdint>

namespace Quillaby::Platform
{

// Names a timed step for Scheduler::Cancel; stays harmless after the step ends.
struct StepHandle
{
    std::uint32_t Id = 0;

    constexpr bool IsNull() const { return Id == 0; }
    friend constexpr bool operator==(StepHandle, StepHandle) = default;
};

} // namespace Quillaby::Platform
