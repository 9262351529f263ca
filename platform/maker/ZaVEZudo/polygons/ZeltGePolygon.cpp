#include "ZeltGePolygon.h"

#include "PolykernArc2d.h"
#include "ZeltGeEpsilon.h"
#include "detail/BoxHierarchy.h"

#include <algorithm>
#include <vector>

namespace ZeltGe {
namespace {

Polykern::Point2d ForModeller(const KvGePoint2d& point)
{
    return {point.x, point.y};
}

/// The signed angle that the edge subtends at `point`.
double AngleSeenFrom(const KvGePoint2d& point, const Segment& edge)
{
    const KvGeVector2d toStart = edge.StartPoint() - point;
    const KvGeVector2d toEnd = edge.EndPoint() - point;
    const double angle = toStart.signedAngleTo(toEnd);

    // Seen from inside its circle, an arc turns its own way all along.
    KvGeCircArc2d arc;
    const bool isInCircle =
        edge.AsSingleSegment().GetCircArcSegment(arc, false) && point.distanceTo(arc.center()) < arc.radius();
    return isInCircle && angle * edge.Bulge() < 0.0 ? angle + std::copysign(KvGe::kTwoPi, edge.Bulge())
                                                    : angle;
}

/// How far apart two edges may lie and still touch: the reach of `Segment::Intersects`, with room to spare.
constexpr double kTouchingReach = 10.0 * g_eps.Length();

/// Below this many pairs of edges, trying every pair costs less than filing the edges.
constexpr std::size_t kLeastPairsToFile = 64;

/// The box round an edge, widened by `margin`. An arc of at most half a circle lies within its height of
/// its chord, and a longer one within its diameter of either end.
SpaceBox BoxOf(const Segment& edge, double margin)
{
    const Polykern::Arc2d arc{ForModeller(edge.StartPoint()), ForModeller(edge.EndPoint()), edge.Bulge()};
    const double bulge = std::abs(arc.bulge);
    const double reach =
        bulge <= 1.0 ? arc.height() : arc.chord().length() * (1.0 + bulge * bulge) / (2.0 * bulge);
    SpaceBox box;
    box.add(Polykern::Point3d(arc.from.x, arc.from.y, 0.0));
    box.add(Polykern::Point3d(arc.to.x, arc.to.y, 0.0));
    box.widen(margin + reach);
    return box;
}

/// Where both have many edges, the edges of `other` are filed by their boxes, and each edge of `one` is
/// tried only against those that come near it.
bool BoundariesTouch(const Polygon& one, const Polygon& other)
{
    const std::vector<Segment> edges = one.GetPolyline().GetSegments();
    const std::vector<Segment> otherEdges = other.GetPolyline().GetSegments();
    const auto touch = [](const Segment& edge, const Segment& otherEdge) {
        return edge.Intersects(otherEdge, true) == Segment::eCrossing;
    };
    if (edges.size() * otherEdges.size() < kLeastPairsToFile) {
        return std::ranges::any_of(edges, [&](const Segment& edge) {
            return std::ranges::any_of(otherEdges,
                                       [&](const Segment& otherEdge) { return touch(edge, otherEdge); });
        });
    }

    std::vector<SpaceBox> boxes;
    boxes.reserve(otherEdges.size());
    for (const Segment& otherEdge : otherEdges)
        boxes.push_back(BoxOf(otherEdge, kTouchingReach));
    const BoxHierarchy otherBoxes(std::move(boxes));
    return std::ranges::any_of(edges, [&](const Segment& edge) {
        return otherBoxes.any(BoxOf(edge, 0.0),
                              [&](int otherEdge) { return touch(edge, otherEdges[otherEdge]); });
    });
}

bool StartsInside(const Polygon& inner, const Polygon& outer)
{
    const std::vector<KvGePoint2d>& points = inner.GetPolyline().Points();
    return !points.empty() && outer.IsPointInside(points.front(), true, true);
}

} // namespace

Polygon::Polygon(const Polyline& polyline, bool tolerant)
{
    const double shortest = tolerant ? g_eps.Length() : g_eps.Math();
    for (const Segment& edge : polyline.GetSegments()) {
        if (edge.StartPoint().distanceTo(edge.EndPoint()) >= shortest)
            m_polyline.AddVertex(edge);
    }
}

double Polygon::GetSignedArea() const
{
    double area = 0.0;
    for (const Segment& edge : m_polyline.GetSegments()) {
        const Polykern::Arc2d arc{ForModeller(edge.StartPoint()), ForModeller(edge.EndPoint()), edge.Bulge()};
        area += arc.areaAbout(ForModeller(m_polyline.Points().front()));
    }
    return area;
}

bool Polygon::IsPointInside(const KvGePoint2d& point, bool boundaryCounts, bool tolerant) const
{
    const double reach = tolerant ? g_eps.Length() : g_eps.Math();
    double turned = 0.0;
    for (const Segment& edge : m_polyline.GetSegments()) {
        if (edge.DistanceTo(point) <= reach)
            return boundaryCounts;
        turned += AngleSeenFrom(point, edge);
    }
    return std::abs(turned) > KvGe::kPi;
}

bool Polygon::Interfere(const Polygon& other, bool touchingCounts) const
{
    if (touchingCounts)
        return StartsInside(*this, other) || StartsInside(other, *this) || BoundariesTouch(*this, other);

    std::vector<Polygon> shared{*this};
    BoolOper(shared, {other}, eIntersect);
    return !shared.empty();
}

} // namespace ZeltGe
