#pragma once

#include "PolykernArc2d.h"
#include "PolykernErrorCode.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Polykern {

/// Independent channels, one for each operand or property. A segment's weight is by how much the winding
/// number on its left exceeds that on its right.
using OverlayWeights = std::array<int, 6>;

/// The tag of a segment that has none.
inline constexpr int kNoOverlayTag = std::numeric_limits<int>::max();

struct OverlaySegment
{
    int from = 0; ///< Index of a point.
    int to = 0;
    OverlayWeights weights{};
    int tag = kNoOverlayTag; ///< The caller's; handed down to every piece of the segment.
    double bulge = 0.0;      ///< As in `Arc2d`.
};

/// The segments from `first` up to `end`.
struct OverlayRun
{
    int first = 0;
    int end = 0;
};

/// Directed segments, straight or circular, that form closed loops in every channel. They may cross, touch
/// and overlap.
struct POLYKERNLIB_EXPORT OverlayInput
{
    std::vector<Point2d> points;
    std::vector<OverlaySegment> segments;
    /// Runs of the segments, in order and apart, that each close a loop and may lie clear of all others,
    /// such as the holes of a face far from where it changes. A loop that does, and that is convex,
    /// straight and meets itself nowhere but at its corners, is passed over by the work on the others.
    /// Cells and borders come out the same whatever the runs.
    std::vector<OverlayRun> apartLoops;
    /// Segments round which lies every cell that the caller will pick, such as the faces that lie in a
    /// plane among the sections of others; none if empty. Where they form loops, each a run whose segments
    /// start where the last ended, the cells lie in the loops, else in the box of them all.
    /// Segments that lie clear of all that reaches into the loops' bounds, or that box, farther than the
    /// noding reaches, may then be left out of the work but for the windings, and cells outside the bounds
    /// may come out whole where those would cut them.
    OverlayRun focus;

    int addPoint(const Point2d& point);
    /// Adds a closed polygon; `tags`, as far as they go, are those of the edges that start at its corners.
    void addLoop(std::span<const Point2d> corners, const OverlayWeights& weights,
                 std::span<const int> tags = {});
};

/// One edge of a border, from its point to that of the next.
struct OverlayEdge
{
    Point2d point;
    int pointIndex = 0;        ///< Among the input's points; crossings are numbered after them.
    int tag = kNoOverlayTag;   ///< The lowest tag of the segments that run along the edge.
    OverlayWeights windings{}; ///< Just inside the region.
    double bulge = 0.0;        ///< As in `Arc2d`.
};

/// A closed border with its region on the left. Points where it runs straight on are kept, and
/// arcs are cut where they turn back in x or y.
using OverlayLoop = std::vector<OverlayEdge>;

/// A connected area: its outline runs counter-clockwise, its holes clockwise. Areas that meet only in
/// points are separate regions; a hole that touches the outline is a part of it.
struct OverlayRegion
{
    OverlayLoop outline;
    std::vector<OverlayLoop> holes;
};

/// The same area with loops that pass through no point twice (a hole that touches the outline is a hole
/// again) and with edges as long as they can be; a circle keeps two. A joined edge has the tag and the
/// windings of its first piece, and sweeps as far as its pieces together, so that arcs cut and rejoined
/// again and again stay on their circles. A straight piece joins curved ones only where it is short enough
/// to be one of them, flattened.
POLYKERNLIB_EXPORT OverlayRegion rejoined(const OverlayRegion& region, double tolerance);

class RayBands;

/// The cells into which segments cut the plane, each with its winding numbers.
class POLYKERNLIB_EXPORT PlanarOverlay
{
public:
    /// Picks cells by their winding numbers. It must not pick the outside, where all are 0.
    using CellFilter = std::function<bool(const OverlayWeights& windings)>;

    /// Points within `tolerance` of each other become the one with the lowest index, and segments bend
    /// to pass through points that near. Throws `ErrorCode` if a point is not finite, a loop is open or
    /// the segments don't settle; in the last case another tolerance may succeed.
    PlanarOverlay(OverlayInput input, double tolerance);

    /// Whether `isPicked` picks any cell.
    bool hasCell(const CellFilter& isPicked) const;
    /// The picked cells, neighbours merged.
    std::vector<OverlayRegion> regions(const CellFilter& isPicked) const;

    /// Gives up the points and segments, as noding left them, so that their room can serve the next input;
    /// the overlay is then of no further use.
    OverlayInput releaseInput() && { return std::move(m_graph); }

private:
    // Segment n has the half-edges 2n, which runs its way, and 2n + 1.
    int startOf(int halfEdge) const
    {
        const OverlaySegment& segment = m_graph.segments[halfEdge / 2];
        return halfEdge % 2 == 0 ? segment.from : segment.to;
    }
    const Point2d& pointOf(int halfEdge) const { return m_graph.points[startOf(halfEdge)]; }

    Arc2d arcAlong(int halfEdge) const
    {
        const double bulge = m_graph.segments[halfEdge / 2].bulge;
        return {pointOf(halfEdge), pointOf(halfEdge ^ 1), halfEdge % 2 == 0 ? bulge : -bulge};
    }

    /// Fills `m_next`, and returns for each point in use the half-edge that leaves it at the largest angle.
    /// Where just two leave a point and one is curved, the order of the two, which links the cycles alike
    /// either way, is settled only where it is asked for, by `topmostHalfEdge`.
    std::vector<int> linkHalfEdges();
    int topmostHalfEdge(int halfEdge) const;
    void findWindings(const std::vector<int>& topmostHalfEdges);
    /// Those round `point`, from a ray cast left or down, which meets the segments in its bands if there
    /// are any, else all, and those set aside. A ray cast down is found from the same segments turned.
    OverlayWeights windingsAt(int point, const RayBands* rays) const;
    void spreadWindings(int halfEdge, const OverlayWeights& windings);
    std::vector<OverlayLoop> traceBorders(const CellFilter& isPicked) const;

    /// A loop set apart, with the windings just outside and just inside it.
    struct ApartLoop
    {
        OverlayRun run; ///< In `m_apartSegments`.
        bool runsCounterClockwise = false;
        OverlayWeights outside{};
        OverlayWeights inside{};
    };

    void setFarSegmentsAside(double tolerance);
    void setApartLoops(double tolerance);
    bool node(double tolerance);
    void windApartLoops();
    OverlayLoop borderOf(const ApartLoop& loop, bool isInsidePicked) const;
    void addApartBorders(std::vector<OverlayLoop>& borders, const CellFilter& isPicked) const;

    OverlayInput m_graph;
    std::vector<int> m_next;                     ///< For each half-edge the next round the cell on its left.
    std::vector<int> m_cycles;                   ///< For each half-edge the cycle that it is a part of.
    std::vector<OverlayWeights> m_windings;      ///< For each cycle those of the cell on its left.
    std::vector<OverlaySegment> m_apartSegments; ///< All that came, where any loop is set apart.
    std::vector<ApartLoop> m_apartLoops;
    std::vector<OverlaySegment> m_farSegments; ///< Left out of the work but for the windings, as they came.
};

} // namespace Polykern
