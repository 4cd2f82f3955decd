#pragma once

// Replaces the global operator new and delete so that AllocationCounter sees
// every allocation. Include in exactly one source of a test executable: a
// second one fails to link.

#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement new pairs malloc with the replacement delete's free; GCC
// mistakes that for a mismatch wherever it inlines one, so the warning stays
// off for the rest of the including source.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace
{
std::atomic<long> allocationTotal{0};
}

long Quillaby::Testing::AllocationCounter::Total()
{
    return allocationTotal.load();
}

void* operator new(std::size_t size)
{
    ++allocationTotal;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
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
