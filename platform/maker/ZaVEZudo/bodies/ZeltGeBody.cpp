#include "ZeltGeBody.h"

#include "ZeltGeEdgeIterator.h"
#include "ZeltGeEpsilon.h"
#include "detail/FaceCrossing.h"

#include <algorithm>

namespace ZeltGe {
namespace {

/// Whether `edge` passes through `face` or across its border. Passing one of its corners is only a touch.
bool Pierces(const Polykern::Edge& edge, Polykern::Face& face)
{
    const double start = face.plane().signedDistanceTo(edge.point());
    const double end = face.plane().signedDistanceTo(edge.endPoint());
    if (std::min(start, end) > -g_eps.LengthMM() || std::max(start, end) < g_eps.LengthMM())
        return false;

    const std::optional<FaceCrossing> crossing = CrossingOf({edge.point(), edge.vector()}, face);
    if (!crossing)
        return false;
    const Polykern::Point3d point = edge.point() + edge.vector().normalize() * crossing->distance;
    return !crossing->edge || !crossing->edge->point().isEqual(point, g_eps.LengthMM());
}

bool PiercesItself(const Polykern::Body& solid)
{
    for (EdgeIterator walk(&solid, false, false); !walk.IsEnd(); ++walk) {
        if (!walk.GetEdge()->isEulerEdge())
            continue;
        for (Polykern::Face* face = solid.faceList(); face; face = face->next()) {
            if (Pierces(*walk.GetEdge(), *face))
                return true;
        }
    }
    return false;
}

} // namespace

bool Body::ChangeVertexCoordinates(std::span<Polykern::Vertex* const> vertices,
                                   std::span<const Polykern::Point3d> points)
{
    if (vertices.size() != points.size())
        return false;

    Polykern::Body unmoved = m_solid;
    m_solid.moveVertices(vertices, points);
    if (PiercesItself(m_solid)) {
        m_solid = std::move(unmoved);
        throw Polykern::eInvalidBody;
    }
    return true;
}

} // namespace ZeltGe
