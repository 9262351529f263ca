#pragma once

#include "KvGeLines.h"

/// An unbounded plane with a right-handed frame, at first the XY plane. A plane made of points or
/// vectors that span none has a zero normal.
class KVGE_EXPORT KvGePlane : public KvGeEntity3d
{
public:
    KvGePlane() = default;
    /// The first axis is the normal's `perpVector`.
    KvGePlane(const KvGePoint3d& origin, const KvGeVector3d& normal);
    KvGePlane(const KvGePoint3d& origin, const KvGeVector3d& uAxis, const KvGeVector3d& vAxis);
    /// Seen from the normal's side, the points run counter-clockwise. The first is the origin.
    KvGePlane(const KvGePoint3d& first, const KvGePoint3d& second, const KvGePoint3d& third);

    KvGePlane& set(const KvGePoint3d& origin, const KvGeVector3d& normal);
    KvGePlane& set(const KvGePoint3d& origin, const KvGeVector3d& uAxis, const KvGeVector3d& vAxis);
    KvGePlane& set(const KvGePoint3d& first, const KvGePoint3d& second, const KvGePoint3d& third);

    KvGePoint3d pointOnPlane() const { return m_origin; }
    KvGeVector3d normal() const { return m_normal; }

    /// Positive on the side to which the normal points.
    double signedDistanceTo(const KvGePoint3d& point) const
    {
        return (point - m_origin).dotProduct(m_normal);
    }
    double distanceTo(const KvGePoint3d& point) const { return std::abs(signedDistanceTo(point)); }
    bool isOn(const KvGePoint3d& point, const KvGeTol& tol = KvGeContext::gTol) const;
    KvGePoint3d closestPointTo(const KvGePoint3d& point, const KvGeTol& tol = KvGeContext::gTol) const;
    /// The coordinates of the nearest point in the plane's frame.
    KvGePoint2d paramOf(const KvGePoint3d& point, const KvGeTol& tol = KvGeContext::gTol) const;

    /// False for a line that is parallel to the plane, even one that lies in it.
    bool intersectWith(const KvGeLinearEnt3d& line, KvGePoint3d& point,
                       const KvGeTol& tol = KvGeContext::gTol) const;
    bool intersectWith(const KvGePlane& other, KvGeLine3d& line,
                       const KvGeTol& tol = KvGeContext::gTol) const;

    KvGe::EntityId type() const override { return KvGe::kPlane; }
    /// Transforms the two axes, so that a mirroring in the plane itself keeps the normal.
    void transformBy(const KvGeMatrix3d& matrix) override;

private:
    KvGeVector3d vAxis() const { return m_normal.crossProduct(m_uAxis); }

    KvGePoint3d m_origin;
    KvGeVector3d m_normal{0.0, 0.0, 1.0};
    KvGeVector3d m_uAxis{1.0, 0.0, 0.0};
};
