/*
 * Combines areas by sending polygon loops through a planar overlay on two channels, 0 for the
 * caller's own polygons and 1 for the tools. Arcs become chords on the way in, and edge attributes
 * travel as tags. The overlay's regions are chosen by their winding numbers, stripped of needless
 * points and handed to a `RegionSplitter`, which cuts them into monotone pieces or only where
 * holes demand it. Merging is a union with no tools.
 */
#include "ZeltGePolygon.h"

#include "ListIndex.h"
#include "PolykernFaults.h"
#include "PolykernOverlay.h"
#include "ZeltGeFunctions.h"
#include "detail/RegionSplitter.h"

namespace ZeltGe {
namespace {

constexpr int kOwnChannel = 0;
constexpr int kToolChannel = 1;

KvGePoint2d PointOf(const Polykern::OverlayEdge& edge)
{
    return {edge.point.x, edge.point.y};
}

/// An attribute is a 32-bit value, and so serves as its own tag.
int TagOf(long attribute)
{
    return attribute == 0 ? Polykern::kNoOverlayTag : static_cast<int>(attribute);
}

long AttributeOf(int tag)
{
    return tag == Polykern::kNoOverlayTag ? 0 : tag;
}

/// The starts of the chords that stand in for an edge.
std::vector<KvGePoint2d> ChordStarts(const Segment& edge)
{
    KvGeCircArc2d arc;
    if (!edge.AsSingleSegment().GetCircArcSegment(arc, false))
        return {edge.StartPoint()};
    std::vector<KvGePoint2d> points = arc.getSamplePoints(CircleApproxNum(arc.radius(), arc.endAng()) + 1);
    // The last sample is the end of the arc, which the next edge contributes as its own start;
    // keeping it would double that corner.
    points.pop_back();
    return points;
}

void AddPolygon(Polykern::OverlayInput& input, const Polygon& polygon, int channel)
{
    std::vector<Polykern::Point2d> corners;
    std::vector<int> tags;
    for (const Segment& edge : polygon.GetPolyline().GetSegments()) {
        for (const KvGePoint2d& point : ChordStarts(edge))
            corners.push_back({point.x, point.y});
        // Gives the edge's tag to just the corners it added: after two lines, an arc of four
        // chords takes the list from 2 to 6 entries, the last four with the arc's tag.
        tags.resize(corners.size(), TagOf(edge.Attribute()));
    }

    Polykern::OverlayWeights weights{};
    // A clockwise loop winds -1 times round its inside, so the weight -1 makes it count as +1.
    // Without that, two overlapping loops of opposite direction would cancel out.
    weights[channel] = polygon.GetSignedArea() < 0.0 ? -1 : 1;
    input.addLoop(corners, weights, tags);
}

bool IsKept(BoolOperation operation, const Polykern::OverlayWeights& windings)
{
    const bool isOwn = windings[kOwnChannel] > 0;
    const bool isTool = windings[kToolChannel] > 0;
    if (operation == eUnite)
        return isOwn || isTool;
    // Intersecting needs `isTool` to be true, subtracting needs it to be false. With windings 2
    // and 1 an intersection keeps the spot and a subtraction drops it.
    return isOwn && isTool == (operation == eIntersect);
}

std::vector<Polykern::OverlayRegion> Overlay(const std::vector<Polygon>& polygons,
                                             const std::vector<Polygon>& tools, BoolOperation operation)
{
    Polykern::OverlayInput input;
    for (const Polygon& polygon : polygons)
        AddPolygon(input, polygon, kOwnChannel);
    for (const Polygon& tool : tools)
        AddPolygon(input, tool, kToolChannel);

    const Polykern::PlanarOverlay overlay(std::move(input), g_eps.Length());
    return overlay.regions(
        [&](const Polykern::OverlayWeights& windings) { return IsKept(operation, windings); });
}

/// The border without the points at which nothing changes; all of it when those are most of a sliver.
Polyline CornersOf(const Polykern::OverlayLoop& border)
{
    Polyline all;
    Polyline corners;
    for (std::size_t index = 0; index < border.size(); ++index) {
        const Polykern::OverlayEdge& before = border[PreviousIndex(border, index)];
        const Polykern::OverlayEdge& after = border[NextIndex(border, index)];
        const Segment edge(PointOf(border[index]), PointOf(after), 0.0, AttributeOf(border[index].tag));
        // Measured to the segment, not to its endless line, so a spike that doubles back also
        // counts as a turn. Of (0,0), (5,0), (10,0), the middle point has distance 0 and goes,
        // unless the tag changes there.
        const double turn = KvGeLineSeg2d(PointOf(before), PointOf(after)).distanceTo(edge.StartPoint());
        all.AddVertex(edge);
        if (turn > g_eps.Math() || before.tag != border[index].tag)
            corners.AddVertex(edge);
    }
    constexpr std::size_t kTriangle = 3;
    return corners.Points().size() >= kTriangle ? corners : all;
}

RegionSplitter SplitterOf(const Polykern::OverlayRegion& region)
{
    std::vector<Polyline> holes;
    for (const Polykern::OverlayLoop& hole : region.holes)
        holes.push_back(CornersOf(hole));
    return {CornersOf(region.outline), holes};
}

void Append(std::vector<Polygon>& polygons, const std::vector<Polygon>& more)
{
    polygons.insert(polygons.end(), more.begin(), more.end());
}

} // namespace

void Polygon::ConvertToAxMonotonePolygons(std::vector<Polygon>& polygons)
{
    Polykern::faults::countCall();
    std::vector<Polygon> pieces;
    for (const Polykern::OverlayRegion& region : Overlay(polygons, {}, eUnite))
        Append(pieces, SplitterOf(region).SplitIntoMonotone());
    // Assigned only once all pieces exist, so an error thrown earlier leaves the caller's list as
    // it was.
    polygons = std::move(pieces);
}

void Polygon::BoolOper(std::vector<Polygon>& polygons, const std::vector<Polygon>& tools,
                       BoolOperation operation)
{
    Polykern::faults::countCall();
    std::vector<Polygon> pieces;
    for (const Polykern::OverlayRegion& region : Overlay(polygons, tools, operation))
        Append(pieces, SplitterOf(region).SplitAtHoles());
    polygons = std::move(pieces);
}

void PolygonCreator::MergePolygons(std::vector<Polygon>& polygons, MergeMode /*mode*/)
{
    Polygon::BoolOper(polygons, {}, eUnite);
}

} // namespace ZeltGe
