#pragma once

#include "PolykernBody.h"

namespace Polykern {

/// A simple planar polygon with its arcs cut into chords, counter-clockwise about its normal.
struct Profile
{
    struct Corner
    {
        Point3d point;
        Circle3d circle; ///< Of the edge that starts here, if it is a chord.
    };

    std::vector<Corner> corners;
    Vector3d normal;

    /// Throws `eDegenerateGeometry` unless the polygon is planar, has an area and doesn't cross itself.
    static Profile ofPolygon(const Point3d* points, Body::VertexDataArray vertexData, int count,
                             const Vector3d& bulgeNormal);
    static Profile ofCircle(const Circle3d& circle, int approx);
    /// The one face of a profile body.
    static Profile ofBody(const Body& body);

    const Point3d& endOf(std::size_t corner) const { return corners[(corner + 1) % corners.size()].point; }

    /// Turns the profile over if its normal points against `direction`.
    void turnTowards(const Vector3d& direction);
};

/// An arc that is to be cut into equal chords.
struct ChordedArc
{
    Circle3d circle;
    double angle = 0.0;
    int chordCount = 0;

    /// No chord spans half a turn or more, whatever `approx` asks for.
    ChordedArc(const Circle3d& arcCircle, double sweep, int approx);
    /// The arc of `kArc3d` data between two points of its circle.
    ChordedArc(const PolygonVertexData& data, const Point3d& start, const Point3d& end);
};

} // namespace Polykern
