#pragma once

namespace ZelxGe::detail {

/// The answer of `operation`, or false when it throws, as the modeller does to report a failure.
template <class Operation>
bool FalseOnThrow(Operation operation)
{
    try {
        return operation();
    } catch (...) {
        return false;
    }
}

/// Whether `operation` runs to its end without throwing.
template <class Operation>
bool Attempt(Operation operation)
{
    return FalseOnThrow([&] {
        operation();
        return true;
    });
}

} // namespace ZelxGe::detail
