#pragma once

namespace Quillaby::Platform::Anim
{

// Heap allocations made through operator new since the test program started
// (AllocationCounter.cpp replaces the global operator new to count them).
long AllocationCount();

} // namespace Quillaby::Platform::Anim
