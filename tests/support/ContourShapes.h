#pragma once

#include "ZelxGeCast.h"

#include <vector>

/// Contours and profiles from coordinates.
namespace ContourShapes {

using Points2d = std::vector<KvGePoint2d>;
using Points3d = std::vector<KvGePoint3d>;

inline ZelxASegment2d Segment(long type, const KvGePoint2d& first, const KvGePoint2d& second,
                              const KvGePoint2d& third)
{
    ZelxASegment2d segment;
    segment.Set(type, first, second, third);
    return segment;
}

inline ZelxASegment2d Line(const KvGePoint2d& start)
{
    return Segment(ZeltGe::eLine, start, start, start);
}

inline ZelxASegment2d Arc(const KvGePoint2d& start, const KvGePoint2d& through, const KvGePoint2d& end)
{
    return Segment(ZeltGe::eArc, start, through, end);
}

inline ZelxContour Chain(const std::vector<ZelxASegment2d>& segments)
{
    return segments;
}

inline ZelxContour Polygon(const Points2d& vertices)
{
    ZelxContour contour;
    contour.Set(vertices);
    return contour;
}

/// Counter-clockwise from the bottom left.
inline ZelxContour Rectangle(double left, double bottom, double right, double top)
{
    return Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

/// One segment, counter-clockwise through the points to the right, above and to the left of the centre.
inline ZelxContour Circle(double x, double y, double radius)
{
    return Chain({Segment(ZeltGe::eCircle, {x + radius, y}, {x, y + radius}, {x - radius, y})});
}

inline ZelxContour3d Path(const Points3d& vertices)
{
    ZelxContour3d path;
    for (const KvGePoint3d& vertex : vertices)
        path.emplace_back().SetLineSegment(vertex);
    return path;
}

inline ZelxComposedProfile Composed(const std::vector<ZelxProfile>& profiles)
{
    ZelxComposedProfile composed;
    composed.Set(profiles);
    return composed;
}

template <class Link>
std::vector<typename Link::Point> VerticesOf(const std::vector<Link>& contour)
{
    std::vector<typename Link::Point> vertices;
    for (const Link& segment : contour)
        vertices.push_back(segment.GetFirstPoint());
    return vertices;
}

/// The lowest and the highest corner of the shape's extents; nothing when it has none.
template <class Shape>
Points3d CornersOf(const Shape& shape)
{
    KvDbExtents extents;
    return shape.GetGeomExtents(extents) ? Points3d{extents.minPoint(), extents.maxPoint()} : Points3d{};
}

} // namespace ContourShapes
