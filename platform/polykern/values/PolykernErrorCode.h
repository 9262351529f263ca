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

} // namespace Polykern
