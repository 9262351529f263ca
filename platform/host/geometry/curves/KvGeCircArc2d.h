#pragma once

#include "KvGeCircArc3d.h"
#include "KvGeConversions.h"

/// An arc or a whole circle in the plane, at first the unit circle. Its parameter is the angle from
/// the reference vector in the arc's own sense, so that it grows along a clockwise arc too.
class KVGE_EXPORT KvGeCircArc2d : public KvGeCurve2d
{
public:
    KvGeCircArc2d() = default;
    KvGeCircArc2d(const KvGePoint2d& center, double radius);
    KvGeCircArc2d(const KvGePoint2d& center, double radius, double startAngle, double endAngle,
                  const KvGeVector2d& refVec = KvGeVector2d::kXAxis, bool isClockWise = false);
    /// The arc through three points, which starts at angle 0. Collinear points give radius 0.
    KvGeCircArc2d(const KvGePoint2d& start, const KvGePoint2d& through, const KvGePoint2d& end);
    /// `bulge` is the tangent of a quarter of the sweep, negative for a clockwise arc.
    KvGeCircArc2d(const KvGePoint2d& start, const KvGePoint2d& end, double bulge);

    KvGePoint2d center() const { return KvGe::to2d(m_arc.center()); }
    KvGeVector2d refVec() const { return KvGe::to2d(m_arc.refVec()); }
    double radius() const { return m_arc.radius(); }
    double startAng() const { return m_arc.startAng(); }
    double endAng() const { return m_arc.endAng(); }
    bool isClockWise() const { return m_arc.normal().z < 0.0; }
    KvGePoint2d startPoint() const { return KvGe::to2d(m_arc.startPoint()); }
    KvGePoint2d endPoint() const { return KvGe::to2d(m_arc.endPoint()); }
    /// The same arc in the XY plane of space.
    const KvGeCircArc3d& inSpace() const { return m_arc; }

    /// Finds the up to two points shared with a line, in the line's order; a tangent gives one.
    /// `count` is always set, a point only when it is found.
    bool intersectWith(const KvGeLinearEnt2d& line, int& count, KvGePoint2d& first, KvGePoint2d& second,
                       const KvGeTol& tol = KvGeContext::gTol) const;
    /// The same for another arc. Arcs of one circle do not intersect.
    bool intersectWith(const KvGeCircArc2d& other, int& count, KvGePoint2d& first, KvGePoint2d& second,
                       const KvGeTol& tol = KvGeContext::gTol) const;

    KvGe::EntityId type() const override { return KvGe::kCircArc2d; }
    KvGeInterval interval() const override { return m_arc.interval(); }
    KvGePoint2d evalPoint(double param) const override { return KvGe::to2d(m_arc.evalPoint(param)); }
    KvGeVector2d firstDerivative(double param) const override
    {
        return KvGe::to2d(m_arc.firstDerivative(param));
    }
    double paramOf(const KvGePoint2d& point, const KvGeTol& tol = KvGeContext::gTol) const override;
    /// The matrix must keep angles.
    void transformBy(const KvGeMatrix2d& matrix) override;

private:
    KvGeCircArc3d m_arc;
};
