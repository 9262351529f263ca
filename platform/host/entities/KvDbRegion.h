#pragma once

#include "KvArray.h"
#include "KvDbCurve.h"
#include "KvDbSegment.h"

#include <vector>

namespace KvDb {

enum BoolOperType
{
    kBoolUnite = 0,
    kBoolIntersect = 1,
    kBoolSubtract = 2,
};

} // namespace KvDb

/// A planar area bounded by lines and circular arcs. It may be empty, have holes and fall into pieces.
class KVDBENT_EXPORT KvDbRegion : public KvDbEntity
{
public:
    KVRX_DECLARE_MEMBERS(KvDbRegion)

    /// Points and edges that are closer than this count as one.
    static constexpr double kTolerance = 1e-5;

    /// A closed chain, in the coordinates of the region's plane, with the area on its left.
    /// The first vertex is not repeated.
    using Loop = std::vector<KvDbVertex>;

    /// One piece of the area.
    struct Face
    {
        Loop outline;
        std::vector<Loop> holes;
    };

    /// Appends one new region, which the caller owns, for each curve; it takes the curve's normal.
    /// The curves are polylines that run either way round and are closed by their flag, by a repeated
    /// vertex or by both. Any other curve, a flat or self-crossing one, or an empty list answers
    /// `eInvalidInput` and appends nothing.
    static Kvad::ErrorStatus createFromCurves(const KvArray<const KvDbCurve*>& curves,
                                              KvArray<KvDbRegion*>& regions);

    bool isNull() const { return m_faces.empty(); }
    const std::vector<Face>& faces() const { return m_faces; }
    const KvDbEntityPlane& entityPlane() const { return m_plane; }

    Kvad::ErrorStatus getArea(double& area) const;
    Kvad::ErrorStatus getNormal(KvGeVector3d& normal) const;
    Kvad::ErrorStatus getPlane(KvGePlane& plane) const;

    /// Combines `other` into this region, keeping arcs as arcs. An empty region lies in every plane;
    /// otherwise different planes answer `eNonCoplanarGeometry`. A failure changes nothing.
    Kvad::ErrorStatus booleanOper(KvDb::BoolOperType operation, const KvDbRegion* other);

    /// The normal follows the matrix, so a mirror in the region's own plane reverses it. A matrix that
    /// would distort circles answers `eCannotScaleNonUniformly`.
    Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix) override;
    Kvad::ErrorStatus copyFrom(const KvRxObject* source) override;

private:
    KvDbEntityPlane m_plane;
    std::vector<Face> m_faces;
};
