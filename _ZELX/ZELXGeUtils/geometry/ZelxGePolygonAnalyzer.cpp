#include "ZelxGePolygonAnalyzer.h"

#include "ZeltGeEpsilon.h"
#include "detail/BoxPairs.h"
#include "detail/SegmentChain.h"

namespace ZelxGe {
namespace {

/// How far apart a side and a chord may lie and still be found to touch: the kernel's length tolerance,
/// with room to spare.
constexpr double kTouchingReach = 10.0 * ZeltGe::g_eps.Length();

/// Below this many pairs, trying every pair costs less than sorting boxes.
constexpr std::size_t kLeastPairsToSweep = 64;

/// The box round a side, which may be an arc or a whole circle: an arc of at most half a circle keeps
/// within its height of its chord, a longer one within its diameter, and a circle within the chord
/// between its halves.
detail::PlaneBox BoxOf(const ZeltGe::Segment& side)
{
    const double chord = side.StartPoint().distanceTo(side.EndPoint());
    const double bulge = std::abs(side.Bulge());
    double reach = 0.0;
    if (side.IsCircle())
        reach = chord;
    else if (bulge <= 1.0)
        reach = bulge * chord / 2.0;
    else
        reach = chord * (1.0 + bulge * bulge) / (2.0 * bulge);
    return detail::BoxBetween(side.StartPoint(), side.EndPoint(), reach + kTouchingReach);
}

ZeltGe::Polyline PolylineThrough(const std::vector<ZelxASegment2d>& segments)
{
    ZeltGe::Polyline polyline;
    for (const ZelxASegment2d& segment : segments) {
        if (segment.IsLineSegment() || IsCurve(segment))
            polyline.Points().push_back(segment.GetFirstPoint());
        if (IsCurve(segment))
            polyline.Points().push_back(segment.GetCurveSecondPoint());
    }
    return polyline;
}

} // namespace

PolygonAnalyzer::PolygonAnalyzer(const ZeltGe::Polyline& polyline) : m_polygon(polyline, true) {}

PolygonAnalyzer::PolygonAnalyzer(const std::vector<ZelxASegment2d>* segments)
    : PolygonAnalyzer(segments ? PolylineThrough(*segments) : ZeltGe::Polyline())
{}

bool PolygonAnalyzer::IsInside(const ZelxContour& contour, bool boundaryCounts, bool tolerant) const
{
    if (contour.empty())
        return true;

    const bool mayTouch = boundaryCounts && tolerant;
    return m_polygon.IsPointInside(contour.front().GetFirstPoint(), boundaryCounts, tolerant) &&
           !IsCrossedBy(contour, !mayTouch);
}

bool PolygonAnalyzer::IsInsideOrIntersects(const ZelxContour& contour) const
{
    return contour.empty() || IsCrossedBy(contour, true) ||
           m_polygon.IsPointInside(contour.front().GetFirstPoint(), true, true);
}

/// Whether a side of the polygon crosses a chord of the contour. Where there are many, only the pairs
/// whose boxes meet are tried.
bool PolygonAnalyzer::IsCrossedBy(const ZelxContour& contour, bool touchingCounts) const
{
    if (contour.size() < 2)
        return false;

    const std::vector<ZeltGe::Segment> sides = m_polygon.GetPolyline().GetSegments();
    std::vector<ZeltGe::Segment> chords;
    chords.reserve(contour.size());
    for (std::size_t index = 0; index < contour.size(); ++index)
        chords.emplace_back(contour[index].GetFirstPoint(), NextVertex(contour, index));
    const auto cross = [&](int side, int chord) {
        return sides[side].Intersects(chords[chord], touchingCounts) == ZeltGe::Segment::eCrossing;
    };

    if (sides.size() * chords.size() < kLeastPairsToSweep) {
        for (std::size_t side = 0; side < sides.size(); ++side) {
            for (std::size_t chord = 0; chord < chords.size(); ++chord) {
                if (cross(static_cast<int>(side), static_cast<int>(chord)))
                    return true;
            }
        }
        return false;
    }

    std::vector<detail::PlaneBox> sideBoxes;
    sideBoxes.reserve(sides.size());
    for (const ZeltGe::Segment& side : sides)
        sideBoxes.push_back(BoxOf(side));
    std::vector<detail::PlaneBox> chordBoxes;
    chordBoxes.reserve(chords.size());
    for (const ZeltGe::Segment& chord : chords)
        chordBoxes.push_back(detail::BoxBetween(chord.StartPoint(), chord.EndPoint(), kTouchingReach));
    return detail::AnyOverlappingPair(sideBoxes, chordBoxes, cross);
}

} // namespace ZelxGe
