#pragma once

#include "detail/FlatBox.h"
#include "polykernlib_export.h"

#include <optional>
#include <vector>

namespace Polykern {

/// Where a loop crosses the border of a box.
struct LoopCut
{
    int edge;     ///< Of the loop, from its first.
    double share; ///< Along that edge, from its start.
    Point2d point;
    bool isExit;   ///< Whether the loop leaves the box there.
    double around; ///< How far along the box's border, counter-clockwise from its low corner.
};

/// The part of an edge of a loop that lies within a box.
struct LoopSpan
{
    int edge; ///< Of the loop, from its first.
    /// Into the loop's cuts where the span starts or ends at one, else nothing at the edge's own corner.
    std::optional<int> fromCut;
    std::optional<int> toCut;
};

/// A loop of straight edges cut to a box: its spans within, in the loop's order, where it crosses the box's
/// border, in the same order, and how many times it winds about the box's low corner.
struct ClippedLoop
{
    std::vector<LoopSpan> spans;
    std::vector<LoopCut> cuts;
    int windingAtCorner = 0;
};

/// How a straight segment meets a box: where it enters and leaves it, if it meets it.
struct SegmentClip
{
    bool meetsBox = false;
    std::optional<LoopCut> entry; ///< Where it starts outside the box.
    std::optional<LoopCut> exit;  ///< Where it ends outside the box.
};

/// The segment from `start` to `end` as it meets `box`; nothing where it passes within `clearance` of the
/// box's border but where it crosses it clearly: an end that near the border, a cut that near a corner of
/// the box, a segment that near the box without meeting it or that near its low corner. The cuts' edges
/// are 0.
POLYKERNLIB_EXPORT std::optional<SegmentClip> clipSegment(const Point2d& start, const Point2d& end,
                                                          const FlatBox& box, double clearance);

/// By how much the winding of a loop about `point` changes for its segment from `start` to `end`, which
/// passes clear of it, counted where the segment crosses the ray from `point` along x: the sum over a
/// closed loop is how many times it winds about it, counter-clockwise.
POLYKERNLIB_EXPORT int windingStepAlongX(const Point2d& start, const Point2d& end, const Point2d& point);

/// Cuts a loop of straight edges to a box, edge by edge in the loop's order. A run of edges that lies well
/// beyond the box and clear of the ray from its low corner along x changes nothing, and may be passed over.
class POLYKERNLIB_EXPORT LoopClipper
{
public:
    LoopClipper(const FlatBox& box, double clearance) : m_box(box), m_clearance(clearance) {}

    /// Whether edges with both ends within `around` would add nothing: they lie beyond one side of the box,
    /// farther than any test of an edge looks past its ends, and don't cross that ray.
    bool passesBy(const FlatBox& around) const;
    /// Adds the loop's edge `edge`, counted from its first, from `start` to `end`. False where it passes
    /// within the clearance of the box's border but where it crosses it clearly: an end that near the
    /// border, a cut that near a corner of the box, an edge that near the box without meeting it or that
    /// near its low corner.
    bool add(int edge, const Point2d& start, const Point2d& end)
    {
        std::optional<SegmentClip> clipped = clipSegment(start, end, m_box, m_clearance);
        if (!clipped)
            return false;
        m_loop.windingAtCorner += windingStepAlongX(start, end, m_box.low);
        if (clipped->meetsBox)
            addSpan(edge, *clipped);
        return true;
    }
    /// The loop as cut, once every edge that changes it is added; nothing where it neither crosses the box's
    /// border nor winds about the box, lying clear of it. A loop round the box has no cuts.
    std::optional<ClippedLoop> finish();

private:
    void addSpan(int edge, SegmentClip& clipped);

    FlatBox m_box;
    double m_clearance;
    ClippedLoop m_loop;
};

/// How far along the border of `box`, counter-clockwise from its low corner, each of its corners lies, from
/// the low corner on.
std::vector<double> cornersAround(const FlatBox& box);

/// The corners of `box`, counter-clockwise from its low corner.
std::vector<Point2d> cornersOf(const FlatBox& box);

} // namespace Polykern
