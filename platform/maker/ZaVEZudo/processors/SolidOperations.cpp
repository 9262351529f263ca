/*
 * Prepares solids for booleans and removes single pieces of them. One part moves the faces of a
 * tool onto nearly flush planes of a solid, so that no thin skin is left between them. The other
 * cuts copies of the solids to find the pieces beyond a plane, measures their distances to a point
 * and takes only the nearest from its owner. `RemoveNearestLump` edits the solids step by step and
 * does not catch errors, so its caller has to work on copies.
 */
#include "detail/SolidOperations.h"

#include "KvGeLines.h"
#include "PolykernErrorCode.h"
#include "ZeltGeEpsilon.h"

#include <map>

namespace ZeltGe {
namespace {

bool IsNearlyFlush(const Polykern::Face& face, const Polykern::Plane& plane)
{
    // Only normals that point the same way pass; faces that look at each other are not lifted.
    if (face.plane().normal % plane.normal < 1.0 - g_eps.General())
        return false;

    double widestGap = 0.0;
    for (const Polykern::Edge* edge : face.edges())
        widestGap = std::max(widestGap, std::abs(plane.signedDistanceTo(edge->point())));
    // The widest gap decides, so one distant corner rules the face out. A face already within
    // `gEpsAbs` needs no lifting.
    return widestGap > Polykern::gEpsAbs && widestGap < g_eps.LengthMM();
}

const Polykern::Plane* NearlyFlushPlane(const Polykern::Face& face, const Polykern::Body& solid)
{
    for (const Polykern::Face* other = solid.faceList(); other; other = other->next()) {
        if (IsNearlyFlush(face, other->plane()))
            return &other->plane();
    }
    return nullptr;
}

/// False when there was nothing to lift.
bool LiftFaces(Polykern::Body& tool, const Polykern::Body& solid)
{
    std::map<Polykern::Vertex*, Polykern::Point3d> targets;
    for (const Polykern::Face* face = tool.faceList(); face; face = face->next()) {
        const Polykern::Plane* plane = NearlyFlushPlane(*face, solid);
        if (!plane)
            continue;
        for (const Polykern::Edge* edge : face->edges()) {
            // A vertex shared by several lifted faces continues from its previous target. With
            // planes x = 10 and y = 5, a corner at (10.02, 5.01, 0) goes to (10, 5.01, 0) and then
            // to (10, 5, 0). The tool itself stays unmoved until all targets are known.
            Polykern::Point3d& target = targets.try_emplace(edge->vertex(), edge->point()).first->second;
            target = plane->project(target);
        }
    }
    if (targets.empty())
        return false;

    std::vector<Polykern::Vertex*> vertices;
    std::vector<Polykern::Point3d> points;
    for (const auto& [vertex, point] : targets) {
        vertices.push_back(vertex);
        points.push_back(point);
    }
    return Polykern::succeeds([&] { tool.moveVertices(vertices, points); });
}

double DistanceTo(const Polykern::Face& face, const KvGePoint3d& point)
{
    if (face.contains(point))
        return std::abs(face.plane().signedDistanceTo(point));

    double distance = KvGeInterval::kUnbounded;
    for (const Polykern::Edge* edge : face.edges()) {
        const KvGePoint3d start = edge->point();
        const KvGePoint3d end = edge->endPoint();
        distance = std::min(distance, KvGeLineSeg3d(start, end).distanceTo(point));
    }
    return distance;
}

double DistanceTo(const Polykern::Body& solid, const KvGePoint3d& point)
{
    if (solid.contains(point))
        return 0.0;

    double distance = KvGeInterval::kUnbounded;
    for (const Polykern::Face* face = solid.faceList(); face; face = face->next())
        distance = std::min(distance, DistanceTo(*face, point));
    return distance;
}

struct Lump
{
    Polykern::Body* owner;
    double distance;
    Polykern::Body solid;
};

std::vector<Lump> LumpsBeyond(std::span<Polykern::Body* const> solids, const Polykern::Plane& plane,
                              const KvGePoint3d& point)
{
    std::vector<Lump> lumps;
    for (Polykern::Body* solid : solids) {
        Polykern::Body beyond = *solid;
        // The reversed plane removes the near side, which leaves the part that the normal of
        // `plane` points to.
        beyond -= -plane;
        for (Polykern::Body& lump : beyond.lumps())
            lumps.push_back({solid, DistanceTo(lump, point), std::move(lump)});
    }
    return lumps;
}

} // namespace

Polykern::Body WithLiftedFaces(Polykern::Body tool, const Polykern::Body& solid)
{
    Polykern::Body lifted = tool;
    // Lifting is done on a copy, so the original tool is returned when there is nothing to lift,
    // the move fails or the result is invalid.
    return LiftFaces(lifted, solid) && lifted.isValid() ? std::move(lifted) : std::move(tool);
}

void RemoveNearestLump(std::span<Polykern::Body* const> solids, const Polykern::Plane& plane,
                       const KvGePoint3d& point)
{
    const std::vector<Lump> lumps = LumpsBeyond(solids, plane, point);
    if (lumps.empty())
        return;

    // The pieces of all solids compete; at equal distances the first one found wins.
    const Lump& nearest = *std::ranges::min_element(lumps, {}, &Lump::distance);
    *nearest.owner -= plane;
    // The cut took every piece of this owner beyond the plane, so the others are put back. When a
    // U is cut across both arms, the farther arm returns here. Other solids are never cut.
    for (const Lump& lump : lumps) {
        if (lump.owner == nearest.owner && &lump != &nearest)
            *nearest.owner += lump.solid;
    }
}

} // namespace ZeltGe
