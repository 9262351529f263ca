#pragma once

// Boxes around segments, and the pairs of segments whose boxes meet: all that a test of every pair can
// find to touch or cross within a tolerance.

#include "KvGeCircArc2d.h"
#include "KvGeLines.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace ZeltShape {

/// A box along the axes. One with a coordinate that is not a number meets every box.
struct SegmentBox
{
    double minX;
    double minY;
    double maxX;
    double maxY;

    bool isWild() const
    {
        return std::isnan(minX) || std::isnan(minY) || std::isnan(maxX) || std::isnan(maxY);
    }

    bool meets(const SegmentBox& other) const { return overlaps(other) || isWild() || other.isWild(); }

    /// Whether the two boxes share a point; never where either is wild.
    bool overlaps(const SegmentBox& other) const
    {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }

    SegmentBox grownBy(double margin) const;
};

/// The box of a segment. An arc of up to a half circle lies between its chord and the tangent at its
/// middle; a larger one is boxed with its whole circle. The box of an arc is grown by the rounding of
/// its centre and radius, by which the host may find points on it.
SegmentBox BoxOf(const KvGeLineSeg2d& line);
SegmentBox BoxOf(const KvGeCircArc2d& arc);

/// The margin by which to grow `boxes` so that they take in what a test with `tolerance` may find, and
/// the rounding of coordinates of their size.
double MarginFor(double tolerance, std::span<const SegmentBox> boxes);

/// `boxes`, each grown by the margin for `tolerance`.
std::vector<SegmentBox> Grown(std::vector<SegmentBox> boxes, double tolerance);

/// The pairs (earlier, later) of boxes that meet, earlier < later, each once and in no particular order,
/// found by sweeping along the axis on which the boxes are the narrower. Where many lie side by side along
/// it, the sweep keeps the boxes that reach it by where they lie across it, so that the work follows the
/// pairs found. A wild box meets every box.
std::vector<std::pair<int, int>> MeetingPairs(const std::vector<SegmentBox>& boxes);

/// The same, but nothing where so many boxes lie side by side that they are kept by where they lie across
/// the sweep, and more than `most` pairs of them meet: a caller may then find its answer in another way.
std::optional<std::vector<std::pair<int, int>>> MeetingPairs(const std::vector<SegmentBox>& boxes,
                                                             std::size_t most);

/// The same, and nothing as well where so many lie side by side, and their areas add up to more than
/// `mostDepth` times that of the box round them all, as though each point in it lay in that many of them:
/// so many would meet that the search would give up in any case, as along the long spikes of a sunburst,
/// whose boxes nearly all meet. Thin boxes side by side, which meet few others, are searched as before.
std::optional<std::vector<std::pair<int, int>>> MeetingPairs(const std::vector<SegmentBox>& boxes,
                                                             std::size_t most, double mostDepth);

} // namespace ZeltShape
