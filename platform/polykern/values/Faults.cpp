#include "PolykernFaults.h"

namespace Polykern::faults {

long gCallsToFailure = 0;
bool gHasFailed = false;
ErrorCode gArmedError = eInconsistentGeometry;

void armFailure(long n, ErrorCode error)
{
    gCallsToFailure = n > 0 ? n : 0;
    gHasFailed = false;
    gArmedError = error;
}

} // namespace Polykern::faults
