#include "detail/Topology.h"

#include "PolykernFaults.h"
#include "detail/EdgeLoop.h"

#include <algorithm>

namespace Polykern {
namespace {

/// Turns a pointer into another topology into the one to its copy in `store`.
template <class Part>
void redirect(Part*& part, PartStore<Part>& store)
{
    if (part)
        part = &store[Topology::indexOf(part)];
}

bool turnsBetween(const Edge* incoming, const Edge* outgoing)
{
    constexpr double kSineOfTurn = 1e-5;
    const Vector3d before = incoming->vector();
    const Vector3d after = outgoing->vector();
    return before.cross(after).lengthSquared() >
           kSineOfTurn * kSineOfTurn * before.lengthSquared() * after.lengthSquared();
}

Edge* firstCorner(Edge* outline)
{
    Edge* incoming = outline->prev();
    while (incoming->isBridge())
        incoming = incoming->partner()->prev();

    Edge* edge = outline;
    do {
        // Unless the half-edge just before is a bridge, it is the one that came in, and turns alike.
        if (turnsBetween(incoming, edge) && (edge->prev() == incoming || turnsBetween(edge->prev(), edge)))
            break;
        incoming = edge;
        edge = nextPastBridges(edge);
    } while (edge != outline);
    return edge;
}

} // namespace

Topology::Topology(const Topology& other)
    : m_vertices(other.m_vertices), m_edges(other.m_edges), m_faces(other.m_faces),
      m_tolerance(other.m_tolerance)
{
    for (Vertex& vertex : m_vertices)
        redirect(vertex.m_next, m_vertices);
    for (Edge& edge : m_edges) {
        redirect(edge.m_next, m_edges);
        redirect(edge.m_prev, m_edges);
        redirect(edge.m_partner, m_edges);
        redirect(edge.m_face, m_faces);
        redirect(edge.m_vertex, m_vertices);
    }
    for (Face& face : m_faces) {
        redirect(face.m_next, m_faces);
        redirect(face.m_edgeLoop, m_edges);
    }
    // With the room of the original, so that the copy grows it no sooner than the original would.
    m_leavingEdges.reserve(other.m_leavingEdges.capacity());
    m_leavingEdges = other.m_leavingEdges;
    m_knowsLeavingEdges = other.m_knowsLeavingEdges;
    for (Edge*& edge : m_leavingEdges)
        redirect(edge, m_edges);
    m_releasedVertices = other.m_releasedVertices;
    m_releasedFaces = other.m_releasedFaces;
    m_releasedEdges = other.m_releasedEdges;
    m_unlinkedReleasedEdges = other.m_unlinkedReleasedEdges;
    for (Vertex*& vertex : m_releasedVertices)
        redirect(vertex, m_vertices);
    for (Face*& face : m_releasedFaces)
        redirect(face, m_faces);
    for (Edge*& edge : m_releasedEdges)
        redirect(edge, m_edges);
    m_caches.copyFor(other.m_caches, *this);
}

/// The moves that fill the places of `released` below the store's new end with the last parts in use, in
/// the order of those places. Clears `released`.
template <class Part>
std::vector<PartMove> Topology::movesToFill(const PartStore<Part>& store, std::vector<Part*>& released)
{
    std::vector<int> places;
    places.reserve(released.size());
    for (const Part* part : released)
        places.push_back(indexOf(part));
    released.clear();
    std::sort(places.begin(), places.end());
    const auto end = static_cast<int>(store.size() - places.size());
    std::vector<PartMove> moves;
    int last = static_cast<int>(store.size()) - 1;
    auto releasedAtEnd = places.rbegin();
    for (auto place = places.begin(); place != places.end() && *place < end; ++place) {
        for (; releasedAtEnd != places.rend() && *releasedAtEnd == last; ++releasedAtEnd)
            --last;
        moves.push_back({last--, *place});
    }
    return moves;
}

/// Moves each part to its new place, which keeps the link to the part after it, and drops the places
/// from `end` on.
template <class Part>
void Topology::moveParts(PartStore<Part>& store, const std::vector<PartMove>& moves, std::size_t end)
{
    for (const PartMove& move : moves) {
        Part& place = store[move.to];
        Part* next = place.m_next;
        place = std::move(store[move.from]);
        place.m_index = move.to;
        place.m_next = next;
    }
    while (store.size() > end)
        store.pop_back();
    if (!store.empty())
        store.back().m_next = nullptr;
}

namespace {

/// Makes every half-edge of the fan of faces round the start of `leaving` start at `vertex`. False where
/// the fan is open or does not close: an open fan, as of a half-edge without a partner, ends the walk as
/// its limit of steps does.
bool startRoundAt(Edge* leaving, Vertex* vertex)
{
    Edge* edge = leaving;
    for (int step = 0, most = mostStepsRoundVertex(); edge && step < most; ++step) {
        Topology::setStart(edge, vertex);
        edge = edge->prev()->partner();
        if (edge == leaving)
            return true;
    }
    return false;
}

} // namespace

void Topology::learnLeavingEdges()
{
    if (m_knowsLeavingEdges)
        return;
    m_leavingEdges.assign(m_vertices.size(), nullptr);
    for (Face& face : m_faces) {
        for (Edge* edge : EdgeLoop(face))
            m_leavingEdges[edge->m_vertex->m_index] = edge;
    }
    m_knowsLeavingEdges = true;
}

/// `moves` are those of the vertices from `end` on that are in use; those vertices still stand there.
void Topology::repointMovedVertices(const std::vector<PartMove>& moves, int end)
{
    if (moves.empty())
        return;
    learnLeavingEdges();
    std::vector<PartMove> unmet;
    for (const PartMove& move : moves) {
        Edge* leaving = m_leavingEdges[move.from];
        if (!leaving || leaving->m_vertex != &m_vertices[move.from] ||
            faults::takesFallback(faults::Fallback::leavingEdges) ||
            !startRoundAt(leaving, &m_vertices[move.to]))
            unmet.push_back(move);
        m_leavingEdges[move.to] = leaving;
    }
    if (!unmet.empty())
        repointByWalkingFaces(unmet, end);
}

/// The same for vertices whose half-edges are not known, by walking the faces from the last, as the last
/// vertices mostly lie on the last faces, until each of them has been walked round.
void Topology::repointByWalkingFaces(const std::vector<PartMove>& moves, int end)
{
    constexpr int kNotMoved = -1;
    std::vector<int> placeOf(m_vertices.size() - end, kNotMoved);
    for (const PartMove& move : moves)
        placeOf[move.from - end] = move.to;
    auto unmet = std::ssize(moves);
    for (auto face = std::ssize(m_faces) - 1; face >= 0 && unmet > 0; --face) {
        for (Edge* edge : EdgeLoop(m_faces[face])) {
            const int from = edge->m_vertex->m_index;
            if (from < end || placeOf[from - end] == kNotMoved)
                continue;
            Vertex* moved = &m_vertices[placeOf[from - end]];
            m_leavingEdges[moved->m_index] = edge;
            if (startRoundAt(edge, moved))
                --unmet;
        }
    }
}

Edge* Topology::leavingNextTo(const Edge* edge)
{
    for (Edge* candidate : {edge->m_prev->m_partner, edge->m_partner ? edge->m_partner->m_next : nullptr}) {
        if (candidate && candidate != edge && candidate->m_vertex == edge->m_vertex)
            return candidate;
    }
    return nullptr;
}

Edge* Topology::takeReleasedEdge()
{
    handOverLeaving(m_releasedEdges.back());
    Edge* edge = takeReleased(m_releasedEdges);
    m_unlinkedReleasedEdges = std::min(m_unlinkedReleasedEdges, m_releasedEdges.size());
    return edge;
}

/// Leaves the half-edges released since this was last done without a vertex and a face, as the places
/// that they name may go.
void Topology::forgetReleasedEdgeLinks()
{
    for (std::size_t index = m_unlinkedReleasedEdges; index < m_releasedEdges.size(); ++index) {
        Edge* edge = m_releasedEdges[index];
        handOverLeaving(edge);
        edge->m_vertex = nullptr;
        edge->m_face = nullptr;
    }
    m_unlinkedReleasedEdges = m_releasedEdges.size();
}

ClosedGaps Topology::closeGaps(const std::function<void(const Face& face, int place)>& beforeFaceMoves)
{
    if (!hasGaps())
        return {};
    forgetReleasedEdgeLinks();
    const std::size_t faceEnd = m_faces.size() - m_releasedFaces.size();
    const std::size_t vertexEnd = m_vertices.size() - m_releasedVertices.size();
    ClosedGaps closed;
    closed.movedFaces = movesToFill(m_faces, m_releasedFaces);
    for (const PartMove& move : closed.movedFaces) {
        Face& face = m_faces[move.from];
        if (beforeFaceMoves)
            beforeFaceMoves(face, move.to);
        for (Edge* edge : EdgeLoop(face))
            edge->m_face = &m_faces[move.to];
    }
    moveParts(m_faces, closed.movedFaces, faceEnd);
    const std::vector<PartMove> vertexMoves = movesToFill(m_vertices, m_releasedVertices);
    repointMovedVertices(vertexMoves, static_cast<int>(vertexEnd));
    moveParts(m_vertices, vertexMoves, vertexEnd);
    if (m_knowsLeavingEdges)
        m_leavingEdges.resize(vertexEnd);
    return closed;
}

Topology& Topology::of(Body& body)
{
    if (!body.m_topology)
        body.m_topology = std::make_unique<Topology>();
    return *body.m_topology;
}

Face* Topology::addFace(const Plane& plane, Color color, const Surface* surface)
{
    Face* face = nullptr;
    if (!m_releasedFaces.empty()) {
        face = takeReleased(m_releasedFaces);
    } else {
        Face* last = m_faces.empty() ? nullptr : &m_faces.back();
        face = &m_faces.emplace_back();
        if (last) {
            face->m_index = last->m_index + 1;
            last->m_next = face;
        }
    }
    face->m_plane = plane;
    face->m_color = color;
    if (surface)
        face->m_surface = *surface;
    return face;
}

Edge* Topology::connect(Edge* from, Edge* to, bool isBridge)
{
    Edge* forth = addEdge(from->vertex(), from->face());
    Edge* back = addEdge(to->vertex(), from->face());
    forth->m_isBridge = back->m_isBridge = isBridge;
    pair(forth, back);
    link(from->prev(), forth);
    link(to->prev(), back);
    link(forth, to);
    link(back, from);
    return forth;
}

void Topology::setLoop(Face* face, Edge* loop)
{
    forEachEdgeOfLoop(loop, [face](Edge* edge) { edge->m_face = face; });
    face->m_edgeLoop = firstCorner(loop);
}

void Topology::setNamedLoop(Face* face, Edge* loop)
{
    face->m_edgeLoop = firstCorner(loop);
}

void Topology::reverseLoop(Face* face)
{
    const std::vector<Edge*> edges = face->edges();
    if (m_knowsLeavingEdges) {
        for (Edge* edge : edges) {
            Edge*& leaving = m_leavingEdges[edge->m_vertex->m_index];
            if (leaving == edge)
                leaving = edge->m_prev;
        }
    }
    Vertex* firstVertex = edges.front()->m_vertex;
    for (Edge* edge : edges) {
        edge->m_vertex = edge == edges.back() ? firstVertex : edge->m_next->m_vertex;
        std::swap(edge->m_next, edge->m_prev);
    }
    face->m_edgeLoop = firstCorner(nextPastBridges(edges.front()));
}

} // namespace Polykern
