/*
 * Finds where two polylines meet and supplies the rays that prolong a contour's ends. The search
 * runs in stages and stops at the first that finds something: the polylines themselves, then the
 * segments of each against the end rays of the other, then rays against rays. Points are appended
 * to the caller's array, while the returned bits tell which kinds of meeting occurred. Closing
 * segments take no part.
 */
#include "ZELTBaseContour.h"

#include "model/detail/PolylineAccess.h"

#include <optional>

using namespace ZeltShape;

namespace {

using Meeting = ZELTBaseContour::Meeting;

/// A polyline without its closing segment, and the continuations of its ends.
class OpenPolyline
{
public:
    // Clears the flag on a copy, so the source keeps its own.
    explicit OpenPolyline(const KvDbPolyline& source) : m_polyline(source) { m_polyline.setClosed(false); }

    const KvDbPolyline& polyline() const { return m_polyline; }
    // The tangent follows the order of the vertices, so the start takes it reversed and both rays
    // point outward. For a line from (0,0) to (4,0), the start ray runs towards -x and the end ray
    // towards +x.
    std::optional<KvGeRay3d> StartRay() const { return RayAt(0, -1.0); }
    std::optional<KvGeRay3d> EndRay() const { return RayAt(VertexCount(m_polyline) - 1, 1.0); }

private:
    /// Nothing where the polyline has no direction.
    std::optional<KvGeRay3d> RayAt(int vertex, double sense) const
    {
        KvGeVector3d tangent;
        if (m_polyline.getFirstDeriv(vertex, tangent) != Kvad::eOk || tangent.isZeroLength())
            return std::nullopt;
        return KvGeRay3d(PointAt<KvGePoint3d>(m_polyline, vertex), tangent * sense);
    }

    KvDbPolyline m_polyline;
};

/// Gathers the points in which things meet, and the bits that say which did.
class Meetings
{
public:
    Meetings(KvArray<KvGePoint3d>& points, const KvGeTol& tolerance)
        : m_points(points), m_tolerance(tolerance)
    {}

    int bits() const { return m_bits; }

    void SegmentsWithRays(const KvDbPolyline& polyline, const OpenPolyline& other, Meeting atStart,
                          Meeting atEnd)
    {
        const std::optional<KvGeRay3d> startRay = other.StartRay();
        const std::optional<KvGeRay3d> endRay = other.EndRay();
        for (int segment = 0; segment + 1 < VertexCount(polyline); ++segment) {
            if (startRay)
                SegmentWithRay(polyline, segment, *startRay, atStart);
            if (endRay)
                SegmentWithRay(polyline, segment, *endRay, atEnd);
        }
    }

    void RayWithRay(const std::optional<KvGeRay3d>& ray, const std::optional<KvGeRay3d>& other,
                    Meeting meeting)
    {
        if (KvGePoint3d point; ray && other && ray->intersectWith(*other, point, m_tolerance))
            Record(point, meeting);
    }

private:
    void SegmentWithRay(const KvDbPolyline& polyline, int segment, const KvGeRay3d& ray, Meeting meeting)
    {
        // A line yields one hit at most and an arc up to two. A segment that is neither leaves the
        // count at 0 and records nothing.
        int count = 0;
        KvGePoint3d hits[2];
        if (KvGeLineSeg3d line; polyline.getLineSegAt(segment, line) == Kvad::eOk)
            count = line.intersectWith(ray, hits[0], m_tolerance) ? 1 : 0;
        else if (KvGeCircArc3d arc; polyline.getArcSegAt(segment, arc) == Kvad::eOk)
            arc.intersectWith(ray, count, hits[0], hits[1], m_tolerance);
        for (int hit = 0; hit < count; ++hit)
            Record(hits[hit], meeting);
    }

    // Points are not compared with earlier ones, so a ray through the corner of two segments can
    // add that corner twice; the bits are unaffected.
    void Record(const KvGePoint3d& point, Meeting meeting)
    {
        m_points.append(point);
        m_bits |= meeting;
    }

    KvArray<KvGePoint3d>& m_points;
    const KvGeTol& m_tolerance;
    int m_bits = 0;
};

KvDbPolyline::SegType KindByBulge(const KvDbPolyline& polyline, int segment)
{
    return BulgeAt(polyline, segment) == 0.0 ? KvDbPolyline::kLine : KvDbPolyline::kArc;
}

} // namespace

int ZELTBaseContour::intersectPolylines(const KvDbPolyline& first, const KvDbPolyline& second,
                                        KvArray<KvGePoint3d>& points, const KvGeTol& tolerance)
{
    const OpenPolyline openFirst(first);
    const OpenPolyline openSecond(second);
    // The array may already hold points of the caller's, so only growth shows that the polylines
    // meet.
    const int countBefore = points.length();
    openFirst.polyline().intersectWith(openSecond.polyline(), points);
    if (points.length() > countBefore)
        return kPolylinesMeet;

    Meetings meetings(points, tolerance);
    meetings.SegmentsWithRays(first, openSecond, kFirstMeetsStartRay, kFirstMeetsEndRay);
    meetings.SegmentsWithRays(second, openFirst, kSecondMeetsStartRay, kSecondMeetsEndRay);
    // Rays are tried against each other only when no segment met a ray, so bits of the two stages
    // never mix.
    if (meetings.bits() != 0)
        return meetings.bits();

    meetings.RayWithRay(openFirst.StartRay(), openSecond.StartRay(), kStartRayMeetsStartRay);
    meetings.RayWithRay(openFirst.StartRay(), openSecond.EndRay(), kStartRayMeetsEndRay);
    meetings.RayWithRay(openFirst.EndRay(), openSecond.StartRay(), kEndRayMeetsStartRay);
    meetings.RayWithRay(openFirst.EndRay(), openSecond.EndRay(), kEndRayMeetsEndRay);
    return meetings.bits();
}

KvDbPolyline::SegType ZELTBaseContour::getElongationStart(KvGeRay2d& ray) const
{
    // Here `ray` is left as it was, so a caller must look at the returned kind before using it.
    if (!m_polyline || VertexCount(*m_polyline) < 2)
        return KvDbPolyline::kEmpty;
    ray.set(PointAt(*m_polyline, 0), DirectionBeyondStart(*m_polyline));
    return KindByBulge(*m_polyline, 0);
}

KvDbPolyline::SegType ZELTBaseContour::getElongationEnd(KvGeRay2d& ray) const
{
    if (!m_polyline || VertexCount(*m_polyline) < 2)
        return KvDbPolyline::kEmpty;
    const int last = VertexCount(*m_polyline) - 1;
    ray.set(PointAt(*m_polyline, last), DirectionBeyondEnd(*m_polyline));
    // The last segment leaves the vertex before the last one; the bulge of the last vertex belongs
    // to the closing segment.
    return KindByBulge(*m_polyline, last - 1);
}
