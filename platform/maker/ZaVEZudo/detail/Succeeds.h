#pragma once

#include "PolykernErrorCode.h"

namespace ZeltGe {

/// Runs `operation` and answers whether the modeller let it finish.
template <class Operation>
bool Succeeds(Operation operation)
{
    try {
        operation();
        return true;
    } catch (Polykern::ErrorCode) {
        return false;
    }
}

} // namespace ZeltGe
