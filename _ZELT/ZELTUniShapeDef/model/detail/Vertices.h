#pragma once

#include "model/detail/PolylineAccess.h"

#include <vector>

class KvDbDwgFiler;

namespace ZeltShape {

inline constexpr double kHalfCircleBulge = 1.0;

/// A vertex of a polyline, with the bulge of the segment that leaves it.
struct Vertex
{
    KvGePoint2d point;
    double bulge = 0.0;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;
};

using Vertices = std::vector<Vertex>;

/// `index` must be that of a vertex.
Vertex VertexAt(const KvDbPolyline& polyline, int index);

/// None for a null polyline.
Vertices VerticesOf(const KvDbPolyline* polyline);

/// Replaces the vertices of `polyline`; its plane and its closed flag stay.
void SetVertices(KvDbPolyline& polyline, const Vertices& vertices);

/// Twice the signed area of the polygon through the vertices, or exactly 0 when that is too small to tell
/// a direction by.
double DoubledArea(const Vertices& vertices);

/// The point half-way along the segment, straight or curved, from `start` to `end`.
KvGePoint2d MiddleOfSegment(const Vertex& start, const KvGePoint2d& end);

} // namespace ZeltShape
