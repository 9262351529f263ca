#pragma once

// An arc that an overlay cuts where it turns back in x or y, between two straight edges, comes out joined
// again with a bulge that may differ in its last bits from the one that went in. What it comes out with
// depends on the arc and the edges beside it alone, where nothing else comes near: an overlay of those
// three, closed by a chord, gives the same. Such an arc need not go through the overlay of a long outline
// with the rest of its neighbourhood: it stays in its stretch, which takes the bulge that it steps on to.

#include "EdgeRuns.h"

#include <optional>

/// For arcs by the corner they leave, a bulge that each went in with and the one that it came out with.
struct KvDbRegion::ArcBulges
{
    struct Step
    {
        KvGePoint2d start;
        double from;
        double to;
    };
    std::vector<Step> steps;
};

namespace Near {

/// An arc of a stretch, and the bulge that it comes out of the overlay with.
struct ArcStep
{
    std::size_t edge;
    /// The corner it leaves, and its bulge before and after.
    KvGePoint2d start;
    double bulge;
    double stepped;
};

/// `SteppedBulge`, taken from `known` where it holds it.
std::optional<double> SteppedBulge(const Loop& outline, std::size_t edge,
                                   const std::shared_ptr<const KvDbRegion::ArcBulges>& known);

/// Gives the run `made` anew, of the same edges as `old` after `steps`, the bulges that those arcs came out
/// with: those that `old` knew, and those of `steps`, where not too many are known.
void NoteSteps(EdgeRun& made, const EdgeRun& old, const std::vector<ArcStep>& steps);

/// Gives `run`, to which `next` was joined, the bulges that both knew.
void JoinBulges(EdgeRun& run, const EdgeRun& next);

/// The bulge that an overlay gives the arc that leaves the corner `edge` where nothing else comes near it:
/// that of an overlay of the arc with the straight edges before and after it, closed by a chord. Nothing
/// where an edge beside it is not straight, or where that overlay gives back other corners or other
/// straight edges than went in.
std::optional<double> SteppedBulge(const Loop& outline, std::size_t edge);

/// Whether `steps`, by rising edge, hold one for the edge.
bool Steps(const std::vector<ArcStep>& steps, std::size_t edge);

/// Whether `steps`, by rising edge, hold one for an edge from `first` on, short of `end`.
bool StepsWithin(const std::vector<ArcStep>& steps, std::size_t first, std::size_t end);

/// The loop with each arc of `steps` given the bulge that it steps on to.
Loop Stepped(const Loop& loop, const std::vector<ArcStep>& steps);

} // namespace Near
