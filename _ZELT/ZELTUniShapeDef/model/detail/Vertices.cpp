/*
 * Copies a polyline's vertices into a plain list and back, and measures the signed area such a
 * list encloses, in which bulges play no part.
 */
#include "model/detail/Vertices.h"

#include <cmath>

namespace ZeltShape {

Vertex VertexAt(const KvDbPolyline& polyline, int index)
{
    return {PointAt(polyline, index), BulgeAt(polyline, index)};
}

Vertices VerticesOf(const KvDbPolyline* polyline)
{
    const int count = polyline ? VertexCount(*polyline) : 0;
    Vertices vertices;
    vertices.reserve(count);
    for (int index = 0; index < count; ++index)
        vertices.push_back(VertexAt(*polyline, index));
    return vertices;
}

void SetVertices(KvDbPolyline& polyline, const Vertices& vertices)
{
    polyline.reset(false, 0);
    for (const Vertex& vertex : vertices)
        AppendVertex(polyline, vertex.point, vertex.bulge);
}

double DoubledArea(const Vertices& vertices)
{
    double area = 0.0;
    // Sums a fan of triangles from the first vertex, so fewer than three vertices give 0. The
    // points (0,0), (2,0), (2,1) give 2, and -2 in reverse order.
    for (std::size_t index = 2; index < vertices.size(); ++index) {
        const KvGePoint2d& apex = vertices.front().point;
        area += (vertices[index - 1].point - apex).crossProduct(vertices[index].point - apex);
    }
    const double noise = KvGeContext::gTol.equalPoint() * static_cast<double>(vertices.size());
    return std::abs(area) < noise ? 0.0 : area;
}

} // namespace ZeltShape
