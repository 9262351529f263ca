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

// Every other form goes through the one above, so that all memory comes from `malloc` and goes to `free`.

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}

// Kept out of line, where the compiler would otherwise see a `free` of what `new` gave.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    operator delete(memory);
}
