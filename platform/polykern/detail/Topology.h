#pragma once

#include "PolykernBody.h"
#include "PolykernFaults.h"

#include "detail/BodyCaches.h"
#include "detail/EdgeLoop.h"
#include "detail/PartStore.h"
#include "detail/ScratchTable.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>

namespace Polykern {

/// Faces this close count as flush, and a vertex this close to a plane lies in it.
inline constexpr double kFlushTolerance = 10.0 * gEpsAbs;

/// Faces whose normals agree less than this never share a plane, however narrow they are.
inline constexpr double kCosineOfParallel = 0.999;

/// A part that closing the gaps in a store moved, from its place to the place of one released.
struct PartMove
{
    int from;
    int to;
};

/// What closing the gaps in the stores did to the faces.
struct ClosedGaps
{
    /// In the order of their new places: the last faces in use, last first.
    std::vector<PartMove> movedFaces;
};

/// The parts of a body, and the only means to link them. Half-edges that an edit takes out of their
/// loops stay in the store unused, so half-edges are reached through the faces alone.
class Topology
{
public:
    Topology() = default;
    Topology(const Topology& other);
    Topology& operator=(const Topology&) = delete;

    /// The topology of `body`; an empty one is made if it has none.
    static Topology& of(Body& body);
    /// The topology of a body that is not empty.
    static Topology& of(const Body& body) { return *body.m_topology; }

    PartStore<Vertex>& vertices() { return m_vertices; }
    PartStore<Face>& faces() { return m_faces; }
    /// How many half-edges the store holds, those that edits took out of their loops included: every
    /// half-edge's index is below it.
    std::size_t storedEdgeCount() const { return m_edges.size(); }

    /// The face or half-edge of this topology at the place that the one given has in the topology it was
    /// copied from, which must still stand.
    Face* counterpartOf(const Face* face) { return &m_faces[indexOf(face)]; }
    Edge* counterpartOf(const Edge* edge) { return &m_edges[indexOf(edge)]; }

    /// Whether the part is this topology's own, as those that an edit of its body is given must be: a part
    /// of another body has its own place in that body's store.
    bool owns(const Vertex* vertex) const { return holdsInItsPlace(m_vertices, vertex); }
    bool owns(const Edge* edge) const { return holdsInItsPlace(m_edges, edge); }
    bool owns(const Face* face) const { return holdsInItsPlace(m_faces, face); }

    /// How far a vertex may lie off the plane of its face. It grows when a boolean has to close gaps.
    double tolerance() const { return m_tolerance; }
    void widenTolerance(double tolerance) { m_tolerance = std::max(m_tolerance, tolerance); }

    /// A new part goes into the place of one released, if there is any, and else at the end.
    Vertex* addVertex(const Point3d& point);
    Face* addFace(const Plane& plane, Color color, const Surface* surface);
    /// A half-edge that forms a loop of its own until it is linked.
    Edge* addEdge(Vertex* start, Face* face, const EdgeMarks& marks);
    /// The same with the marks of a new half-edge.
    Edge* addEdge(Vertex* start, Face* face);

    /// Gives up a part that nothing refers to any more, so that a part added later takes its place. The
    /// part stays where it is, and is counted and listed as before, until `closeGaps` or the next part
    /// added.
    void release(Vertex* vertex) { m_releasedVertices.push_back(vertex); }
    void release(Face* face) { m_releasedFaces.push_back(face); }
    /// A released half-edge that no part takes over stays in the store unused, as those taken out of
    /// their loops by edits do.
    void release(Edge* edge) { m_releasedEdges.push_back(edge); }
    /// Moves the last vertices and faces into the places of those released and not taken over, so that
    /// the stores hold only parts in use again. Vertices and faces keep their order otherwise. The
    /// half-edges released and not taken over are left without a vertex and a face. Each face is handed
    /// to `beforeFaceMoves` with its new place while it still stands in its old one. Costs what moves:
    /// the loops of the faces moved, and the half-edges round each vertex moved, walked round as one fan
    /// of faces from the last half-edge made to leave it, where that still does. Where none does, or the
    /// fan is open, the faces are walked from the last until each vertex left has been met.
    ClosedGaps closeGaps(const std::function<void(const Face& face, int place)>& beforeFaceMoves = {});
    /// Whether `closeGaps` would move any part.
    bool hasGaps() const { return !m_releasedVertices.empty() || !m_releasedFaces.empty(); }
    /// Joins the starts of two half-edges of one face by a new pair, entered just before each, which
    /// names the face that `from` names. Returns the half that leaves the start of `from`. Two loops become
    /// one, or one falls in two.
    Edge* connect(Edge* from, Edge* to, bool isBridge);

    /// The position in the store.
    template <class Part>
    static int indexOf(const Part* part)
    {
        return part->m_index;
    }

    static void link(Edge* edge, Edge* next)
    {
        edge->m_next = next;
        next->m_prev = edge;
    }
    static void pair(Edge* edge, Edge* partner)
    {
        edge->m_partner = partner;
        partner->m_partner = edge;
    }
    /// Makes `loop` the face's, starting at the first true corner from there on.
    static void setLoop(Face* face, Edge* loop);
    /// The same for a loop whose half-edges all name `face` already.
    static void setNamedLoop(Face* face, Edge* loop);
    /// Makes the face's loop begin at `edge`, one of its half-edges, whether or not a corner lies there.
    static void setLoopStart(Face* face, Edge* edge) { face->m_edgeLoop = edge; }
    static void setBridge(Edge* edge, bool isBridge) { edge->m_isBridge = isBridge; }
    static void setStart(Edge* edge, Vertex* vertex) { edge->m_vertex = vertex; }
    static void setFace(Edge* edge, Face* face) { edge->m_face = face; }
    static void setPoint(Vertex* vertex, const Point3d& point) { vertex->m_point = point; }
    static void setPlane(Face* face, const Plane& plane) { face->m_plane = plane; }
    /// Tables by the index of a vertex or of a half-edge of this body, which a boolean on it borrows: for the
    /// copies of the parts that it copies, and the half-edges that the frame round its near faces runs along.
    /// Kept from one boolean to the next only to spare clearing them whole, at the cost of a place for each
    /// part held; a copy of the body starts without them. Only a boolean that changes this body borrows them,
    /// never one that takes the body as its tool, so a body used as a tool in many threads at once shares
    /// none.
    struct ScratchTables
    {
        ScratchTable<Vertex*> vertexCopies;
        ScratchTable<Edge*> edgeCopies;
        ScratchTable<char> isFramed;
    };
    ScratchTables& scratchTables() { return m_scratchTables; }
    /// What the body keeps for its next boolean.
    BodyCaches& caches() { return m_caches; }
    const BodyCaches& caches() const { return m_caches; }
    /// Clears the flags of a vertex, as a boolean does, without counting a change.
    static void clearFlags(Vertex* vertex) { vertex->m_flags = 0; }
    /// What every edit of a body that may change its parts, their order, points or marks does first: it
    /// counts the call for the fault points, which may throw before anything changes, and drops what the
    /// body keeps for the next boolean. Colours and the flags of vertices do not enter what is kept, so
    /// setting them is no such edit.
    static void beginEdit(Body& body)
    {
        faults::countCall();
        if (body.m_topology)
            body.m_topology->m_caches.edited();
    }
    /// What a move of a body, a transform that keeps lengths, mirrors among them, does first: it counts the
    /// call as every edit does, but leaves what the body keeps for the next boolean, which the move carries
    /// along (`BodyCaches::moved`).
    static void beginMove() { faults::countCall(); }

    static Surface& surfaceOf(Face* face) { return face->m_surface; }
    static EdgeMarks& marksOf(Edge* edge) { return edge->m_marks; }
    /// Turns the face's loop the other way round: each half-edge runs from its end to its start, and the
    /// loop starts at the first true corner from its old start on. A half-edge known to leave a vertex hands
    /// that over to the one before it, which leaves the vertex now.
    void reverseLoop(Face* face);

private:
    template <class Part>
    static bool holdsInItsPlace(const PartStore<Part>& store, const Part* part)
    {
        const int index = indexOf(part);
        return index >= 0 && static_cast<std::size_t>(index) < store.size() && &store[index] == part;
    }
    template <class Part>
    static Part* takeReleased(std::vector<Part*>& released);
    template <class Part>
    static std::vector<PartMove> movesToFill(const PartStore<Part>& store, std::vector<Part*>& released);
    template <class Part>
    static void moveParts(PartStore<Part>& store, const std::vector<PartMove>& moves, std::size_t end);
    void repointMovedVertices(const std::vector<PartMove>& moves, int end);
    void repointByWalkingFaces(const std::vector<PartMove>& moves, int end);
    void forgetReleasedEdgeLinks();
    /// Where `edge`, released and about to lose its vertex or to be taken over, is the last half-edge known
    /// to leave its vertex, hands that over to a half-edge next to it that still leaves the vertex, if any.
    void handOverLeaving(const Edge* edge)
    {
        if (m_knowsLeavingEdges && edge->m_vertex && m_leavingEdges[edge->m_vertex->m_index] == edge)
            m_leavingEdges[edge->m_vertex->m_index] = leavingNextTo(edge);
    }
    static Edge* leavingNextTo(const Edge* edge);
    /// The last half-edge released, cleared for `addEdge` to take over.
    Edge* takeReleasedEdge();
    /// Finds a half-edge leaving each vertex by a walk of every face, the first time it is needed.
    void learnLeavingEdges();

    PartStore<Vertex> m_vertices;
    PartStore<Edge> m_edges;
    PartStore<Face> m_faces;
    double m_tolerance = 10.0 * kFlushTolerance;
    /// By the index of a vertex: the last half-edge made to leave it, or null. That half-edge may since
    /// have been released, or been made to leave another vertex. Kept from the first time that gaps are
    /// closed where vertices move, so that a body that never has any costs nothing for it.
    std::vector<Edge*> m_leavingEdges;
    bool m_knowsLeavingEdges = false;
    /// The places of released parts, last released first to be taken.
    std::vector<Vertex*> m_releasedVertices;
    std::vector<Face*> m_releasedFaces;
    std::vector<Edge*> m_releasedEdges;
    /// How many of them, from the first, have been left without a vertex and a face.
    std::size_t m_unlinkedReleasedEdges = 0;
    /// After the parts, as a copy's caches name the copy's parts by their places.
    BodyCaches m_caches;
    ScratchTables m_scratchTables;
};

// Inline, for they are called once for each vertex and half-edge of every body that is built.

/// Clears the part in a released place, which keeps its index and the part after it.
template <class Part>
Part* Topology::takeReleased(std::vector<Part*>& released)
{
    Part* part = released.back();
    released.pop_back();
    Part fresh;
    fresh.m_index = part->m_index;
    if constexpr (!std::is_same_v<Part, Edge>)
        fresh.m_next = part->m_next;
    *part = std::move(fresh);
    return part;
}

inline Vertex* Topology::addVertex(const Point3d& point)
{
    if (!m_releasedVertices.empty()) {
        Vertex* vertex = takeReleased(m_releasedVertices);
        vertex->m_point = point;
        if (m_knowsLeavingEdges)
            m_leavingEdges[vertex->m_index] = nullptr;
        return vertex;
    }
    Vertex* last = m_vertices.empty() ? nullptr : &m_vertices.back();
    Vertex& vertex = m_vertices.emplace_back();
    if (m_knowsLeavingEdges)
        m_leavingEdges.push_back(nullptr);
    vertex.m_point = point;
    if (last) {
        vertex.m_index = last->m_index + 1;
        last->m_next = &vertex;
    }
    return &vertex;
}

inline Edge* Topology::addEdge(Vertex* start, Face* face)
{
    Edge* taken = m_releasedEdges.empty() ? nullptr : takeReleasedEdge();
    if (!taken) {
        taken = &m_edges.emplace_back();
        taken->m_index = static_cast<int>(m_edges.size()) - 1;
    }
    Edge& edge = *taken;
    edge.m_vertex = start;
    edge.m_face = face;
    link(&edge, &edge);
    if (m_knowsLeavingEdges && start)
        m_leavingEdges[start->m_index] = &edge;
    return &edge;
}

inline Edge* Topology::addEdge(Vertex* start, Face* face, const EdgeMarks& marks)
{
    Edge* edge = addEdge(start, face);
    edge->m_marks = marks;
    return edge;
}

/// Copies the contours of `face` that `isCopied` accepts, without its bridges, into `copy`, a face of
/// `topology`. `isCopied` is asked once for each run of a contour's half-edges in the face's loop, with
/// the first of them, and must answer alike for all half-edges of a contour. Each half-edge copied gets a
/// copy with its marks that starts at `vertexOf(its vertex)` and runs on to the copy of the next half-edge
/// of its contour. `copies` takes each copy under the index of its original, as a table or a map of
/// `Edge*` does, and `copied` the originals. `contours` becomes a copy from each contour copied. `enters`
/// may pass over what hangs on a bridge, as in `forEachContourEdge`, where it holds no contour to copy.
template <class Accept, class VertexOf, class Copies, class Enters = EntersEvery>
void copyContours(Topology& topology, const Face& face, Face* copy, Accept isCopied, VertexOf vertexOf,
                  Copies& copies, std::vector<const Edge*>& copied, std::vector<Edge*>& contours,
                  Enters enters = {})
{
    contours.clear();
    const std::size_t firstCopied = copied.size();
    const auto copyRun = [&](Edge* first, int contour) {
        const bool isRunCopied = isCopied(first);
        return [&, isRunCopied, contour](Edge* edge) {
            if (!isRunCopied)
                return;
            Edge* edgeCopy = topology.addEdge(vertexOf(edge->vertex()), copy, edge->marks());
            copies[Topology::indexOf(edge)] = edgeCopy;
            copied.push_back(edge);
            if (contour >= std::ssize(contours))
                contours.resize(contour + 1);
            if (!contours[contour])
                contours[contour] = edgeCopy;
        };
    };
    forEachContourRun(face, copyRun, enters);
    for (std::size_t index = firstCopied; index < copied.size(); ++index) {
        const Edge* edge = copied[index];
        Topology::link(copies[Topology::indexOf(edge)], copies[Topology::indexOf(nextPastBridges(edge))]);
    }
    std::erase(contours, nullptr);
}

/// The volume of a body and the soundness of its faces, found in one walk round each face.
struct BodyCheck
{
    /// As `Body::volume` gives it, to the bit.
    double volume;
    /// Each face is linked and paired up, flat within the tolerance and counter-clockwise.
    bool areFacesSound;

    /// `Body::isValid`.
    bool isValid() const;
};

/// Checks a body that is not empty.
BodyCheck checkBody(const Body& body);
/// The same for some faces of a body, whose volume is measured from `apex`: the part that they add to the
/// body's volume as measured from there. Where `areasBeyond` is given, each face's loop leaves out a part of
/// the face of that area vector, which counts toward the face as if its loop held it.
BodyCheck checkFaces(std::span<const Face* const> faces, const Point3d& apex, double tolerance,
                     std::span<const Vector3d> areasBeyond = {});

} // namespace Polykern
