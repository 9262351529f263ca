#pragma once

#include "model/detail/PolylineAccess.h"

#include <vector>

class KvDbDwgFiler;

namespace ZeltShape {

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

} // namespace ZeltShape
