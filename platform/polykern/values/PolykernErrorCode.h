#pragma once

#include "polykernlib_export.h"

namespace Polykern {

/// What the modeller throws. An operation that throws leaves its operands as they were.
enum POLYKERNLIB_EXPORT ErrorCode
{
    eDegenerateGeometry = 1, ///< Input without extent, crossing itself, or not finite.
    eBadArgument = 2,
    eInvalidBody = 3,
    eInconsistentGeometry = 4, ///< No tolerance gave a result that passed its checks.
};

/// Runs `operation` and answers whether the modeller let it finish.
template <class Operation>
bool succeeds(Operation operation)
{
    try {
        operation();
        return true;
    } catch (ErrorCode) {
        return false;
    }
}

} // namespace Polykern
