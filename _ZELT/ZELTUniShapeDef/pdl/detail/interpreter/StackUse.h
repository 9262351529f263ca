#pragma once

// How much of its thread's stack a run has taken.

#include <cstdint>
#include <limits>

namespace ZeltPdl {

/// The stack that a run may use. A thread of a Windows program has 1 MB unless the program asks for
/// more, and the host has used some of it before it calls. Half of it is left to the host, to the
/// built-ins' drawing and to the level that is begun before the budget is found spent.
constexpr std::uintptr_t kStackBudget = 512 * 1024;

/// Taken from the frame itself, which is real stack also where a sanitizer moves the locals elsewhere.
inline std::uintptr_t StackPosition()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

/// The lowest position within the budget of a run whose stack begins at `base`. The stack grows towards
/// lower addresses here, but the test below needs no direction.
inline std::uintptr_t LowestWithinBudget(std::uintptr_t base)
{
    return base - kStackBudget;
}

/// Whether `position` lies more than the budget away from the base, on either side, in one comparison:
/// below the lowest position the difference wraps round to a large number.
inline bool IsBeyondBudget(std::uintptr_t position, std::uintptr_t lowest)
{
    return position - lowest > 2 * kStackBudget;
}

/// A lowest position that leaves no budget: every position but those of the highest megabyte of the
/// address space, where no stack lies, is beyond it.
constexpr std::uintptr_t kSpentBudget = std::numeric_limits<std::uintptr_t>::max() - 2 * kStackBudget;

} // namespace ZeltPdl
