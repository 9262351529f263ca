#pragma once

// Whether the straight segments of a chain keep clear of each other, found by one sweep across them, so
// that a test of every pair is needed only where they may not; a chain of lines and arcs is swept across
// chords that stand in for its arcs.

#include "KvGeCircArc2d.h"
#include "KvGeLines.h"

#include <optional>
#include <utility>
#include <vector>

namespace ZeltShape {

/// What the sweep of a chain found.
struct ChainClearance
{
    enum class Verdict
    {
        /// No two segments that do not share a corner come within the reach of each other, but for the
        /// pairs in `beside`.
        kClear,
        /// Some may: `suspects` holds pairs (earlier, later) of segments among which such a pair is the
        /// likelier, to be tried first.
        kSuspect,
        /// The sweep could not tell.
        kUndecided,
    };

    Verdict verdict = Verdict::kUndecided;
    std::vector<std::pair<int, int>> suspects;
    /// Where the verdict is clear, pairs (earlier, later) of pieces on either side of a piece so small
    /// that the sweep passed over it, which the verdict does not cover: they are to be tried as those
    /// that share a corner are.
    std::vector<std::pair<int, int>> beside;
};

/// Sweeps across `chain`, whose segment i + 1 starts exactly where segment i ends; the last one and the
/// first share a corner only where the chain ends exactly where it starts. The verdict is clear only when
/// that is certain: a crossing, a touch, a corner nearer than `reach` to a segment it is not on, or any
/// doubt of rounding, makes it suspect or undecided. Two corners at one point make it suspect the
/// segments at them. Also undecided where many pairs of corners lie nearer than the reach along x, and at
/// one x along y as well.
ChainClearance SweepChain(const std::vector<KvGeLineSeg2d>& chain, double reach);

/// A piece of a chain of lines and arcs: it runs from `start` to the start of the next piece, or to the
/// end of the chain after the last one, straight or along `arc` where it has one.
struct ChainPiece
{
    KvGePoint2d start;
    std::optional<KvGeCircArc2d> arc;
};

/// Sweeps across the chain of `pieces` that ends at `end` as across straight segments, each arc stood
/// in for by a few chords of it and the reach widened by twice the farthest that an arc strays from
/// them; the verdict and the suspects speak of the pieces. The points of an arc are those of the host's
/// arc, whose ends may lie off the corners by its rounding. Where the sweep suspects some, it tries
/// again without the pieces no larger than its reach, but for the ends of an open chain and pieces next
/// to one left out; if that is clear, the verdict is clear, and the neighbours of each piece left out
/// are left to the caller in `beside`. Also undecided where the arcs would take many chords, or where a
/// piece is too large to sweep.
ChainClearance SweepChain(const std::vector<ChainPiece>& pieces, const KvGePoint2d& end, double reach);

} // namespace ZeltShape
