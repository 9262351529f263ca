/*
 * Edits the loops of a body's faces: puts a vertex on an edge or into a face, and draws an edge
 * between two corners of one face. A face keeps its outline and holes in a single loop joined by
 * bridges, so work on the inside of a face first takes the bridges out, changes the separate
 * contours and then bridges them again. A new vertex goes to the nearest thing that can take it:
 * an existing corner, then an edge, then the open face. A new edge may cut the face in two, in
 * which case the larger outline stays with the old face.
 */
#include "bridging/Bridges.h"
#include "bridging/Slots.h"
#include "detail/EdgeLoop.h"
#include "detail/PlanarGeometry.h"
#include "detail/PlaneFrame.h"

#include <algorithm>
#include <set>

namespace Polykern {
namespace {

/// Ends `edge` at `vertex`, and returns the new half-edge that runs on from there.
Edge* splitHalf(Topology& topology, Edge* edge, Vertex* vertex)
{
    Edge* piece = topology.addEdge(vertex, edge->face(), edge->marks());
    Topology::setBridge(piece, edge->isBridge());
    // The new piece must take over the old successor before `edge` is linked to it, or the rest of
    // the loop would be lost.
    Topology::link(piece, edge->next());
    Topology::link(edge, piece);
    return piece;
}

/// A half-edge of `face` that starts near `point`, if possible no bridge.
Edge* cornerNear(const Face& face, const Point3d& point, double tolerance)
{
    Edge* found = nullptr;
    for (Edge* edge : EdgeLoop(face)) {
        if (edge->point().isEqual(point, tolerance) && (!found || found->isBridge()))
            found = edge;
    }
    return found;
}

Edge* edgeBetween(const Face& face, const Vertex* from, const Vertex* to)
{
    for (Edge* edge : EdgeLoop(face)) {
        if (edge->isBridge())
            continue;
        if (edge->vertex() == from && edge->next()->vertex() == to)
            return edge;
        // The edge runs the other way on this face, so the half-edge returned may belong to the
        // neighbouring face.
        if (edge->vertex() == to && edge->next()->vertex() == from)
            return edge->partner();
    }
    return nullptr;
}

/// Whether the segment runs inside the face, clear of its edges and vertices.
bool runsInside(const Face& face, const Point3d& start, const Point3d& end)
{
    const PlaneFrame frame(face.plane(), start);
    const Point2d from = frame.flatten(start);
    const Point2d to = frame.flatten(end);
    for (const Edge* edge : EdgeLoop(face)) {
        const Point2d corner = frame.flatten(edge->point());
        // A corner too close to the segment rules it out even where a bridge starts there, but
        // crossing a bridge does not, as bridges are laid anew afterwards.
        if (fractionOnSegment(from, to, corner, kFlushTolerance) ||
            (!edge->isBridge() &&
             crossingFraction(from, to, corner, frame.flatten(edge->endPoint()), gEpsAbs)))
            return false;
    }
    // A segment that crosses nothing is wholly inside or wholly outside, so its middle decides.
    // Across the mouth of a notch it would be outside.
    return face.contains(start + (end - start) / 2.0);
}

/// The half-edge that starts at `vertex` and before which an edge to `target` belongs.
Edge* slotAt(const std::vector<Edge*>& contours, const Vertex* vertex, const Point3d& target)
{
    Edge* slot = nullptr;
    for (Edge* contour : contours) {
        for (Edge* edge : EdgeLoop(contour)) {
            // The first half-edge found at the vertex stands unless a later one opens towards the
            // target. Where contours touch, several may start there.
            if (edge->vertex() == vertex &&
                (!slot || bridging::opensTowardsAbout(edge, target, edge->plane().normal)))
                slot = edge;
        }
    }
    return slot;
}

/// One of `edges` for each loop that they lie on.
std::vector<Edge*> distinctLoops(const std::vector<Edge*>& edges)
{
    std::vector<Edge*> loops;
    std::set<int> seen;
    for (Edge* first : edges) {
        if (seen.contains(Topology::indexOf(first)))
            continue;
        loops.push_back(first);
        for (const Edge* edge : EdgeLoop(first))
            seen.insert(Topology::indexOf(edge));
    }
    return loops;
}

/// Whether `contour` is a hole of `part`, whose loop is as yet only its outline.
bool isHoleOf(const Face& part, const Edge& contour)
{
    // The other side of the part's own outline runs along its border, where a test for containment
    // says nothing useful. A lone vertex put in by `addVertex` has no partner.
    const bool isItsFarSide = contour.partner() && contour.partner()->face() == &part;
    return !isItsFarSide && part.contains(contour.point() + contour.vector() / 2.0);
}

/// If `contours` hold a second outline, moves the smaller one and its holes to a new face.
void splitOffSecondOutline(Topology& topology, const Face& face, std::vector<Edge*>& contours)
{
    // Outlines have a positive area about the face's normal and holes a negative one. Sorted,
    // areas of 6, 3 and -1 show a second outline in second place, while 6 and -1 show none.
    const auto areaOf = [&](Edge* loop) { return areaVector(loop) % face.plane().normal; };
    std::stable_sort(contours.begin(), contours.end(),
                     [&](Edge* one, Edge* other) { return areaOf(one) > areaOf(other); });
    if (contours.size() < 2 || areaOf(contours[1]) <= kFlushTolerance)
        return;

    Face* part = topology.addFace(face.plane(), face.color(), face.surface());
    // This must come before the partition, which knows the new outline by its face and tests the
    // holes against the part.
    Topology::setLoop(part, contours[1]);
    const auto moved = std::stable_partition(contours.begin() + 1, contours.end(), [&](const Edge* contour) {
        return contour->face() != part && !isHoleOf(*part, *contour);
    });
    bridging::bridgeContours(topology, part, {moved, contours.end()});
    contours.erase(moved, contours.end());
}

} // namespace

Edge* Body::splitEdge(Edge* edge, const Point3d& point)
{
    Topology::beginEdit(*this);
    if (!edge || isEmpty() || !m_topology->owns(edge))
        throw eBadArgument;
    const Point3d place = Line3d(edge->point(), edge->vector()).project(point);
    if (!fractionOnSegment(edge->point(), edge->endPoint(), place, gEpsAbs) || place.isEqual(edge->point()) ||
        place.isEqual(edge->endPoint()))
        throw eDegenerateGeometry;

    Vertex* vertex = m_topology->addVertex(place);
    Edge* piece = splitHalf(*m_topology, edge, vertex);
    if (Edge* partner = edge->partner()) {
        // With A to B split at V, `edge` is now A to V and pairs with the new V to A, while
        // `partner` is B to V and pairs with `piece`, V to B.
        Topology::pair(edge, splitHalf(*m_topology, partner, vertex));
        Topology::pair(piece, partner);
    }
    return piece;
}

Edge* Body::addVertex(Face* face, const Point3d& point, double tolerance)
{
    Topology::beginEdit(*this);
    if (!face || isEmpty() || !m_topology->owns(face))
        throw eBadArgument;
    const Point3d place = face->plane().project(point);
    if (Edge* corner = cornerNear(*face, place, tolerance))
        return corner;
    for (Edge* edge : EdgeLoop(*face)) {
        if (!edge->isBridge() && fractionOnSegment(edge->point(), edge->endPoint(), place, tolerance))
            return splitEdge(edge, place);
    }
    if (!place.isFinite() || !face->contains(place))
        throw eBadArgument;

    std::vector<Edge*> contours = bridging::unbridge(*m_topology, face);
    // A vertex inside the face begins as a contour of its own, a single half-edge, which bridging
    // then ties to the others.
    contours.push_back(m_topology->addEdge(m_topology->addVertex(place), face));
    bridging::bridgeContours(*m_topology, face, contours);
    return cornerNear(*face, place, 0.0);
}

Edge* Body::addEdge(Edge* from, Edge* to)
{
    Topology::beginEdit(*this);
    if (!from || !to || isEmpty() || !m_topology->owns(from) || !m_topology->owns(to) ||
        from->face() != to->face() || from->point().isEqual(to->point()))
        throw eBadArgument;
    Face* face = from->face();
    if (Edge* existing = edgeBetween(*face, from->vertex(), to->vertex()))
        return existing;
    // Checked while the loop is still whole, so that a refused segment leaves the bridges in
    // place.
    if (!runsInside(*face, from->point(), to->point()))
        throw eBadArgument;

    std::vector<Edge*> contours = bridging::unbridge(*m_topology, face);
    Edge* fromSlot = slotAt(contours, from->vertex(), to->point());
    Edge* toSlot = slotAt(contours, to->vertex(), from->point());
    std::erase(contours, fromSlot);
    std::erase(contours, toSlot);
    Edge* added = bridging::connectCorners(*m_topology, fromSlot, toSlot, false);
    contours.insert(contours.end(), {added, added->partner()});

    // Joining a hole to the outline puts both halves of the new edge on one loop, and cutting
    // across a square puts them on two. Contours gathered earlier may also lie on these loops, so
    // one half-edge is kept for each.
    contours = distinctLoops(contours);
    splitOffSecondOutline(*m_topology, *face, contours);
    bridging::bridgeContours(*m_topology, face, contours);
    return added;
}

} // namespace Polykern
