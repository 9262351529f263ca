#include "detail/Topology.h"

#include "detail/EdgeLoop.h"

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

/// The next edge of the same contour.
Edge* nextPastBridges(const Edge* edge)
{
    Edge* next = edge->next();
    while (next->isBridge())
        next = next->partner()->next();
    return next;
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
}

Topology& Topology::of(Body& body)
{
    if (!body.m_topology)
        body.m_topology = std::make_unique<Topology>();
    return *body.m_topology;
}

Face* Topology::addFace(const Plane& plane, Color color, const Surface* surface)
{
    Face* last = m_faces.empty() ? nullptr : &m_faces.back();
    Face& face = m_faces.emplace_back();
    face.m_plane = plane;
    face.m_color = color;
    if (surface)
        face.m_surface = *surface;
    if (last) {
        face.m_index = last->m_index + 1;
        last->m_next = &face;
    }
    return &face;
}

Edge* Topology::connect(Edge* from, Edge* to, bool isBridge)
{
    Edge* forth = addEdge(from->vertex(), from->face(), {});
    Edge* back = addEdge(to->vertex(), from->face(), {});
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
    for (Edge* edge : EdgeLoop(loop))
        edge->m_face = face;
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
