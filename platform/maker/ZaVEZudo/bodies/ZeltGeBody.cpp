#include "ZeltGeBody.h"

#include "ZeltGeEdgeIterator.h"
#include "ZeltGeEpsilon.h"
#include "detail/BoxHierarchy.h"
#include "detail/FaceCrossing.h"

#include <algorithm>
#include <vector>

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

/// How far beyond the box of its corners a face may be pierced: the reach of `CrossingOf`, with room to
/// spare for rounding.
constexpr double kPiercingReach = 10.0 * g_eps.LengthMM();

/// Each edge is tried only against the faces whose boxes, widened by the reach, its own box meets.
bool PiercesItself(const Polykern::Body& solid)
{
    std::vector<Polykern::Face*> faces;
    std::vector<SpaceBox> boxes;
    for (Polykern::Face* face = solid.faceList(); face; face = face->next()) {
        SpaceBox& box = boxes.emplace_back();
        for (const Polykern::Edge* edge : face->edges())
            box.add(edge->point());
        box.widen(kPiercingReach);
        faces.push_back(face);
    }
    const BoxHierarchy faceBoxes(std::move(boxes));

    for (EdgeIterator walk(&solid, false, false); !walk.IsEnd(); ++walk) {
        const Polykern::Edge& edge = *walk.GetEdge();
        if (!edge.isEulerEdge())
            continue;
        SpaceBox span;
        span.add(edge.point());
        span.add(edge.endPoint());
        if (faceBoxes.any(span, [&](int face) { return Pierces(edge, *faces[face]); }))
            return true;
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
