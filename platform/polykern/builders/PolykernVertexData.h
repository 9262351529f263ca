#pragma once

#include "PolykernCircle3d.h"

namespace Polykern {

/// Says how a polygon or a path runs from one vertex to the next. In an array of them null means straight.
struct PolygonVertexData
{
    enum Type
    {
        kArc3d = 0, ///< Counter-clockwise on `circle`; a full turn if the next vertex is the same point.
        kStraight = 1,
        kArcByBulge = 2, ///< `bulge` is tan(sweep / 4), positive counter-clockwise about the normal.
    };

    Type type = kStraight;
    Circle3d circle;
    double bulge = 0.0;
    int approx = 0; ///< The number of chords of this one arc.

    PolygonVertexData() = default;
    PolygonVertexData(Type kind, const Circle3d& arcCircle, int chordCount)
        : type(kind), circle(arcCircle), approx(chordCount)
    {}
    PolygonVertexData(Type kind, double arcBulge, int chordCount)
        : type(kind), bulge(arcBulge), approx(chordCount)
    {}
};

/// How the vertices of a sweep's start profile go over into those of its end profile. Only the null map,
/// under which each vertex stays itself, exists.
struct POLYKERNLIB_EXPORT MorphingMap
{
    static const MorphingMap kNull;
};

} // namespace Polykern
