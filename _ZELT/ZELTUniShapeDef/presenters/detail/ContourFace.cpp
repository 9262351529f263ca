/*
 * Builds a flat face from a contour in the XY plane and then carries it into space. The contour is
 * first brought to one orientation and closed. A full circle goes to the modeller as a circle,
 * anything else as a polygon whose vertices carry the arcs.
 */
#include "presenters/detail/ContourFace.h"

#include "KvGeBulge.h"
#include "PolykernChain.h"
#include "model/detail/Vertices.h"

using Polykern::PolygonVertexData;

namespace ZeltShape {
namespace {

/// An arc of a greater bulge, about 337 degrees, is too nearly closed for the modeller.
constexpr double kMaxBulge = 10.0;

Polykern::Point3d InSpace(const KvGePoint2d& point)
{
    return {point.x, point.y, 0.0};
}

/// The vertices with nearly closed arcs halved, and a straight way from the last back to the first.
Vertices FaceVertices(const KvDbPolyline& polyline)
{
    const Vertices vertices = VerticesOf(&polyline);
    Vertices result;
    for (std::size_t index = 0; index + 1 < vertices.size(); ++index) {
        const Vertex& vertex = vertices[index];
        if (std::abs(vertex.bulge) <= kMaxBulge) {
            result.push_back(vertex);
            continue;
        }
        // The sweep is halved, not the bulge, since the two are not proportional: a bulge of 20
        // sweeps about 349 degrees, and each half of about 174 degrees has a bulge near 0.95. The
        // middle point below still needs the bulge of the whole arc.
        const double halfBulge = KvGe::bulgeOfSweep(KvGe::sweepOfBulge(vertex.bulge) / 2.0);
        result.push_back({vertex.point, halfBulge});
        result.push_back(
            {KvGe::middleOfSegment(vertex.point, vertices[index + 1].point, vertex.bulge), halfBulge});
    }
    result.push_back({vertices.back().point});
    return result;
}

Polykern::Chain PolygonOf(const KvDbPolyline& polyline, const Polykern::Vector3d& normal, int slices)
{
    // Seen along the opposite normal an arc turns the other way, so its bulge changes sign to
    // describe the same curve.
    const double bulgeSign = normal.z < 0.0 ? -1.0 : 1.0;
    Polykern::Chain polygon;
    for (const Vertex& vertex : FaceVertices(polyline)) {
        const PolygonVertexData arc(PolygonVertexData::kArcByBulge, bulgeSign * vertex.bulge, slices);
        polygon.append(InSpace(vertex.point), vertex.bulge != 0.0 ? arc : PolygonVertexData());
    }
    return polygon;
}

} // namespace

ZeLTBody ContourFace(ZELTContour contour, const Polykern::Vector3d& normal, const Polykern::Transf3d& frame,
                     int slices)
{
    if (contour.numVerts() < 3)
        return {};
    // The contour is a copy, so reversing it leaves the caller's alone.
    if (contour.getSignedArea() < 0.0)
        contour.reverse();
    KvDbPolyline polyline;
    contour.getPolyline(polyline);
    // Done before the circle test and the polygon, so that both work on the closed polyline.
    if (!contour.isReallyClosed())
        polyline.setClosed(true);

    ZeLTBody face;
    KvGePoint2d centre;
    double radius = 0.0;
    // As a circle it gets the slices once; as a polygon of two arcs it would get them twice, 64
    // facets instead of 32.
    if (ZELTBaseContour::isFullCircle(polyline, centre, radius, KvGeContext::gTol) &&
        radius > Polykern::gEpsAbs) {
        face.CreateFace(Polykern::Circle3d({InSpace(centre), normal}, radius), slices);
    } else {
        const Polykern::Chain polygon = PolygonOf(polyline, normal, slices);
        face.CreateFace(polygon.points(), polygon.vertexData(), polygon.count(), normal);
    }
    face.transform(frame);
    return face;
}

} // namespace ZeltShape
