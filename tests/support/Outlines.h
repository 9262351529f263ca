#pragma once

#include "KvDbPolyline.h"
#include "KvDbRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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
inline const double kQuarter = std::sqrt(2.0) - 1.0;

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

/// An I section about the origin, counter-clockwise, with fillets that are only nearly tangent.
inline Corners RolledSection(double height, double width, double web, double flange, double radius)
{
    const double inner = height / 2 - flange;
    const double fillet = -NearlyQuarter(radius);
    Corners corners = {{width / 2, -height / 2},
                       {width / 2, -inner},
                       {web / 2 + radius, -inner, fillet},
                       {web / 2, radius - inner},
                       {web / 2, inner - radius, fillet},
                       {web / 2 + radius, inner},
                       {width / 2, inner},
                       {width / 2, height / 2}};
    for (const Corner& corner : Corners(corners))
        corners.push_back({-corner.x, -corner.y, corner.bulge});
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
