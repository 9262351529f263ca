#pragma once

#include "KvGeAngles.h"
#include "KvGePlane.h"

/// An arc or a whole circle, at first the unit circle of the XY plane. Its parameter is the angle
/// from the reference vector, counter-clockwise about the normal.
class KVGE_EXPORT KvGeCircArc3d : public KvGeCurve3d
{
public:
    KvGeCircArc3d() = default;
    /// A circle whose reference vector is the normal's `perpVector`.
    KvGeCircArc3d(const KvGePoint3d& center, const KvGeVector3d& normal, double radius);
    KvGeCircArc3d(const KvGePoint3d& center, const KvGeVector3d& normal, const KvGeVector3d& refVec,
                  double radius, double startAngle = 0.0, double endAngle = KvGe::kTwoPi);
    /// The arc through three points, which starts at angle 0. Collinear points give radius 0.
    KvGeCircArc3d(const KvGePoint3d& start, const KvGePoint3d& through, const KvGePoint3d& end);

    KvGeCircArc3d& set(const KvGePoint3d& center, const KvGeVector3d& normal, double radius);
    KvGeCircArc3d& set(const KvGePoint3d& start, const KvGePoint3d& through, const KvGePoint3d& end);
    KvGeCircArc3d& setAxes(const KvGeVector3d& normal, const KvGeVector3d& refVec);
    /// An end angle below the start angle is raised by whole turns.
    KvGeCircArc3d& setAngles(double startAngle, double endAngle);

    KvGePoint3d center() const { return m_center; }
    KvGeVector3d normal() const { return m_normal; }
    KvGeVector3d refVec() const { return m_refVec; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAngle; }
    double endAng() const { return m_endAngle; }
    KvGePoint3d startPoint() const { return evalPoint(m_startAngle); }
    KvGePoint3d endPoint() const { return evalPoint(m_endAngle); }
    KvGePlane plane() const { return {m_center, m_refVec, m_normal.crossProduct(m_refVec)}; }

    /// Finds the up to two points shared with a line, in the line's order; a tangent gives one.
    /// `count` is always set, a point only when it is found.
    bool intersectWith(const KvGeLinearEnt3d& line, int& count, KvGePoint3d& first, KvGePoint3d& second,
                       const KvGeTol& tol = KvGeContext::gTol) const;
    /// The same for another arc. Arcs of one circle do not intersect.
    bool intersectWith(const KvGeCircArc3d& other, int& count, KvGePoint3d& first, KvGePoint3d& second,
                       const KvGeTol& tol = KvGeContext::gTol) const;

    KvGe::EntityId type() const override { return KvGe::kCircArc3d; }
    KvGeInterval interval() const override { return {m_startAngle, m_endAngle}; }
    KvGePoint3d evalPoint(double param) const override { return m_center + radial(param) * m_radius; }
    KvGeVector3d firstDerivative(double param) const override;
    double paramOf(const KvGePoint3d& point, const KvGeTol& tol = KvGeContext::gTol) const override;
    /// The matrix must keep angles.
    void transformBy(const KvGeMatrix3d& matrix) override;

private:
    KvGeVector3d radial(double angle) const;

    KvGePoint3d m_center;
    KvGeVector3d m_normal{0.0, 0.0, 1.0};
    KvGeVector3d m_refVec{1.0, 0.0, 0.0};
    double m_radius = 1.0;
    double m_startAngle = 0.0;
    double m_endAngle = KvGe::kTwoPi;
};
