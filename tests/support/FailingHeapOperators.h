#pragma once

// The global allocation functions of a test program that uses "support/FailingHeap.h". Include it in
// exactly one file of the program.

#include "support/FailingHeap.h"

#include <cstdlib>
#include <new>

namespace FailingHeap {
namespace {

long gAllocationsToFailure = 0;
bool gHasFailed = false;
long gAllocationCount = 0;

} // namespace

void Arm(long n)
{
    gAllocationsToFailure = n > 0 ? n : 0;
    gHasFailed = false;
}

bool HasFailed()
{
    return gHasFailed;
}

long AllocationCount()
{
    return gAllocationCount;
}

} // namespace FailingHeap

[[gnu::noinline]] void* operator new(std::size_t size)
{
    using namespace FailingHeap;
    ++gAllocationCount;
    if (gAllocationsToFailure != 0 && --gAllocationsToFailure == 0) {
        gHasFailed = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Kept out of line, where the compiler would otherwise see a `free` of what `new` gave.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
