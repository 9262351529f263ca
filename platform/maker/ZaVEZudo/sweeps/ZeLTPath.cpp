#include "ZeLTPath.h"

#include "KvDbPolyline.h"
#include "KvGeAngles.h"
#include "KvGeBulge.h"
#include "PolykernGlobals.h"

#include <algorithm>

namespace {

constexpr double kTolerance = Polykern::gEpsAbs;

/// The shortest turn about `corner` from one direction into another.
KvGeMatrix3d TurnAt(const KvGePoint3d& corner, const KvGeVector3d& incoming, const KvGeVector3d& outgoing)
{
    const KvGeVector3d axis = incoming.normal().crossProduct(outgoing.normal());
    return KvGeMatrix3d::rotation(incoming.angleTo(outgoing),
                                  axis.isZeroLength() ? incoming.perpVector() : axis, corner);
}

} // namespace

KvGeMatrix3d ZeLTPath::Segment::motion(double fraction) const
{
    return KvGeMatrix3d::translation(shift * fraction) *
           KvGeMatrix3d::rotation(angle * fraction, axis, center);
}

KvGeVector3d ZeLTPath::Segment::derivativeAt(double fraction) const
{
    return shift + axis.crossProduct(motion(fraction) * (start - center)) * angle;
}

int ZeLTPath::Segment::stepCount(int facetCount) const
{
    const int turnsBegun = static_cast<int>(std::ceil(std::abs(angle) / KvGe::kTwoPi - kTolerance));
    return std::max(1, turnsBegun * facetCount);
}

ZeLTPath::ZeLTPath(const KvDbPolyline& polyline)
{
    for (const KvDbVertex& vertex : polyline.vertices())
        appendVertex(polyline.entityPlane().toWorld(vertex.point), vertex.bulge, polyline.normal());
    if (polyline.isClosed() && numVerts() > 1 && first().point != last().point)
        appendVertex(first().point, 0.0, polyline.normal());
}

ZeLTPath ZeLTPath::spiral(const KvGePoint3d& start, const KvGePoint3d& center, const KvGeVector3d& rise,
                          double angle)
{
    const Segment track{start, rise, center, rise.normal(), angle};
    const double planLength = track.derivativeAt(0.0).orthoProject(rise).length();
    if (!(planLength > kTolerance && rise.length() > kTolerance))
        return {};

    const KvGePoint3d end = track.motion(1.0) * start;
    const double twist = std::abs(angle) * rise.length() / track.derivativeAt(0.0).length();
    ZeLTPath path;
    path.appendVertex(start, angle, track.axis * (twist * start.distanceTo(end)));
    path.appendVertex(end, 0.0, track.axis);
    path.m_spiral = track;
    return path;
}

bool ZeLTPath::appendVertex(const KvGePoint3d& point, double bulge, const KvGeVector3d& normal)
{
    if (isSpiral())
        return false;
    m_vertices.append({point, bulge, normal});
    return true;
}

void ZeLTPath::clearLastBulge()
{
    if (!m_vertices.isEmpty())
        m_vertices.last().bulge = 0.0;
}

ZeLTPath::SegType ZeLTPath::segType(int index) const
{
    const Vertex& vertex = m_vertices[index];
    if (index == numVerts() - 1)
        return vertex.bulge != 0.0 ? kArc : kLine;
    if (isSpiral())
        return kSpiral;
    const double height = std::abs(vertex.bulge) * vertex.point.distanceTo(m_vertices[index + 1].point) / 2.0;
    return hasLength(index) && height > kTolerance ? kArc : kLine;
}

KvGeTol ZeLTPath::tolerance() const
{
    KvGeTol tolerance;
    tolerance.setEqualPoint(kTolerance);
    tolerance.setEqualVector(kTolerance);
    return tolerance;
}

Kvad::ErrorStatus ZeLTPath::getFirstDeriv(double param, KvGeVector3d& derivative) const
{
    derivative = KvGeVector3d();
    const int lastVertex = numVerts() - 1;
    if (lastVertex < 1 || !(param >= 0.0 && param <= lastVertex))
        return Kvad::eOutOfRange;

    int segment = static_cast<int>(param);
    while (segment == lastVertex || (param == lastVertex && segment > 0 && !hasLength(segment)))
        --segment;
    derivative = segmentAt(segment).derivativeAt(std::min(param - segment, 1.0));
    return Kvad::eOk;
}

ZeLTPath::Planarity ZeLTPath::planarity(KvGePlane* plane) const
{
    const std::vector<Segment> all = segments();
    if (all.empty())
        return kUnusable;

    const KvGePlane candidate(first().point, likelyNormal(all));
    const auto liesInPlane = [&](const Segment& segment) {
        return candidate.isOn(segment.motion(1.0) * segment.start, tolerance()) &&
               (!segment.turns() || segment.axis.isParallelTo(candidate.normal(), tolerance()));
    };
    if (!std::ranges::all_of(all, liesInPlane))
        return kSpatial;

    if (plane)
        *plane = candidate;
    if (all.size() > 1 || all.front().turns() || !hasLength(0))
        return kPlanar;
    return numVerts() == 2 ? kStraight : kStraightWithRepeats;
}

Kvad::ErrorStatus ZeLTPath::getPolyline(KvDbPolyline& polyline) const
{
    KvGePlane plane;
    const Planarity kind = planarity(&plane);
    if (kind == kUnusable || kind == kSpatial)
        return Kvad::eNotApplicable;

    const KvDbEntityPlane target(first().point, plane.normal());
    polyline.reset(/*reuse=*/false, 0);
    polyline.setClosed(false);
    polyline.setNormal(target.normal());
    polyline.setElevation(target.elevation());
    for (int index = 0; index < numVerts(); ++index) {
        const Vertex& vertex = m_vertices[index];
        const double bulge = vertex.vector.dotProduct(target.normal()) < 0.0 ? -vertex.bulge : vertex.bulge;
        polyline.addVertexAt(index, target.toPlane(vertex.point), segType(index) == kArc ? bulge : 0.0);
    }
    return Kvad::eOk;
}

int ZeLTPath::getApproxCount(int facetCount) const
{
    int steps = 0;
    for (const Segment& segment : segments())
        steps += segment.stepCount(facetCount);
    return steps == 0 ? 0 : steps + 1;
}

void ZeLTPath::getSampleTransforms(int facetCount, KvArray<KvGeMatrix3d>& transforms) const
{
    transforms.removeAll();
    KvGeVector3d incoming;
    for (const Segment& segment : segments()) {
        if (!transforms.isEmpty())
            transforms.last().preMultBy(TurnAt(segment.start, incoming, segment.derivativeAt(0.0)));

        const int stepCount = segment.stepCount(facetCount);
        for (int step = 0; step < stepCount; ++step)
            transforms.append(segment.motion(1.0 / stepCount));
        incoming = segment.derivativeAt(1.0);
    }
}

ZeLTPath::Segment ZeLTPath::segmentAt(int index) const
{
    if (m_spiral)
        return *m_spiral;
    const Vertex& vertex = m_vertices[index];
    const KvGeVector3d chord = m_vertices[index + 1].point - vertex.point;
    if (segType(index) == kLine)
        return {vertex.point, chord};

    const KvGeVector3d axis = vertex.vector.orthoProject(chord).normal();
    const KvGeVector3d toCenter = axis.crossProduct(chord) * ((1.0 / vertex.bulge - vertex.bulge) / 4.0);
    return {vertex.point, KvGeVector3d(), vertex.point + chord / 2.0 + toCenter, axis,
            KvGe::sweepOfBulge(vertex.bulge)};
}

bool ZeLTPath::hasLength(int segment) const
{
    return !m_vertices[segment].point.isEqualTo(m_vertices[segment + 1].point, tolerance());
}

std::vector<ZeLTPath::Segment> ZeLTPath::segments() const
{
    std::vector<Segment> all;
    for (int index = 0; index + 1 < numVerts(); ++index) {
        if (hasLength(index) && all.emplace_back(segmentAt(index)).axis.isZeroLength())
            return {};
    }
    return all;
}

/// The normal that the path has if it is planar: that of an arc, or of the widest triangle on the first line.
KvGeVector3d ZeLTPath::likelyNormal(const std::vector<Segment>& segments) const
{
    const auto arc = std::ranges::find_if(segments, &Segment::turns);
    if (arc != segments.end())
        return arc->axis;

    const KvGeVector3d direction = segments.front().shift.normal();
    KvGeVector3d widest;
    for (const Vertex& vertex : m_vertices) {
        const KvGeVector3d normal = direction.crossProduct(vertex.point - first().point);
        if (normal.length() > widest.length())
            widest = normal;
    }
    return widest.isZeroLength(tolerance()) ? direction.perpVector() : widest;
}
