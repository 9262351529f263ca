#include "KvDbPolyline.h"

#include <algorithm>
#include <cmath>

namespace {

/// How far a parameter, or a distance relative to the length, may lie beyond an end by rounding.
constexpr double kSlack = 1e-10;

void AppendOnce(KvArray<KvGePoint3d>& points, const KvGePoint3d& point)
{
    if (!points.contains(point))
        points.append(point);
}

void AppendMeetings(const KvGeLineSeg3d& line, const KvGeLineSeg3d& other, KvArray<KvGePoint3d>& points)
{
    if (KvGePoint3d point; line.intersectWith(other, point))
        AppendOnce(points, point);
}

template <class Curve>
void AppendMeetings(const KvGeCircArc3d& arc, const Curve& other, KvArray<KvGePoint3d>& points)
{
    int count = 0;
    KvGePoint3d hits[2];
    arc.intersectWith(other, count, hits[0], hits[1]);
    for (int hit = 0; hit < count; ++hit)
        AppendOnce(points, hits[hit]);
}

void AppendMeetings(const KvGeLineSeg3d& line, const KvGeCircArc3d& arc, KvArray<KvGePoint3d>& points)
{
    AppendMeetings(arc, line, points);
}

/// Hands each segment that has a length to `visit`, as a 3D line or arc.
template <class Visitor>
void ForEachCurve(const KvDbPolyline& polyline, Visitor visit)
{
    for (unsigned int index = 0; index < polyline.numVerts(); ++index) {
        if (KvGeLineSeg3d line; polyline.getLineSegAt(index, line) == Kvad::eOk)
            visit(line);
        else if (KvGeCircArc3d arc; polyline.getArcSegAt(index, arc) == Kvad::eOk)
            visit(arc);
    }
}

} // namespace

std::optional<KvDbPolyline::Place> KvDbPolyline::placeOf(double param) const
{
    const double lastParam = segmentCount();
    const bool isInRange = param >= -kSlack && param <= lastParam + kSlack;
    if (m_vertices.empty() || !isInRange)
        return std::nullopt;

    param = std::clamp(param, 0.0, lastParam);
    const double segment = std::max(0.0, std::min(std::floor(param), lastParam - 1.0));
    return Place{static_cast<unsigned int>(segment), param - segment};
}

Kvad::ErrorStatus KvDbPolyline::getStartPoint(KvGePoint3d& point) const
{
    return getPointAtParam(0.0, point);
}

Kvad::ErrorStatus KvDbPolyline::getEndPoint(KvGePoint3d& point) const
{
    return getPointAtParam(segmentCount(), point);
}

Kvad::ErrorStatus KvDbPolyline::getPointAtParam(double param, KvGePoint3d& point) const
{
    const std::optional<Place> place = placeOf(param);
    if (!place)
        return Kvad::eOutOfRange;
    point = m_plane.toWorld(segmentAt(place->segment).pointAt(place->fraction));
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getFirstDeriv(double param, KvGeVector3d& derivative) const
{
    const std::optional<Place> place = placeOf(param);
    if (!place)
        return Kvad::eOutOfRange;
    derivative = m_plane.toWorld(segmentAt(place->segment).derivativeAt(place->fraction));
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getDistAtParam(double param, double& distance) const
{
    const std::optional<Place> place = placeOf(param);
    if (!place)
        return Kvad::eOutOfRange;
    distance = 0.0;
    for (unsigned int index = 0; index < place->segment; ++index)
        distance += segmentAt(index).length();
    distance += place->fraction * segmentAt(place->segment).length();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getParamAtDist(double distance, double& param) const
{
    if (m_vertices.empty() || !(distance >= -kSlack))
        return Kvad::eOutOfRange;

    double covered = 0.0;
    for (unsigned int index = 0; index < segmentCount(); ++index) {
        const double length = segmentAt(index).length();
        if (length > 0.0 && distance < covered + length) {
            param = index + std::max(0.0, distance - covered) / length;
            return Kvad::eOk;
        }
        covered += length;
    }
    if (distance > covered + kSlack * std::max(1.0, covered))
        return Kvad::eOutOfRange;
    param = segmentCount();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getArea(double& area) const
{
    // The chord that closes an open chain ends at the pole, so it adds nothing.
    double signedArea = 0.0;
    for (unsigned int index = 0; index < segmentCount(); ++index)
        signedArea += segmentAt(index).areaAbout(m_vertices.front().point);
    area = std::abs(signedArea);
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getGeomExtents(KvDbExtents& extents) const
{
    if (m_vertices.empty())
        return Kvad::eNotApplicable;
    extents = KvDbExtents();
    extents.addPoint(m_plane.toWorld(m_vertices.front().point));
    for (unsigned int index = 0; index < segmentCount(); ++index)
        segmentAt(index).addTo(extents, m_plane);
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::intersectWith(const KvDbPolyline& other, KvArray<KvGePoint3d>& points) const
{
    KvArray<KvGePoint3d> found;
    ForEachCurve(*this, [&](const auto& curve) {
        ForEachCurve(other, [&](const auto& otherCurve) { AppendMeetings(curve, otherCurve, found); });
    });
    for (const KvGePoint3d& point : found)
        points.append(point);
    return Kvad::eOk;
}
