#pragma once

#include "support/EachFailure.h"

/// An exhausted heap, made on purpose: while a failure is armed, every allocation through the global
/// `operator new` counts itself, and the one that reaches the armed number throws `std::bad_alloc`.
/// A test program that uses it includes "support/FailingHeapOperators.h" in exactly one of its files.
/// `ForEachFailure` makes each allocation of an operation fail in turn.
namespace FailingHeap {

/// Makes the `n`-th allocation from now fail; 0 disarms.
void Arm(long n);
/// Whether the armed allocation has been reached and has failed.
bool HasFailed();
/// How many allocations this program's `operator new` has made. Where a library does not allocate
/// through it, as on a platform whose libraries keep their own, it does not grow while the library works.
long AllocationCount();

/// Why a test skips where the code under test does not allocate through this program's `operator new`.
constexpr const char* kHeapOutOfReach =
    "the library allocates through its own run time, which this program's operator new does not reach";

/// Makes the `n`-th allocation from now fail, for the life of the scope.
class Failure
{
public:
    explicit Failure(long n) { Arm(n); }
    ~Failure() { Arm(0); }
    Failure(const Failure&) = delete;
    Failure& operator=(const Failure&) = delete;

    bool HasFailed() const { return FailingHeap::HasFailed(); }
};

} // namespace FailingHeap
