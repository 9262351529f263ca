#pragma once

#include "PolykernFaults.h"
#include "support/EachFailure.h"

/// Failures of the modeller and the body kernel, made on purpose to run the paths that handle them;
/// `ForEachFailure` makes each call of an operation fail in turn.
namespace ModellerFailures {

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

} // namespace ModellerFailures
