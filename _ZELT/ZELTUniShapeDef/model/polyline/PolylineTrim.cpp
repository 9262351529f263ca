/*
 * Shortens or lengthens a polyline so that it runs between two distances measured along it from
 * its first vertex. A negative start or an end beyond the length extends it, and distances inside
 * cut it. Each cut is located as a segment and a fraction of it, from which the new end point and
 * the remaining sweep of an arc follow. Ranges that would leave nothing are refused before the
 * polyline is touched.
 */
#include "ZELTBaseContour.h"

#include "KvGeBulge.h"
#include "model/detail/PolylineAccess.h"

#include <algorithm>

using namespace ZeltShape;

namespace {

/// Distances, and fractions of a segment, that differ by less are the same.
constexpr double kEpsilon = 1e-7;

/// A place on the polyline.
struct Cut
{
    int segment = 0;
    double fraction = 0.0;
    KvGePoint2d point;
};

Cut CutAtDistance(const KvDbPolyline& polyline, double distance)
{
    const int lastSegment = VertexCount(polyline) - 2;
    double param = lastSegment + 1.0;
    polyline.getParamAtDist(distance, param);
    KvGePoint3d point;
    polyline.getPointAtParam(param, point);

    // The parameter of the last vertex would name a segment that does not exist. With three
    // vertices, 2.0 becomes segment 1 at fraction 1.0, while 1.25 is segment 1 at 0.25.
    const int segment = std::min(static_cast<int>(param), lastSegment);
    return {segment, param - segment, polyline.entityPlane().toPlane(point)};
}

// The sweep is scaled, not the bulge, which is the tangent of a quarter of the sweep: half of a
// semicircle of bulge 1 has bulge 0.414, not 0.5.
void ScaleSweep(KvDbPolyline& polyline, int segment, double factor)
{
    polyline.setBulgeAt(segment, KvGe::bulgeOfSweep(KvGe::sweepOfBulge(BulgeAt(polyline, segment)) * factor));
}

void CutEnd(KvDbPolyline& polyline, double distance)
{
    const Cut cut = CutAtDistance(polyline, distance);
    // A cut on the start of a segment ends the polyline at that vertex, but segment 0 is kept so
    // that two vertices remain.
    const bool dropsSegment = cut.fraction <= kEpsilon && cut.segment > 0;
    const int last = dropsSegment ? cut.segment : cut.segment + 1;
    while (VertexCount(polyline) > last + 1)
        polyline.removeVertexAt(VertexCount(polyline) - 1);

    // With four vertices and a cut halfway along segment 1, vertex 3 is gone by now, vertex 2
    // moves to the cut and the sweep of segment 1 is halved.
    if (!dropsSegment && cut.fraction + kEpsilon < 1.0) {
        polyline.setPointAt(last, cut.point);
        ScaleSweep(polyline, cut.segment, cut.fraction);
    }
    polyline.setBulgeAt(last, 0.0);
}

/// Drops the first `count` vertices: the others move forward, each once.
void RemoveLeadingVertices(KvDbPolyline& polyline, int count)
{
    if (count <= 0)
        return;
    const int kept = VertexCount(polyline) - count;
    // Each source lies ahead of its target, so going upwards reads it before it is overwritten.
    // With five vertices and a count of 2, vertices 2, 3 and 4 land at 0, 1 and 2.
    for (int index = 0; index < kept; ++index) {
        polyline.setPointAt(index, PointAt(polyline, index + count));
        polyline.setBulgeAt(index, BulgeAt(polyline, index + count));
    }
    polyline.reset(true, kept);
}

void CutStart(KvDbPolyline& polyline, double distance)
{
    const Cut cut = CutAtDistance(polyline, distance);
    // The last segment is never dropped, as a single vertex would be left.
    const bool dropsSegment = cut.fraction + kEpsilon >= 1.0 && cut.segment + 2 < VertexCount(polyline);
    const int first = dropsSegment ? cut.segment + 1 : cut.segment;
    RemoveLeadingVertices(polyline, first);

    if (!dropsSegment && cut.fraction > kEpsilon) {
        // The cut segment is number 0 once the leading vertices are gone.
        polyline.setPointAt(0, cut.point);
        ScaleSweep(polyline, 0, 1.0 - cut.fraction);
    }
}

/// Lengthens an arc along its circle by moving `vertex`, one of its ends, unless that closes a full turn.
void ExtendAlongCircle(KvDbPolyline& polyline, int segment, int vertex, double length)
{
    KvGeCircArc2d arc;
    polyline.getArcSegAt(segment, arc);
    const double bulge = BulgeAt(polyline, segment);
    // Radius 2 and length 1 add 0.5 radians, in the direction in which the arc already turns.
    const double added = std::copysign(length / arc.radius(), bulge);
    const double sweep = KvGe::sweepOfBulge(bulge) + added;
    // A full turn has no finite bulge and its ends coincide, so the arc is then left unextended.
    if (std::abs(sweep) >= KvGe::kTwoPi - kEpsilon / arc.radius())
        return;

    KvGePoint2d point = PointAt(polyline, vertex);
    // The start moves back against the sweep, the end forward with it.
    polyline.setPointAt(vertex, point.rotateBy(vertex == segment ? -added : added, arc.center()));
    polyline.setBulgeAt(segment, KvGe::bulgeOfSweep(sweep));
}

void ExtendEnd(KvDbPolyline& polyline, double length, bool extendArcs)
{
    const int last = VertexCount(polyline) - 1;
    const KvGePoint2d ahead = PointAt(polyline, last) + DirectionBeyondEnd(polyline).normal() * length;
    if (polyline.segType(last - 1) != KvDbPolyline::kArc) {
        polyline.setPointAt(last, ahead);
    } else if (extendArcs) {
        ExtendAlongCircle(polyline, last - 1, last, length);
    } else {
        // The old last vertex now starts the added straight segment, so a bulge left on it would
        // bend that segment.
        polyline.setBulgeAt(last, 0.0);
        AppendVertex(polyline, ahead);
    }
}

void ExtendStart(KvDbPolyline& polyline, double length, bool extendArcs)
{
    const KvGePoint2d ahead = PointAt(polyline, 0) + DirectionBeyondStart(polyline).normal() * length;
    if (polyline.segType(0) != KvDbPolyline::kArc)
        polyline.setPointAt(0, ahead);
    else if (extendArcs)
        ExtendAlongCircle(polyline, 0, 0, length);
    else
        polyline.addVertexAt(0, ahead);
}

} // namespace

bool ZELTBaseContour::trimPolyline(KvDbPolyline& polyline, double start, double end, bool extendArcs)
{
    const int last = VertexCount(polyline) - 1;
    double length = 0.0;
    if (last < 1 || polyline.getDistAtParam(last, length) != Kvad::eOk)
        return false;
    // NaN would pass the comparisons below, since each of them is false for it.
    if (!std::isfinite(start) || !std::isfinite(end))
        return false;
    // For a length of 10, the ranges 4 to 4, 10 to 12 and -3 to 0 are refused, while -2 to 12
    // extends both ends.
    if (end < start + kEpsilon || start > length - kEpsilon || end < kEpsilon)
        return false;

    // The end goes first, so that distances from the start stay valid.
    if (end > length + kEpsilon)
        ExtendEnd(polyline, end - length, extendArcs);
    else if (end < length - kEpsilon)
        CutEnd(polyline, end);

    if (start < -kEpsilon)
        ExtendStart(polyline, -start, extendArcs);
    else if (start > kEpsilon)
        CutStart(polyline, start);
    return true;
}

bool ZELTBaseContour::trimContour(double start, double end, bool extendArcs)
{
    return m_polyline && trimPolyline(ownPolyline(), start, end, extendArcs);
}
