/*
 * Treats several bodies as one solid. Volume and validity are gathered body by body, while
 * extents, bounding box and farthest points all start from one list of the vertices of all bodies.
 * That list is built anew for each question, so nothing has to be kept up to date when a body
 * changes.
 */
#include "ZeltGeMultiBody.h"

#include "ZeltGeConvert.h"
#include "ZeltGeFunctions.h"

#include <algorithm>

namespace ZeltGe {

Body& MultiBody::SingleBody()
{
    return m_bodies.empty() ? m_bodies.emplace_back() : m_bodies.front();
}

bool MultiBody::IsValid() const
{
    // `all_of` is true for an empty list, hence the separate test.
    return !m_bodies.empty() && std::ranges::all_of(m_bodies, &Body::IsValid);
}

double MultiBody::GetVolume() const
{
    double volume = 0.0;
    for (const Body& body : m_bodies)
        volume += body.PolykernBody().volume();
    return volume;
}

bool MultiBody::GetExtents(KvDbExtents& extents) const
{
    const KvDbExtents found = ExtentsAfter(KvGeMatrix3d::kIdentity);
    if (found.isSet())
        extents = found;
    return found.isSet();
}

bool MultiBody::GetBoundingBox(BoundingBox& box, const KvGeMatrix3d& frame) const
{
    const KvDbExtents ranges = ExtentsAfter(frame.inverse());
    if (frame.isSingular() || !ranges.isSet())
        return false;
    box.Set(ranges, frame);
    return true;
}

bool MultiBody::GetFahrestPoints(const KvGeVector3d& direction, KvGePoint3d& rearmost,
                                 KvGePoint3d& foremost) const
{
    return FindFahrestPoints(direction, VertexPoints(), rearmost, foremost);
}

void MultiBody::Transform(const KvGeMatrix3d& matrix)
{
    for (Body& body : m_bodies)
        body.PolykernBody().transform(Convert(matrix));
}

std::vector<KvGePoint3d> MultiBody::VertexPoints() const
{
    std::vector<KvGePoint3d> points;
    for (const Body& body : m_bodies) {
        for (const Polykern::Vertex* vertex = body.PolykernBody().vertexList(); vertex;
             vertex = vertex->next())
            points.push_back(vertex->point());
    }
    return points;
}

// Transforms the vertices themselves, not the corners of their world extents, which keeps the box
// tight. A diamond with corners 5 from the origin on X and Y measures 7.07 across in a frame
// turned by 45°; its extents' corners would give 14.14.
KvDbExtents MultiBody::ExtentsAfter(const KvGeMatrix3d& matrix) const
{
    KvDbExtents extents;
    for (const KvGePoint3d& point : VertexPoints())
        extents.addPoint(matrix * point);
    return extents;
}

} // namespace ZeltGe
