/*
 * Holds a solid by value over one owned topology, and answers questions about it by walking its
 * list of faces. A body without a topology and one whose topology has no faces both count as
 * empty: the counts are 0 and the list heads null.
 */
#include "PolykernBody.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

namespace Polykern {

Body::Body() = default;
Body::Body(Body&& other) noexcept = default;
Body& Body::operator=(Body&& other) noexcept = default;
Body::~Body() = default;

Body::Body(const Body& other)
    : m_topology(other.m_topology ? std::make_unique<Topology>(*other.m_topology) : nullptr)
{}

Body& Body::operator=(const Body& other)
{
    // The copy is complete before the move assignment lets the old parts go, so a copy that throws
    // leaves this body as it was.
    if (this != &other)
        *this = Body(other);
    return *this;
}

void Body::init(bool /*freeParts*/)
{
    m_topology.reset();
}

Face* Body::faceList() const
{
    return faceCount() > 0 ? &m_topology->faces().front() : nullptr;
}

Vertex* Body::vertexList() const
{
    return vertexCount() > 0 ? &m_topology->vertices().front() : nullptr;
}

int Body::faceCount() const
{
    return m_topology ? static_cast<int>(m_topology->faces().size()) : 0;
}

int Body::vertexCount() const
{
    return m_topology ? static_cast<int>(m_topology->vertices().size()) : 0;
}

double Body::volume() const
{
    if (isEmpty())
        return 0.0;
    // Signed pyramids over a closed boundary add up to the same volume from any apex; one on the
    // body keeps the terms small far from the origin.
    const Point3d apex = vertexList()->point();
    double sum = 0.0;
    for (const Face& face : m_topology->faces())
        sum += pyramidVolume(face, apex);
    return sum;
}

void Body::setColor(Color color, bool edgesToo)
{
    for (Face* face = faceList(); face; face = face->next())
        face->setColor(color, edgesToo);
}

Darray<Face*> findFace(const Body& body, const Plane& plane)
{
    Darray<Face*> found;
    if (!plane.isValid())
        return found;
    for (Face* face = body.faceList(); face; face = face->next()) {
        if (std::abs(face->plane().normal % plane.normal) > kCosineOfParallel &&
            largestDistance(*face, plane) <= Topology::of(body).tolerance())
            found.push_back(face);
    }
    return found;
}

} // namespace Polykern
