#pragma once

// Short forms for reading host polylines, and the geometry of bulges.

#include "KvDbPolyline.h"
#include "KvGeBulge.h"

#include <cmath>

namespace ZeltShape {

inline int VertexCount(const KvDbPolyline& polyline)
{
    return static_cast<int>(polyline.numVerts());
}

/// The vertex as a 2D or 3D point; the origin when there is none.
template <class Point = KvGePoint2d>
Point PointAt(const KvDbPolyline& polyline, int index)
{
    Point point;
    polyline.getPointAt(index, point);
    return point;
}

/// The bulge of a vertex; 0 when there is none.
inline double BulgeAt(const KvDbPolyline& polyline, int index)
{
    double bulge = 0.0;
    polyline.getBulgeAt(index, bulge);
    return bulge;
}

inline KvGeVector2d ChordAt(const KvDbPolyline& polyline, int segment)
{
    return PointAt(polyline, segment + 1) - PointAt(polyline, segment);
}

inline void AppendVertex(KvDbPolyline& polyline, const KvGePoint2d& point, double bulge = 0.0)
{
    polyline.addVertexAt(polyline.numVerts(), point, bulge);
}

inline KvGeVector2d Turned(KvGeVector2d vector, double angle)
{
    return vector.rotateBy(angle);
}

/// `vector` turned as a segment's direction turns from its middle to its start.
inline KvGeVector2d TurnedToStart(const KvGeVector2d& vector, double bulge)
{
    return Turned(vector, -KvGe::sweepOfBulge(bulge) / 2.0);
}

/// `vector` turned as a segment's direction turns from its middle to its end.
inline KvGeVector2d TurnedToEnd(const KvGeVector2d& vector, double bulge)
{
    return Turned(vector, KvGe::sweepOfBulge(bulge) / 2.0);
}

/// The tangent that leads away from the first vertex, as long as the first chord.
inline KvGeVector2d DirectionBeyondStart(const KvDbPolyline& polyline)
{
    return TurnedToStart(-ChordAt(polyline, 0), BulgeAt(polyline, 0));
}

/// The tangent that leads away from the last vertex, as long as the last chord.
inline KvGeVector2d DirectionBeyondEnd(const KvDbPolyline& polyline)
{
    const int lastSegment = VertexCount(polyline) - 2;
    return TurnedToEnd(ChordAt(polyline, lastSegment), BulgeAt(polyline, lastSegment));
}

} // namespace ZeltShape
