/*
 * Picks out the stretches of a closed outline that reach one border of its bounding box and hands
 * out each as a new contour. The sides at both extremes of one axis are found first; what lies
 * between them falls into runs, and the runs that touch the requested border of the other axis
 * become extensions. Segments are numbered cyclically, so a range may pass from the last segment
 * to the first. The outline itself is not changed.
 */
#include "ZELTBaseContour.h"

#include "ZELTCyclicIndex.h"
#include "model/detail/PolylineAccess.h"

#include <algorithm>

using namespace ZeltShape;

namespace {

constexpr double kEpsilon = 1e-6;

/// An outline below this elevation has no side extensions.
constexpr double kLowestElevation = -0.5;

/// One of the four borders of a box.
struct Border
{
    bool ofX = false;
    bool atMax = false;

    double CoordinateOf(const KvGePoint2d& point) const { return ofX ? point.x : point.y; }

    double PlaceIn(const KvDbExtents& box) const
    {
        const KvGePoint3d corner = atMax ? box.maxPoint() : box.minPoint();
        return ofX ? corner.x : corner.y;
    }
};

/// The segments from `first` to `last`, walking forward round the outline.
struct Range
{
    int first = 0;
    int last = 0;
};

/// A polyline that is closed by points, with its segments numbered cyclically.
class Outline
{
public:
    explicit Outline(const KvDbPolyline& polyline)
        : m_polyline(polyline), m_segmentCount(VertexCount(polyline) - 1),
          m_box(BoxOf({0, m_segmentCount - 1}))
    {}

    int segmentCount() const { return m_segmentCount; }
    int Wrapped(int segment) const { return ZELTCyclicIndex(segment, m_segmentCount).value(); }
    // With 8 segments, the range 6 to 1 wraps -5 to 3 and so has 4 segments: 6, 7, 0 and 1. The
    // result is at least 1, so a range cannot be empty.
    int LengthOf(const Range& range) const { return Wrapped(range.last - range.first) + 1; }

    std::unique_ptr<KvDbPolyline> Extract(const Range& range) const
    {
        auto stretch = std::make_unique<KvDbPolyline>();
        for (int step = 0; step < LengthOf(range); ++step) {
            const int segment = Wrapped(range.first + step);
            AppendVertex(*stretch, PointAt(m_polyline, segment), BulgeAt(m_polyline, segment));
        }
        // Closes the last segment, so n segments give n + 1 vertices. Wrapping is harmless here,
        // because the outline's last vertex repeats its first.
        AppendVertex(*stretch, PointAt(m_polyline, Wrapped(range.last + 1)));
        return stretch;
    }

    /// A range of nothing but repeated vertices reaches no border.
    bool Reaches(const Range& range, const Border& border) const
    {
        const KvDbExtents box = BoxOf(range);
        return box.minPoint() != box.maxPoint() && IsAt(border.PlaceIn(box), border);
    }

    /// The ranges that make up the outline's side at a border, highest segment first.
    std::vector<Range> SideAt(const Border& border) const
    {
        // Corners and arcs count only where no line runs along the border.
        const std::vector<Range> straightSides = StraightSidesAt(border);
        return straightSides.empty() ? CornersAndArcsAt(border) : straightSides;
    }

private:
    KvDbExtents BoxOf(const Range& range) const
    {
        KvDbExtents box;
        // Measuring the extracted stretch, not its vertices, takes in the bulge of an arc beyond
        // its ends.
        Extract(range)->getGeomExtents(box);
        return box;
    }

    bool IsAt(double coordinate, const Border& border) const
    {
        return std::abs(coordinate - border.PlaceIn(m_box)) <= kEpsilon;
    }

    bool IsArc(int segment) const { return m_polyline.segType(Wrapped(segment)) == KvDbPolyline::kArc; }

    bool IsLineStartingAt(int segment, const Border& border) const
    {
        // Only the start is tested, so a line that merely leaves the border also qualifies; the
        // caller decides whether it must run along it. `segment` is not wrapped here and must lie
        // within the outline.
        return m_polyline.segType(segment) == KvDbPolyline::kLine &&
               IsAt(border.CoordinateOf(PointAt(m_polyline, segment)), border);
    }

    /// The lines along the border, each with the rounded corners next to it.
    std::vector<Range> StraightSidesAt(const Border& border) const
    {
        const KvGeVector2d along = border.ofX ? KvGeVector2d::kYAxis : KvGeVector2d::kXAxis;
        std::vector<Range> ranges;
        for (int segment = m_segmentCount - 1; segment >= 0; --segment) {
            if (IsLineStartingAt(segment, border) && ChordAt(m_polyline, segment).isParallelTo(along)) {
                // The neighbours may be -1 or one past the last segment; both are wrapped when the
                // range is stored.
                const int first = IsArc(segment - 1) ? segment - 1 : segment;
                const int last = IsArc(segment + 1) ? segment + 1 : segment;
                ranges.push_back({Wrapped(first), Wrapped(last)});
            }
        }
        return ranges;
    }

    std::vector<Range> CornersAndArcsAt(const Border& border) const
    {
        std::vector<Range> ranges;
        for (int segment = m_segmentCount - 1; segment >= 0; --segment) {
            // A line starting on the border marks a corner there, made up of the segment that
            // arrives and the one that leaves. If segment 2 starts at the tip of a diamond, the
            // range is 1 to 2.
            if (IsLineStartingAt(segment, border))
                ranges.push_back({Wrapped(segment - 1), segment});
            else if (IsArc(segment) && Reaches({segment, segment}, border))
                ranges.push_back({segment, segment});
        }
        return ranges;
    }

    // The box is computed from the two members before it, so it must stay declared after them. The
    // polyline is only referred to and must outlive this object.
    const KvDbPolyline& m_polyline;
    int m_segmentCount;
    KvDbExtents m_box;
};

/// The stretches between the sides, in one turn round the outline from the end of `anchor`.
std::vector<Range> RunsBetween(const Outline& outline, const Range& anchor, const std::vector<Range>& sides)
{
    // Positions run on past the last segment and are wrapped only for look-up. In a rectangle with
    // right side 1 and left side 3, the walk from anchor 1 goes from 2 up to 5 and yields the runs
    // 2 to 2 and 0 to 0.
    const int walkEnd = anchor.first + outline.segmentCount();
    int position = anchor.first + outline.LengthOf(anchor);
    int runStart = position;
    std::vector<Range> runs;
    const auto closeRun = [&] {
        // Sides that follow each other directly leave no run between them.
        if (runStart < position)
            runs.push_back({outline.Wrapped(runStart), outline.Wrapped(position - 1)});
    };

    while (position < walkEnd) {
        const auto side = std::ranges::find(sides, outline.Wrapped(position), &Range::first);
        if (side == sides.end()) {
            ++position;
        } else {
            closeRun();
            position += outline.LengthOf(*side);
            runStart = position;
        }
    }
    closeRun();
    return runs;
}

std::vector<Range> RunsBetweenExtremeSides(const Outline& outline, bool alongY)
{
    std::vector<Range> sides = outline.SideAt({.ofX = alongY, .atMax = false});
    const std::vector<Range> maximumSides = outline.SideAt({.ofX = alongY, .atMax = true});
    if (sides.empty() || maximumSides.empty())
        return {};
    sides.insert(sides.end(), maximumSides.begin(), maximumSides.end());
    return RunsBetween(outline, maximumSides.front(), sides);
}

} // namespace

void ZELTBaseContour::generateSideExtensions(bool alongY, bool atMax,
                                             KvArray<ZELTBaseContour*>& extensions) const
{
    // Being closed by points also guarantees that `m_polyline` is not null, which the elevation
    // test below relies on.
    const bool hasSides = numVerts() >= 3 && isReallyClosed() && !isFullCircle(KvGeContext::gTol);
    if (!hasSides || m_isHole || m_polyline->elevation() < kLowestElevation)
        return;
    const Outline outline(*m_polyline);
    const std::vector<Range> runs = RunsBetweenExtremeSides(outline, alongY);
    // With fewer than two runs, the extreme sides do not part the outline into opposite stretches.
    if (runs.size() < 2)
        return;

    for (const Range& run : runs) {
        // When `alongY` is set, the sides were sought at the extremes of x, so the border to reach
        // is one of y.
        if (outline.Reaches(run, {.ofX = !alongY, .atMax = atMax})) {
            auto extension = std::make_unique<ZELTBaseContour>();
            extension->m_polyline = outline.Extract(run);
            // The array takes raw pointers, so ownership of the new contour leaves this method
            // here.
            extensions.append(extension.release());
        }
    }
}
