#pragma once

#include <gtest/gtest.h>

/// Runs `attempt(n)` for n = 1, 1 + stride, 1 + 2 × stride, ... until a run answers that it did not reach
/// its failure: `attempt` sets itself up, arms a failure of the `n`-th call that it counts (such as a
/// `ModellerFailures::Failure` or a `FailingHeap::Failure`), runs the operation, checks and answers whether
/// the failure was reached. The last run is the one that succeeds. Answers how many runs met their failure.
template <class Attempt>
long ForEachFailure(Attempt attempt, long stride = 1)
{
    // More runs than any operation under test needs; reaching it means a run that never ends.
    constexpr long kMostRuns = 1'000'000;
    for (long run = 0; run < kMostRuns; ++run) {
        if (!attempt(1 + run * stride))
            return run;
    }
    ADD_FAILURE() << "the operation never ran to its end";
    return kMostRuns;
}
