#pragma once

namespace Quillaby::Testing
{

// Counts the heap allocations made through the global operator new from its
// construction on. The test executable must include
// AllocationCounterOperators.h in exactly one of its sources; without it the
// counter does not link, so a zero count can never mean "nothing counted".
class AllocationCounter
{
public:
    AllocationCounter() : start(Total()) {}

    long Count() const { return Total() - start; }

    // Allocations since the program started.
    static long Total();

private:
    long start;
};

} // namespace Quillaby::Testing
