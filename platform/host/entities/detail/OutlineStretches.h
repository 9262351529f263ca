#pragma once

// A long outline meets a small operand along a few of its edges. Overlaying only those edges, with the
// stretches of outline between them each cut short to a few of its corners, gives the pieces near the
// operand as an overlay of all would: the edges that meet there are the same, and the points keep the order
// of their numbers. The stretches are put back in place of their short cuts afterwards.

#include "ArcSteps.h"
#include "EdgeRuns.h"
#include "RunOrbits.h"

#include <optional>

namespace Near {

/// Outlines of fewer edges than this are overlaid whole: cutting them short gains little.
inline constexpr std::size_t kLeastEdges = 32;

/// Corners of the outline from `first` on to `last`, round the end, between which no edge comes near the
/// operand, nor near any edge that the overlay keeps whole. `corners`, from `first` to `last`, are those
/// that the overlay keeps of it, joined by straight chords that come near none of those either.
struct Stretch
{
    std::size_t first;
    std::size_t last;
    std::vector<std::size_t> corners;
};

/// The outline cut short, and where each of its corners comes from.
struct ShortOutline
{
    Loop loop;
    std::vector<std::size_t> origins;
    std::vector<Stretch> stretches;
    /// The arcs of the stretches that the overlay cuts and joins again, by rising edge, but for those of
    /// `orbiting`.
    std::vector<ArcStep> steps;
    /// The runs of the stretches, by their places among all runs, rising, each of whose edges that an overlay
    /// does not give back as it is is an arc that steps along the run's orbit (`StepsAlongItsOrbit`).
    std::vector<std::size_t> orbiting;
    /// The runs, by their places, rising, that lie clear of the operand's box and were found to
    /// `StandsOnItsOrbit`.
    std::vector<std::size_t> standing;
};

/// The outline, whose edges `runs` cover, with each stretch far from `reach`, of edges that an overlay
/// gives back as they are (`StaysWhole`) or, arcs between straight edges, as `SteppedBulge` says, cut short
/// to corners whose chords keep the windings near the operand, whose first loop's first corner is `probe`.
/// The bulges of arcs that step are looked up in `known` first, or told by the orbits of the runs that hold
/// them, where those runs lie clear of `reach` and of the edges kept. The outline's first two corners are
/// always kept, so that its first edge goes through as it is. Nothing where the edges near `reach`
/// are too many to gain by it, or no stretch can be cut short so.
std::optional<ShortOutline> ShortOutlineOf(const Loop& outline, const std::vector<EdgeRun>& runs,
                                           const KvDbRegion::ArcBulges& known, const Box& reach,
                                           const KvGePoint2d& probe);

} // namespace Near
