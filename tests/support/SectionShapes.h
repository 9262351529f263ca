#pragma once

// Outlines, contours and sections for the tests of the section shapes.

#include "KvGeAngles.h"
#include "ZELTCrossSection.h"
#include "support/Outlines.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace Shapes {

using KvGe::kPi;
inline constexpr double kQuarterBulge = Outlines::kQuarter;
inline constexpr double kPrecision = 1e-9;

using OutlineVertex = Outlines::Corner;
using Outline = Outlines::Corners;

/// `outline` with its first point repeated at the end.
inline Outline Closed(Outline outline)
{
    outline.push_back({outline.front().x, outline.front().y});
    return outline;
}

/// Counter-clockwise from the lower left corner.
inline Outline Rectangle(double left, double bottom, double right, double top)
{
    return Outlines::Box(left, bottom, right, top);
}

inline Outline Square(double from, double to)
{
    return Rectangle(from, from, to, to);
}

/// Two half circles, counter-clockwise from the leftmost point.
inline Outline Circle(double radius, double x = 0.0, double y = 0.0)
{
    return Closed({{x - radius, y, 1.0}, {x + radius, y, 1.0}});
}

/// A rolled I about the origin: 300 high, 150 wide, web 7.1, flange 10.7, root radius 15.
inline Outline RolledI(double rootBulge = kQuarterBulge)
{
    return Outlines::RolledSection(rootBulge);
}

inline ZELTContour Outer(const Outline& outline)
{
    KvDbPolyline polyline = Outlines::Polyline(outline);
    ZELTContour contour;
    contour.setPolyline(&polyline);
    return contour;
}

inline ZELTContour Hole(const Outline& outline)
{
    ZELTContour contour = Outer(outline);
    contour.setIsHole(true);
    return contour;
}

inline ZELTSection SectionOf(const std::vector<ZELTContour>& contours)
{
    ZELTSection section;
    for (const ZELTContour& contour : contours)
        section.addContour(contour);
    return section;
}

inline ZELTCrossSection CrossSectionOf(const std::vector<ZELTSection>& sections)
{
    ZELTCrossSection crossSection;
    for (const ZELTSection& section : sections)
        crossSection.addSection(section);
    return crossSection;
}

inline Outline OutlineOf(const ZELTBaseContour& contour)
{
    KvDbPolyline polyline;
    contour.getPolyline(polyline);
    return Outlines::CornersOf(polyline.vertices());
}

inline std::vector<ZELTContour> ContoursOf(const ZELTBaseSection& section)
{
    std::vector<ZELTContour> contours(section.numContours());
    for (int index = 0; index < section.numContours(); ++index)
        section.getContourAt(index, contours[index]);
    return contours;
}

/// Two corners, to compare and print: the maximum, then the minimum.
using Box = Outline;

inline Box BoxOf(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner)
{
    return {{maxCorner.x, maxCorner.y}, {minCorner.x, minCorner.y}};
}

inline Box StoredBoxOf(const ZELTSectionParams& params)
{
    KvGePoint2d maxCorner;
    KvGePoint2d minCorner;
    params.getBoundaries(maxCorner, minCorner);
    return BoxOf(maxCorner, minCorner);
}

template <class Shape>
Box ExtentsOf(const Shape& shape)
{
    KvGePoint2d maxCorner(-1.0, -1.0);
    KvGePoint2d minCorner(-1.0, -1.0);
    shape.getGeomExtents(maxCorner, minCorner);
    return BoxOf(maxCorner, minCorner);
}

inline ZELTSectionDimLine DimLine(double length)
{
    ZELTSectionDimLine dimLine;
    dimLine.setEndPoint({length, 0.0});
    dimLine.setLength(length);
    return dimLine;
}

} // namespace Shapes
