#pragma once

#include "KvGeMatrix3d.h"
#include "KvGePlane.h"
#include "KvGePoint2d.h"
#include "kvdbent_export.h"

/// The plane of a planar entity, with the 2D coordinates that the host gives it. The origin is the point
/// nearest to the world's, and the axes follow from the normal as in `KvGeMatrix3d::planeToWorld`:
/// X and Y for the normal Z, -X and Y for -Z.
class KVDBENT_EXPORT KvDbEntityPlane
{
public:
    KvDbEntityPlane() = default;
    KvDbEntityPlane(const KvGeVector3d& normal, double elevation);
    KvDbEntityPlane(const KvGePoint3d& pointOnPlane, const KvGeVector3d& normal);

    const KvGeVector3d& normal() const { return m_normal; }
    const KvGeVector3d& xAxis() const { return m_xAxis; }
    KvGeVector3d yAxis() const { return m_normal.crossProduct(m_xAxis); }
    double elevation() const { return m_elevation; }
    KvGePlane plane() const;

    KvGePoint3d toWorld(const KvGePoint2d& point) const;
    KvGeVector3d toWorld(const KvGeVector2d& vector) const;

    /// The coordinates of the point's projection.
    KvGePoint2d toPlane(const KvGePoint3d& point) const;

    /// The plane's image under a matrix that keeps angles.
    KvDbEntityPlane transformedBy(const KvGeMatrix3d& matrix) const;

private:
    KvGeVector3d m_normal{0.0, 0.0, 1.0};
    KvGeVector3d m_xAxis{1.0, 0.0, 0.0};
    double m_elevation = 0.0;
};
