/*
 * Replaces the global operator new and delete with malloc and free, and counts plain allocations
 * in an atomic that tests can read.
 */
#include "platform/anim/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would look like running out of memory.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace Quillaby::Platform::Anim
{

long AllocationCount()
{
    return allocations.load();
}

} // namespace Quillaby::Platform::Anim
