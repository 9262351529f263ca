#pragma once

// Whether the straight segments of a chain keep clear of each other, found by one sweep across them, so
// that a test of every pair is needed only where they may not.

#include "KvGeLines.h"

#include <utility>
#include <vector>

namespace ZeltShape {

/// What the sweep of a chain found.
struct ChainClearance
{
    enum class Verdict
    {
        /// No two segments that do not share a corner come within the reach of each other.
        kClear,
        /// Some may: `suspects` holds pairs (earlier, later) of segments among which such a pair is the
        /// likelier, to be tried first.
        kSuspect,
        /// The sweep could not tell.
        kUndecided,
    };

    Verdict verdict = Verdict::kUndecided;
    std::vector<std::pair<int, int>> suspects;
};

/// Sweeps across `chain`, whose segment i + 1 starts exactly where segment i ends; the last one and the
/// first share a corner only where the chain ends exactly where it starts. The verdict is clear only when
/// that is certain: a crossing, a touch, a corner nearer than `reach` to a segment it is not on, or any
/// doubt of rounding, makes it suspect or undecided. Also undecided where two corners lie at one point,
/// or where many pairs of corners lie nearer than the reach along x, and at one x along y as well.
ChainClearance SweepChain(const std::vector<KvGeLineSeg2d>& chain, double reach);

} // namespace ZeltShape
