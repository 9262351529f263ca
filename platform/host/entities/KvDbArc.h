#pragma once

#include "KvDbCurve.h"
#include "KvGeCircArc3d.h"

/// What arcs and circles have in common. Angles run counter-clockwise about the normal, from the X axis
/// of `KvGeMatrix3d::planeToWorld` of that normal: X for the normal Z, -X for -Z.
class KVDBENT_EXPORT KvDbCircularCurve : public KvDbCurve
{
public:
    KVRX_DECLARE_MEMBERS(KvDbCircularCurve)

    KvGePoint3d center() const { return m_arc.center(); }
    KvGeVector3d normal() const { return m_arc.normal(); }
    double radius() const { return m_arc.radius(); }

    Kvad::ErrorStatus getStartPoint(KvGePoint3d& point) const override;
    Kvad::ErrorStatus getEndPoint(KvGePoint3d& point) const override;
    Kvad::ErrorStatus getGeomExtents(KvDbExtents& extents) const override;

protected:
    KvDbCircularCurve(const KvGePoint3d& center, const KvGeVector3d& normal, double radius, double startAngle,
                      double sweep);

    const KvGeCircArc3d& arc() const { return m_arc; }

private:
    KvGeCircArc3d m_arc;
};

/// A circular arc, counter-clockwise from its start angle to its end angle.
class KVDBENT_EXPORT KvDbArc : public KvDbCircularCurve
{
public:
    KVRX_DECLARE_MEMBERS(KvDbArc)

    KvDbArc(const KvGePoint3d& center, const KvGeVector3d& normal, double radius, double startAngle,
            double endAngle);

    /// Both angles are brought into one turn from 0, so the end angle can be the smaller one.
    double startAngle() const;
    double endAngle() const;

    bool isClosed() const override { return false; }
};

class KVDBENT_EXPORT KvDbCircle : public KvDbCircularCurve
{
public:
    KVRX_DECLARE_MEMBERS(KvDbCircle)

    KvDbCircle(const KvGePoint3d& center, const KvGeVector3d& normal, double radius);

    bool isClosed() const override { return true; }
};
