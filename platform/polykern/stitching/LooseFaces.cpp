/*
 * Builds a body from faces that share no points or edges: each is copied into one mesh with points
 * of its own, and stitching then has to find which of them belong together.
 */
#include "detail/Stitching.h"
#include "detail/Topology.h"

namespace Polykern {
namespace {

void addLooseFace(Mesh& mesh, const LooseFace& face)
{
    if (face.contours.empty())
        throw eDegenerateGeometry;
    const int outline = mesh.edgeCount();
    mesh.faces.push_back({Plane(), face.color, nullptr});
    for (const std::vector<Point3d>& contour : face.contours) {
        if (contour.size() < 3)
            throw eDegenerateGeometry;
        const int first = mesh.edgeCount();
        for (const Point3d& point : contour) {
            if (!point.isFinite())
                throw eDegenerateGeometry;
            mesh.addEdge(mesh.addPoint(point), nullptr);
        }
        mesh.closeLoop(first);
    }
    // The area vector is summed round a closed loop, so the plane can't be set before the contours
    // are in; the first contour alone gives its direction.
    mesh.faces.back().plane = Plane(face.contours.front().front(), mesh.areaVector(outline));
}

} // namespace

Body Body::fromFaces(std::span<const LooseFace> faces)
{
    Mesh mesh;
    for (const LooseFace& face : faces)
        addLooseFace(mesh, face);
    Body body = stitch(mesh, kFlushTolerance);
    body.mergeCoplanarEntities();
    if (!faces.empty() && !body.isValid())
        throw eInvalidBody;
    return body;
}

} // namespace Polykern
