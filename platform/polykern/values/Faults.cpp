/*
 * Keeps one armed failure and, independently of it, one armed fallback in globals; arming again
 * replaces the earlier one, and a negative count disarms.
 */
#include "PolykernFaults.h"

namespace Polykern::faults {

long gCallsToFailure = 0;
bool gHasFailed = false;
ErrorCode gArmedError = eInconsistentGeometry;
Fallback gArmedFallback = Fallback::none;

void armFailure(long n, ErrorCode error)
{
    gCallsToFailure = n > 0 ? n : 0;
    gHasFailed = false;
    gArmedError = error;
}

void armFallback(Fallback fallback)
{
    gArmedFallback = fallback;
}

} // namespace Polykern::faults
