#pragma once

#include "ZeltGeMultiBody.h"

#include <optional>

/// Where a point of the mesh plane meets a solid.
struct ZelxMeshHit
{
    int bodyIndex = 0;
    Polykern::Face* face = nullptr;
    KvGePoint3d point;
    /// The half-edge of the face that starts at the point; null unless a vertex lies there.
    Polykern::Edge* vertexEdge = nullptr;
};

/// Looks at a solid from beyond its top, against the Z axis of a mesh coordinate system.
class ZelxMeshFrame
{
public:
    /// With `flip` the frame looks from below. False for a solid without extent.
    bool Init(const KvGeMatrix3d& matrix, const ZeltGe::MultiBody& solid, bool flip);

    /// The first surface of `solid` that is seen at `point`. An error of the modeller ends the search.
    std::optional<ZelxMeshHit> ProjectPoint(const ZeltGe::MultiBody& solid, const KvGePoint2d& point) const;

    /// The unit vector towards the viewer.
    const KvGeVector3d& Up() const { return m_up; }
    /// The height of `point` above the mesh plane.
    double LevelOf(const KvGePoint3d& point) const { return (point - m_origin).dotProduct(m_up); }

private:
    KvGePoint3d m_origin;
    KvGeVector3d m_up;
    KvGePlane m_farPlane;
    KvGeMatrix3d m_matrix;
};
