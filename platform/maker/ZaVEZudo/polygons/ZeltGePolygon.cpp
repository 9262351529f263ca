#include "ZeltGePolygon.h"

#include "PolykernArc2d.h"
#include "ZeltGeEpsilon.h"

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

bool BoundariesTouch(const Polygon& one, const Polygon& other)
{
    const std::vector<Segment> otherEdges = other.GetPolyline().GetSegments();
    for (const Segment& edge : one.GetPolyline().GetSegments()) {
        for (const Segment& otherEdge : otherEdges) {
            if (edge.Intersects(otherEdge, true) == Segment::eCrossing)
                return true;
        }
    }
    return false;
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
