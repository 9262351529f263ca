/*
 * Casts rays down onto a solid to find where points of a mesh plane land on its surface. Init has
 * to succeed before ProjectPoint is used, since it sets the matrix, the up direction and the plane
 * that the rays start from. Each body is tried in turn and the hit with the highest level wins.
 */
#include "detail/mesh/ZelxMeshFrame.h"

#include "Attempt.h"
#include "ZeltGeConvert.h"
#include "ZeltGeEpsilon.h"
#include "ZeltGeRayCast.h"
#include "ZelxGeCast.h"

namespace {

/// `edge` or the next one, whichever starts at `point`; else null.
Polykern::Edge* EdgeStartingAt(Polykern::Edge* edge, const KvGePoint3d& point)
{
    if (!edge)
        return nullptr;
    for (Polykern::Edge* candidate : {edge, edge->next()}) {
        if (point.distanceTo(candidate->point()) < ZeltGe::g_eps.LengthMM())
            return candidate;
    }
    return nullptr;
}

std::optional<ZelxMeshHit> HitOnBody(const ZeltGe::MultiBody& solid, int bodyIndex, const KvGeLine3d& ray)
{
    Polykern::Edge* edge = nullptr;
    Polykern::Face* face = ZeltGe::GetIntersectedFace(solid.GetBody(bodyIndex)->PolykernBody(),
                                                      {ray.pointOnLine(), ray.direction()}, edge);
    KvGePoint3d point;
    // The face search yields no point, so the point comes from cutting the plane of the face with
    // the ray.
    if (!face || !ZeltGe::Convert(face->plane()).intersectWith(ray, point))
        return std::nullopt;
    return ZelxMeshHit{bodyIndex, face, point, EdgeStartingAt(edge, point)};
}

} // namespace

bool ZelxMeshFrame::Init(const KvGeMatrix3d& matrix, const ZeltGe::MultiBody& solid, bool flip)
{
    m_matrix = matrix;
    m_origin = matrix * KvGePoint3d::kOrigin;
    // Normalizing removes any scale in the matrix, so levels are true distances.
    m_up = (matrix * (flip ? -KvGeVector3d::kZAxis : KvGeVector3d::kZAxis)).normal();

    KvGePoint3d low;
    KvGePoint3d high;
    if (!solid.GetFahrestPoints(m_up, low, high))
        return false;
    // The plane lies above the top by the height of the solid: with extremes at levels 0 and 30 it
    // is at 60, so rays start outside.
    m_farPlane.set(high + (high - low), m_up);
    return true;
}

std::optional<ZelxMeshHit> ZelxMeshFrame::ProjectPoint(const ZeltGe::MultiBody& solid,
                                                       const KvGePoint2d& point) const
{
    const KvGeLine3d ray(m_farPlane.closestPointTo(m_matrix * ZelxGe::CastXY(point, 0.0)), -m_up);
    std::optional<ZelxMeshHit> highest;
    Attempt([&] {
        for (int index = 0; index < solid.BodyCount(); ++index) {
            const std::optional<ZelxMeshHit> hit = HitOnBody(solid, index, ray);
            // At equal levels the body with the lower index keeps the hit.
            if (hit && (!highest || LevelOf(hit->point) > LevelOf(highest->point)))
                highest = hit;
        }
    });
    return highest;
}
