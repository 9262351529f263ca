/*
 * Carries geometry between space and the XY plane by reducing each shape to its points. Composed
 * profiles pass through profiles, contours and segments, with the same overloaded name called at
 * each level, so a change to the point or segment conversion reaches all the larger shapes built
 * on it. The first two groups share templates whose optional height decides the direction. The
 * last group projects along Z onto a plane and can fail, so it reports success and writes through
 * an output argument.
 */
#include "ZelxGeCast.h"

namespace ZelxGe {
namespace {

// In these helpers `height` is the z of a cast upwards, and absent from one downwards.

template <class Result, class Segment, class... Height>
Result CastSegment(const Segment& segment, Height... height)
{
    // The calls in these templates resolve to the overloads declared in the header, so an overload
    // for a new element type has to be declared ahead of them. A tilted arc does not become an
    // ellipse: only its three points are cast, and the stored type is kept.
    Result result;
    result.Set(segment.GetDefinitionType(), CastXY(segment.GetFirstPoint(), height...),
               CastXY(segment.GetCurveSecondPoint(), height...),
               CastXY(segment.GetCircleThirdPoint(), height...));
    return result;
}

template <class Result, class List, class... Height>
Result CastEach(const List& elements, Height... height)
{
    // Order and count are kept, so a hole or segment has the same index on both sides. An empty
    // list gives an empty one.
    Result result;
    result.reserve(elements.size());
    for (const auto& element : elements)
        result.push_back(CastXY(element, height...));
    return result;
}

template <class Result, class Point, class... Height>
KvArray<Result> CastPoints(const KvArray<Point>& points, Height... height)
{
    KvArray<Result> result(points.length());
    for (const Point& point : points)
        result.append(CastXY(point, height...));
    return result;
}

} // namespace

KvGePoint2d CastXY(const KvGePoint3d& point)
{
    return KvGe::to2d(point);
}

KvGeVector2d CastXY(const KvGeVector3d& vector)
{
    return KvGe::to2d(vector);
}

KvGeLineSeg2d CastXY(const KvGeLineSeg3d& line)
{
    return {CastXY(line.startPoint()), CastXY(line.endPoint())};
}

KvGeLine2d CastXY(const KvGeLine3d& line)
{
    // The direction loses its z without being rescaled: (0.6, 0, 0.8) is passed on as (0.6, 0),
    // and that of a vertical line as zero.
    return {CastXY(line.pointOnLine()), CastXY(line.direction())};
}

ZelxASegment2d CastXY(const ZelxASegment3d& segment)
{
    return CastSegment<ZelxASegment2d>(segment);
}

ZelxASingleSegment2d CastXY(const ZelxASingleSegment3d& segment)
{
    return CastSegment<ZelxASingleSegment2d>(segment);
}

ZelxExtents2d CastXY(const KvDbExtents& extents)
{
    // The two-corner constructor sorts its corners, so inverted limits passed to it would come out
    // as a real box instead of an unset one.
    if (!extents.isSet())
        return {};
    return {CastXY(extents.minPoint()), CastXY(extents.maxPoint())};
}

KvArray<KvGePoint2d> CastXY(const KvArray<KvGePoint3d>& points)
{
    return CastPoints<KvGePoint2d>(points);
}

ZelxContour CastXY(const ZelxContour3d& contour)
{
    return CastEach<ZelxContour>(contour);
}

ZelxProfile CastXY(const ZelxProfile3d& profile)
{
    return {CastXY(profile.GetContour()), CastEach<std::vector<ZelxContour>>(profile.GetHoles())};
}

ZelxComposedProfile CastXY(const ZelxComposedProfile3d& profiles)
{
    return CastEach<ZelxComposedProfile>(profiles);
}

KvGePoint3d CastXY(const KvGePoint2d& point, double z)
{
    return KvGe::to3d(point, z);
}

KvGeVector3d CastXY(const KvGeVector2d& vector, double z)
{
    return KvGe::to3d(vector, z);
}

KvGeLine3d CastXY(const KvGeLine2d& line, double z)
{
    // The direction gets 0 and not `z`: at height 3, a direction of (1, 0) would otherwise become
    // (1, 0, 3) and tilt the line.
    return {CastXY(line.pointOnLine(), z), CastXY(line.direction(), 0.0)};
}

ZelxASegment3d CastXY(const ZelxASegment2d& segment, double z)
{
    return CastSegment<ZelxASegment3d>(segment, z);
}

ZelxASingleSegment3d CastXY(const ZelxASingleSegment2d& segment, double z)
{
    return CastSegment<ZelxASingleSegment3d>(segment, z);
}

KvArray<KvGePoint3d> CastXY(const KvArray<KvGePoint2d>& points, double z)
{
    return CastPoints<KvGePoint3d>(points, z);
}

ZelxContour3d CastXY(const ZelxContour& contour, double z)
{
    return CastEach<ZelxContour3d>(contour, z);
}

ZelxProfile3d CastXY(const ZelxProfile& profile, double z)
{
    ZelxProfile3d result;
    result.Contour() = CastXY(profile.GetContour(), z);
    result.Holes() = CastEach<std::vector<ZelxContour3d>>(profile.GetHoles(), z);
    return result;
}

ZelxComposedProfile3d CastXY(const ZelxComposedProfile& profiles, double z)
{
    return CastEach<ZelxComposedProfile3d>(profiles, z);
}

bool CastXY(const KvGePlane& plane, const KvGePoint2d& point, KvGePoint3d& out)
{
    // The point is found where the vertical line through it meets the plane: on the plane z = x,
    // (2, 5) becomes (2, 5, 2).
    return plane.intersectWith(KvGeLine3d(CastXY(point, 0.0), KvGeVector3d::kZAxis), out);
}

bool CastXY(const KvGePlane& plane, const KvGeVector2d& vector, KvGeVector3d& out)
{
    // Projecting both ends and subtracting cancels the height of the plane. On z = x + 10, the
    // vector (2, 0) runs from (0, 0, 10) to (2, 0, 12), which gives (2, 0, 2).
    KvGePoint3d tail;
    KvGePoint3d tip;
    if (!CastXY(plane, KvGePoint2d::kOrigin, tail) || !CastXY(plane, KvGePoint2d::kOrigin + vector, tip))
        return false;
    out = tip - tail;
    return true;
}

bool CastXY(const KvGePlane& plane, const ZelxASegment2d& segment, ZelxASegment3d& out)
{
    // The points are gathered in locals so that `out` is written only once all three have been
    // projected.
    KvGePoint3d first;
    KvGePoint3d second;
    KvGePoint3d third;
    if (!CastXY(plane, segment.GetFirstPoint(), first) ||
        !CastXY(plane, segment.GetCurveSecondPoint(), second) ||
        !CastXY(plane, segment.GetCircleThirdPoint(), third))
        return false;
    out.Set(segment.GetSegmentType(), first, second, third);
    return true;
}

bool CastXY(const KvGePlane& plane, const ZelxASingleSegment2d& segment, ZelxASingleSegment3d& out)
{
    // The casts select the overload for the base segment; without them this function would call
    // itself without end.
    return CastXY(plane, static_cast<const ZelxASegment2d&>(segment), static_cast<ZelxASegment3d&>(out));
}

bool CastXY(const KvGePlane& plane, const ZelxContour& contour, ZelxContour3d& out)
{
    // Earlier content is dropped even if the projection then fails. An empty contour succeeds on
    // any plane, a vertical one included, because no point is projected.
    out.clear();
    out.reserve(contour.size());
    for (const ZelxASegment2d& segment : contour) {
        ZelxASegment3d projection;
        if (!CastXY(plane, segment, projection))
            return false;
        out.push_back(projection);
    }
    return true;
}

} // namespace ZelxGe
