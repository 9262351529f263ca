#pragma once

#include "KvDbRegion.h"
#include "PolykernBody.h"

/// A solid body, at first empty. Curved faces are faceted, with `kFacetsPerTurn` to the full circle.
/// Nothing throws: an operation that fails answers a status and leaves the solid as it was.
class KVDBENT_EXPORT KvDb3dSolid : public KvDbEntity
{
public:
    KVRX_DECLARE_MEMBERS(KvDb3dSolid)

    static constexpr int kFacetsPerTurn = 64;

    bool isNull() const { return m_body.isEmpty(); }
    const Polykern::Body& body() const { return m_body; }
    double volume() const { return m_body.volume(); }
    /// Replaces `extents` by the solid's box; `eNotApplicable` for an empty solid.
    Kvad::ErrorStatus getGeomExtents(KvDbExtents& extents) const;

    /// Becomes `region` swept along its normal. A taper other than 0 answers `eNotImplementedYet`.
    virtual Kvad::ErrorStatus extrude(const KvDbRegion* region, double height, double taper);
    /// Becomes `region` swept, from where it lies, along a polyline, with mitred corners. A path that ends
    /// where it starts is closed. A taper other than 0 answers `eNotImplementedYet`.
    virtual Kvad::ErrorStatus extrudeAlongPath(const KvDbRegion* region, const KvDbCurve* path, double taper);

    /// Keeps what lies on the side that the plane's normal points to. `otherPart` is a new solid of the
    /// rest, which the caller owns, when that is asked for, and otherwise null.
    Kvad::ErrorStatus getSlice(const KvGePlane& plane, bool getOtherPart, KvDb3dSolid*& otherPart);
    virtual Kvad::ErrorStatus booleanOper(KvDb::BoolOperType operation, const KvDb3dSolid* other);

private:
    Polykern::Body m_body;
};
