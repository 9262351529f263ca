#pragma once

#include "PolykernErrorCode.h"
#include "polykernlib_export.h"

/// A way for tests to make the modeller and the body kernel fail where the real ones can. While a failure
/// is armed, every operation that may fail counts itself on entry, and the one that reaches the armed
/// number throws instead of running, leaving its operands as they were. Nothing but a test arms it; when
/// it is off, an operation pays one comparison.
namespace Polykern::faults {

/// The calls still to come up to the failing one; 0 while nothing is armed.
extern POLYKERNLIB_EXPORT long gCallsToFailure;

/// Whether the armed failure has been thrown since it was armed.
extern POLYKERNLIB_EXPORT bool gHasFailed;

/// What the armed failure throws.
extern POLYKERNLIB_EXPORT ErrorCode gArmedError;

/// Makes the `n`-th operation from now throw `error`; 0 disarms.
POLYKERNLIB_EXPORT void armFailure(long n, ErrorCode error = eInconsistentGeometry);

/// Called on entry by every operation that may fail.
inline void countCall()
{
    if (gCallsToFailure != 0) [[unlikely]] {
        if (--gCallsToFailure == 0) {
            gHasFailed = true;
            throw gArmedError;
        }
    }
}

} // namespace Polykern::faults
