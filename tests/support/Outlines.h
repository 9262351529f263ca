#pragma once

#include "KvDbPolyline.h"
#include "KvDbRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <vector>

/// Polylines and regions from lists of coordinates.
namespace Outlines {

struct Corner
{
    double x;
    double y;
    double bulge = 0.0;

    bool operator==(const Corner& other) const
    {
        return std::hypot(x - other.x, y - other.y, bulge - other.bulge) < 1e-9;
    }

    friend std::ostream& operator<<(std::ostream& stream, const Corner& corner)
    {
        return stream << '(' << corner.x << ", " << corner.y << ", bulge " << corner.bulge << ')';
    }
};

using Corners = std::vector<Corner>;

/// The bulge of a counter-clockwise quarter circle.
inline constexpr double kQuarter = std::numbers::sqrt2 - 1.0;

inline Corners Box(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
}

/// Two half circles that start at the given angle.
inline Corners Circle(double x, double y, double radius, double startAngle = 0.0)
{
    const double dx = radius * std::cos(startAngle);
    const double dy = radius * std::sin(startAngle);
    return {{x + dx, y + dy, 1.0}, {x - dx, y - dy, 1.0}, {x + dx, y + dy}};
}

/// The bulge of a quarter circle whose chord was cut down to a multiple of 1e-6, as scripts cut it.
inline double NearlyQuarter(double radius)
{
    const double chord = std::floor(radius * std::sqrt(2.0) * 1e6) * 1e-6;
    return (2.0 * radius - std::sqrt(4.0 * radius * radius - chord * chord)) / chord;
}

/// A rolled I about the origin, counter-clockwise: 300 high, 150 wide, web 7.1, flange 10.7 and root
/// radius 15, all times `scale`.
inline Corners RolledSection(double rootBulge, double scale = 1.0)
{
    const Corners rightHalf = {{75, -150},
                               {75, -139.3},
                               {18.55, -139.3, -rootBulge},
                               {3.55, -124.3},
                               {3.55, 124.3, -rootBulge},
                               {18.55, 139.3},
                               {75, 139.3},
                               {75, 150}};
    Corners corners;
    for (const double factor : {scale, -scale}) {
        for (const Corner& corner : rightHalf)
            corners.push_back({corner.x * factor, corner.y * factor, corner.bulge});
    }
    corners.push_back(corners.front());
    return corners;
}

inline KvDbPolyline Polyline(const Corners& corners, bool closedFlag = false)
{
    KvDbPolyline polyline;
    for (const Corner& corner : corners)
        polyline.addVertexAt(polyline.numVerts(), {corner.x, corner.y}, corner.bulge);
    polyline.setClosed(closedFlag);
    return polyline;
}

inline Corners CornersOf(const std::vector<KvDbVertex>& vertices)
{
    Corners corners;
    for (const KvDbVertex& vertex : vertices)
        corners.push_back({vertex.point.x, vertex.point.y, vertex.bulge});
    return corners;
}

/// Fails the test, and answers an empty region, when the polyline makes none.
inline KvDbRegion Region(const KvDbPolyline& polyline)
{
    KvArray<KvDbRegion*> regions;
    EXPECT_EQ(KvDbRegion::createFromCurves({&polyline}, regions), Kvad::eOk);
    return regions.isEmpty() ? KvDbRegion() : *std::unique_ptr<KvDbRegion>(regions.first());
}

inline KvDbRegion Region(const Corners& corners)
{
    return Region(Polyline(corners, true));
}

inline KvDbRegion Combined(KvDbRegion first, KvDb::BoolOperType operation, const KvDbRegion& second)
{
    EXPECT_EQ(first.booleanOper(operation, &second), Kvad::eOk);
    return first;
}

template <class Entity>
double AreaOf(const Entity& entity)
{
    double area = -1.0;
    EXPECT_EQ(entity.getArea(area), Kvad::eOk);
    return area;
}

} // namespace Outlines
