#pragma once

#include "KvGeAngles.h"
#include "ZelxGeCast.h"

#include <cmath>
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

/// `count` corners on a circle, counter-clockwise from the one on the right of the centre.
inline Points2d OnCircle(int count, double radius, double x = 0.0, double y = 0.0)
{
    Points2d points;
    for (int index = 0; index < count; ++index) {
        const double angle = 2.0 * KvGe::kPi * index / count;
        points.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
    }
    return points;
}

/// The closed polygon through `corners`, each side cut into `pieces` pieces.
inline Points2d Subdivided(const Points2d& corners, int pieces)
{
    Points2d points;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const KvGePoint2d& from = corners[corner];
        const KvGePoint2d& to = corners[(corner + 1) % corners.size()];
        for (int piece = 0; piece < pieces; ++piece)
            points.push_back(from + (to - from) * (static_cast<double>(piece) / pieces));
    }
    return points;
}

/// The corners of a rectangle, counter-clockwise from the bottom left, each side cut into `pieces` pieces.
inline Points2d CutRectangle(double left, double bottom, double right, double top, int pieces)
{
    return Subdivided({{left, bottom}, {right, bottom}, {right, top}, {left, top}}, pieces);
}

} // namespace ContourShapes
