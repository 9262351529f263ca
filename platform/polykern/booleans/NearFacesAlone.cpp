/*
 * Both checks on a body start from counts and vertices that earlier calls left in a shared
 * AloneChecks, and write back what they find. One walks the loops of faces not yet checked and
 * confirms that new vertices are stored in the order the loops first meet them. The other builds a
 * box in a tool's frame from remembered extreme vertices and new ones, and measures the whole body
 * only if that box is not near enough.
 */
#include "detail/AloneChecks.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Polykern {
namespace {

/// The part that follows those before `count` in the body's order; the first where `count` is 0.
template <class Part>
const Part* partAfter(const PartStore<Part>& parts, int count)
{
    if (count >= static_cast<int>(parts.size()))
        return nullptr;
    return count == 0 ? &parts.front() : parts[count - 1].next();
}

} // namespace

bool hasVerticesInTheOrderOfTheirFaces(const Body& body, AloneChecks& checks)
{
    Topology& topology = Topology::of(body);
    const int faceCount = body.faceCount();
    const int vertexCount = body.vertexCount();
    // Counts above the body's own cannot describe it; left in place, they would make the size of
    // `isMetSince` negative.
    if (checks.facesInOrder > faceCount || checks.verticesInOrder > vertexCount)
        checks.forgetOrder();
    const int metBefore = checks.verticesInOrder;
    std::vector<char> isMetSince(vertexCount - metBefore, false);
    const Vertex* next = partAfter(topology.vertices(), metBefore);
    for (const Face* face = partAfter(topology.faces(), checks.facesInOrder); face; face = face->next()) {
        for (const Edge* edge : EdgeLoop(*face)) {
            const Vertex* vertex = edge->vertex();
            const int index = Topology::indexOf(vertex);
            if (index < metBefore || isMetSince[index - metBefore])
                continue;
            // With 4 vertices met before, a loop through 2, 4, 5 passes: 2 is skipped, then 4 and
            // 5 each match `next`. A loop reaching 5 before 4 fails.
            if (vertex != next)
                return false;
            isMetSince[index - metBefore] = true;
            next = next->next();
        }
    }
    if (next)
        return false;
    // Stored only on success, so a failed call leaves the same faces to be walked again.
    checks.facesInOrder = faceCount;
    checks.verticesInOrder = vertexCount;
    return true;
}

BodyBoxInFrame::BodyBoxInFrame(const Body& body, const ToolFrame& frame, AloneChecks& checks)
    : m_body(body), m_frame(frame), m_checks(checks)
{
    PartStore<Vertex>& vertices = Topology::of(body).vertices();
    const int vertexCount = body.vertexCount();
    // A remembered vertex that is no longer extreme only makes the box smaller, which `isNear`
    // makes up for by measuring all.
    for (const int vertex : checks.boundingVertices) {
        if (vertex >= 0 && vertex < vertexCount)
            add(vertex, frame.placeOf(vertices[vertex].point()));
    }
    const int bounded = std::min(checks.verticesBounded, vertexCount);
    for (const Vertex* vertex = partAfter(vertices, bounded); vertex; vertex = vertex->next())
        add(Topology::indexOf(vertex), frame.placeOf(vertex->point()));
    m_checks.boundingVertices.assign(std::begin(m_bounding), std::end(m_bounding));
    m_checks.verticesBounded = vertexCount;
}

bool BodyBoxInFrame::isNear(const OrientedBox& box, double reach)
{
    // The box measured so far lies within the body's, so a box near it is near the body's too.
    if (box.gapTo(m_box) <= reach)
        return true;
    if (!m_isWhole)
        measureAll();
    return box.gapTo(m_box) <= reach;
}

void BodyBoxInFrame::measureAll()
{
    m_box = {};
    for (const Vertex* vertex = m_body.vertexList(); vertex; vertex = vertex->next())
        add(Topology::indexOf(vertex), m_frame.placeOf(vertex->point()));
    m_isWhole = true;
    m_checks.boundingVertices.assign(std::begin(m_bounding), std::end(m_bounding));
}

void BodyBoxInFrame::add(int vertex, const Vector3d& place)
{
    // Lows are negated so that one greater-than test serves all six sides: x = -3 against a low of
    // -2 compares 3 > 2.
    const double sides[6] = {-place.x, -place.y, -place.z, place.x, place.y, place.z};
    const double bounds[6] = {-m_box.low.x, -m_box.low.y, -m_box.low.z,
                              m_box.high.x, m_box.high.y, m_box.high.z};
    for (int side = 0; side < 6; ++side) {
        if (sides[side] > bounds[side])
            m_bounding[side] = vertex;
    }
    m_box.add(place);
}

} // namespace Polykern
