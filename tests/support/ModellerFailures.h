#pragma once

#include "PolykernFaults.h"

#include <gtest/gtest.h>

/// Failures of the modeller and the body kernel, made on purpose to run the paths that handle them.
namespace ModellerFailures {

/// More calls than any operation under test makes; reaching it means a run that never ends.
inline constexpr long kMostCalls = 100'000;

/// Makes the `n`-th call into the modeller from now on fail, for the life of the scope.
class Failure
{
public:
    explicit Failure(long n, Polykern::ErrorCode error = Polykern::eInconsistentGeometry)
    {
        Polykern::faults::armFailure(n, error);
    }
    ~Failure() { Polykern::faults::armFailure(0); }
    Failure(const Failure&) = delete;
    Failure& operator=(const Failure&) = delete;

    /// Whether the call has been reached and has failed.
    bool HasFailed() const { return Polykern::faults::gHasFailed; }
};

/// Runs `attempt(n)` for n = 1, 2, ... until a run answers that it did not reach its failure: `attempt`
/// sets itself up, makes a `Failure(n)`, runs the operation, checks and answers `HasFailed()`. The last
/// run is the one that succeeds. Answers how many runs met their failure.
template <class Attempt>
long ForEachFailingCall(Attempt attempt)
{
    for (long n = 1; n < kMostCalls; ++n) {
        if (!attempt(n))
            return n - 1;
    }
    ADD_FAILURE() << "the operation never ran to its end";
    return kMostCalls;
}

} // namespace ModellerFailures
