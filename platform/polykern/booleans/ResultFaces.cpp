/*
 * Walks a result body's face list for the faces coplanar with a given face, and rebuilds a body's
 * vertices, faces and contours in another topology. The copy runs in a fixed order: vertices
 * first, then faces with their contours, and edge partners last, through tables read by the
 * source's indices.
 */
#include "detail/ResultFaces.h"

#include "detail/Topology.h"

#include <cmath>
#include <vector>

// The faces of a boolean's result as the far parts' return takes them: found in the plane of a face that held
// far holes, and copied into the body without their bridges.
namespace Polykern {

std::vector<const Face*> facesInPlaneOf(const Body& result, const Face& face)
{
    std::vector<const Face*> faces;
    const Point3d& point = face.edgeLoop()->point();
    const double tolerance = Topology::of(result).tolerance();
    for (const Face* candidate = result.faceList(); candidate; candidate = candidate->next()) {
        // The dot product keeps its sign, so a face in the same plane that faces the other way is
        // passed over.
        if (candidate->plane().normal % face.plane().normal > kCosineOfParallel &&
            std::abs(candidate->plane().signedDistanceTo(point)) <= tolerance)
            faces.push_back(candidate);
    }
    return faces;
}

UnbridgedCopy copyUnbridged(Topology& topology, const Body& body, const std::vector<char>* isLeftOut)
{
    std::vector<Vertex*> vertexCopies;
    vertexCopies.reserve(body.vertexCount());
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        vertexCopies.push_back(topology.addVertex(vertex->point()));
    std::vector<Edge*> edgeCopies(Topology::of(body).storedEdgeCount(), nullptr);
    const auto isAny = [](const Edge* /*first*/) { return true; };
    // The copies were pushed in list order but are read by index, so a vertex's index must equal
    // its place in the list.
    const auto vertexOf = [&](const Vertex* vertex) { return vertexCopies[Topology::indexOf(vertex)]; };
    std::vector<const Edge*> copied;
    copied.reserve(edgeCopies.size());
    UnbridgedCopy copy;
    copy.faces.reserve(body.faceCount());
    copy.contours.reserve(body.faceCount());
    copy.contourStarts.reserve(body.faceCount() + 1);
    std::vector<Edge*> contours; // of the face being copied
    for (const Face* face = body.faceList(); face; face = face->next()) {
        if (isLeftOut && (*isLeftOut)[Topology::indexOf(face)]) {
            // A face left out still takes a null entry and an empty run, so places keep matching
            // the body's face list: contour counts of 2, left out and 1 give starts 0, 2, 2, 3.
            copy.faces.push_back(nullptr);
            copy.contourStarts.push_back(copy.contours.size());
            continue;
        }
        Face* faceCopy = topology.addFace(face->plane(), face->color(), face->surface());
        copy.faces.push_back(faceCopy);
        copy.contourStarts.push_back(copy.contours.size());
        copyContours(topology, *face, faceCopy, isAny, vertexOf, edgeCopies, copied, contours);
        copy.contours.insert(copy.contours.end(), contours.begin(), contours.end());
    }
    copy.contourStarts.push_back(copy.contours.size());
    const auto copyOf = [&](const Edge* edge) { return edgeCopies[Topology::indexOf(edge)]; };
    for (const Edge* edge : copied) {
        Edge* partnerCopy = copyOf(edge->partner());
        // Pairing waits until every face is copied, as a partner may belong to a later one. A null
        // copy means the partner was not copied; the index test joins edges 4 and 9 once, at 4.
        if (partnerCopy && Topology::indexOf(edge) < Topology::indexOf(edge->partner()))
            Topology::pair(copyOf(edge), partnerCopy);
    }
    return copy;
}

} // namespace Polykern
