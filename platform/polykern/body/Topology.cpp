#include "detail/Topology.h"

#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"
#include "detail/NearFaces.h"

#include <algorithm>
#include <atomic>

namespace Polykern {
namespace {

std::atomic<std::uint64_t> approxFlagChanges{0};
std::atomic<std::uint64_t> vertexFlagChanges{0};
std::atomic<std::uint64_t> edgeColourChanges{0};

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
    m_releasedVertices = other.m_releasedVertices;
    m_releasedFaces = other.m_releasedFaces;
    m_releasedEdges = other.m_releasedEdges;
    for (Vertex*& vertex : m_releasedVertices)
        redirect(vertex, m_vertices);
    for (Face*& face : m_releasedFaces)
        redirect(face, m_faces);
    for (Edge*& edge : m_releasedEdges)
        redirect(edge, m_edges);
    if (const std::shared_ptr<const FarGroupsRecord> record = other.farGroupsRecord()) {
        m_farGroupsRecord = copyFarGroupsRecord(*record, *this);
        m_approxFlagChangesAtRecord = other.m_approxFlagChangesAtRecord;
        m_vertexFlagChangesAtRecord = other.m_vertexFlagChangesAtRecord;
    }
    if (other.m_nearFaces)
        m_nearFaces = std::make_shared<NearFacesIndex>(*other.m_nearFaces);
}

const NearFacesIndex* Topology::nearFacesIndex() const
{
    return m_nearFaces && m_nearFaces->edgeMarkChanges == edgeMarkChangeCount() ? m_nearFaces.get() : nullptr;
}

std::shared_ptr<NearFacesIndex> Topology::takeNearFacesIndex()
{
    std::shared_ptr<NearFacesIndex> index = std::move(m_nearFaces);
    if (index && index->edgeMarkChanges != edgeMarkChangeCount())
        index.reset();
    return index;
}

std::uint64_t Topology::approxFlagChangeCount()
{
    return approxFlagChanges.load(std::memory_order_relaxed);
}

void Topology::countApproxFlagChange()
{
    approxFlagChanges.fetch_add(1, std::memory_order_relaxed);
}

void Topology::countEdgeColourChange()
{
    edgeColourChanges.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Topology::edgeMarkChangeCount()
{
    return approxFlagChangeCount() + edgeColourChanges.load(std::memory_order_relaxed);
}

std::uint64_t Topology::vertexFlagChangeCount()
{
    return vertexFlagChanges.load(std::memory_order_relaxed);
}

void Topology::countVertexFlagChange()
{
    vertexFlagChanges.fetch_add(1, std::memory_order_relaxed);
}

/// For each part of the store its place once the last parts in use have moved into the places released,
/// or -1 for a part released. Empty if none was released. Clears `released`.
template <class Part>
std::vector<int> Topology::placesAfterFilling(PartStore<Part>& store, std::vector<Part*>& released)
{
    constexpr int kReleased = -1;
    if (released.empty())
        return {};
    std::vector<int> places(store.size());
    for (int index = 0; index < std::ssize(places); ++index)
        places[index] = index;
    for (const Part* part : released)
        places[indexOf(part)] = kReleased;
    const int end = static_cast<int>(store.size() - released.size());
    released.clear();
    int last = static_cast<int>(places.size()) - 1;
    for (int place = 0; place < end; ++place) {
        if (places[place] != kReleased)
            continue;
        while (places[last] == kReleased)
            --last;
        places[last--] = place;
    }
    return places;
}

/// Moves each part to its place, drops the places left at the end and links the parts in order again.
template <class Part>
void Topology::moveAndLink(PartStore<Part>& store, const std::vector<int>& places)
{
    if (places.empty())
        return;
    std::size_t end = 0;
    for (int index = 0; index < std::ssize(places); ++index) {
        const int place = places[index];
        if (place < 0)
            continue;
        end = std::max(end, static_cast<std::size_t>(place) + 1);
        if (place != index) {
            store[place] = std::move(store[index]);
            store[place].m_index = place;
        }
    }
    while (store.size() > end)
        store.pop_back();
    Part* previous = nullptr;
    for (Part& part : store) {
        if (previous)
            previous->m_next = &part;
        previous = &part;
    }
    if (previous)
        previous->m_next = nullptr;
}

void Topology::closeGaps()
{
    const std::vector<int> vertexPlaces = placesAfterFilling(m_vertices, m_releasedVertices);
    const std::vector<int> facePlaces = placesAfterFilling(m_faces, m_releasedFaces);
    if (vertexPlaces.empty() && facePlaces.empty())
        return;
    // The half-edges learn where their parts go while the parts still stand where they are. Those in no
    // loop forget theirs, which may be about to go.
    std::vector<char> isInLoop(m_edges.size());
    for (Face& face : m_faces) {
        const int facePlace = facePlaces.empty() ? face.m_index : facePlaces[face.m_index];
        if (facePlace < 0)
            continue;
        for (Edge* edge : EdgeLoop(face)) {
            if (!vertexPlaces.empty())
                edge->m_vertex = &m_vertices[vertexPlaces[edge->m_vertex->m_index]];
            edge->m_face = &m_faces[facePlace];
            isInLoop[edge->m_index] = true;
        }
    }
    for (Edge& edge : m_edges) {
        if (!isInLoop[edge.m_index]) {
            edge.m_vertex = nullptr;
            edge.m_face = nullptr;
        }
    }
    moveAndLink(m_vertices, vertexPlaces);
    moveAndLink(m_faces, facePlaces);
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
    Vertex* firstVertex = edges.front()->m_vertex;
    for (Edge* edge : edges) {
        edge->m_vertex = edge == edges.back() ? firstVertex : edge->m_next->m_vertex;
        std::swap(edge->m_next, edge->m_prev);
    }
    face->m_edgeLoop = firstCorner(nextPastBridges(edges.front()));
}

} // namespace Polykern
