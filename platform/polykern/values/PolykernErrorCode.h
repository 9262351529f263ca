#pragma once

// Handlers in every library see one type; DLLs match types by name.
#define POLYKERN_THROWN [[gnu::visibility("default")]]

namespace Polykern {

/// What the modeller throws. An operation that throws leaves its operands as they were.
enum POLYKERN_THROWN ErrorCode
{
    eDegenerateGeometry = 1, ///< Input without extent, crossing itself, or not finite.
    eBadArgument = 2,
    eInvalidBody = 3,
    eInconsistentGeometry = 4, ///< No tolerance gave a result that passed its checks, or none can hold.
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
