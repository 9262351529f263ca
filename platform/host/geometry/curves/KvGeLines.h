#pragma once

#include "KvGeCurve.h"

namespace KvGe {

template <class Space>
class LineSeg;

/// What lines, rays and line segments share.
template <class Space>
class KVGE_EXPORT LinearEnt : public Curve<Space>
{
public:
    using Point = typename Space::Point;
    using Vector = typename Space::Vector;

    /// The point at parameter 0.
    Point pointOnLine() const { return m_origin; }
    /// A unit vector; zero when the entity was given no direction.
    Vector direction() const { return m_step.normal(); }

    bool isParallelTo(const LinearEnt& other, const KvGeTol& tol = KvGeContext::gTol) const;
    /// True when both lie on one unbounded line.
    bool isColinearTo(const LinearEnt& other, const KvGeTol& tol = KvGeContext::gTol) const;
    /// End points count. False, with `point` untouched, for parallel entities even if they overlap.
    bool intersectWith(const LinearEnt& other, Point& point, const KvGeTol& tol = KvGeContext::gTol) const;
    /// The stretch that two colinear entities share; false when it has no length or no end.
    bool overlap(const LinearEnt& other, LineSeg<Space>& shared,
                 const KvGeTol& tol = KvGeContext::gTol) const;

    Point evalPoint(double param) const override;
    Vector firstDerivative(double param) const override;
    double paramOf(const Point& point, const KvGeTol& tol = KvGeContext::gTol) const override;
    void transformBy(const typename Space::Matrix& matrix) override;

protected:
    LinearEnt(const Point& origin, const Vector& step) : m_origin(origin), m_step(step) {}

private:
    Point m_origin;
    Vector m_step;
};

KVGE_EXTERN_TEMPLATE(LinearEnt<Space2d>);
KVGE_EXTERN_TEMPLATE(LinearEnt<Space3d>);

/// An unbounded line, at first the X axis. Its parameter is the distance from `pointOnLine`.
template <class Space>
class KVGE_TEMPLATE_EXPORT Line : public LinearEnt<Space>
{
public:
    using Point = typename Space::Point;
    using Vector = typename Space::Vector;

    Line() : Line(Point(), Vector::kXAxis) {}
    Line(const Point& point, const Vector& direction) : LinearEnt<Space>(point, direction.normal()) {}
    Line(const Point& first, const Point& second) : Line(first, second - first) {}

    Line& set(const Point& point, const Vector& direction) { return *this = Line(point, direction); }

    EntityId type() const override { return Space::kLine; }
    KvGeInterval interval() const override { return KvGeInterval(); }
};

/// Half a line, at first the positive X axis. Its parameter is the distance from its start.
template <class Space>
class KVGE_TEMPLATE_EXPORT Ray : public LinearEnt<Space>
{
public:
    using Point = typename Space::Point;
    using Vector = typename Space::Vector;

    Ray() : Ray(Point(), Vector::kXAxis) {}
    Ray(const Point& start, const Vector& direction) : LinearEnt<Space>(start, direction.normal()) {}
    Ray(const Point& start, const Point& through) : Ray(start, through - start) {}

    Ray& set(const Point& start, const Vector& direction) { return *this = Ray(start, direction); }

    EntityId type() const override { return Space::kRay; }
    KvGeInterval interval() const override { return {0.0, KvGeInterval::kUnbounded}; }
};

/// A line segment. Its parameter runs from 0 to 1.
template <class Space>
class KVGE_TEMPLATE_EXPORT LineSeg : public LinearEnt<Space>
{
public:
    using Point = typename Space::Point;
    using Vector = typename Space::Vector;

    LineSeg() : LineSeg(Point(), Vector::kXAxis) {}
    LineSeg(const Point& start, const Point& end) : LinearEnt<Space>(start, end - start), m_end(end) {}
    LineSeg(const Point& start, const Vector& span) : LineSeg(start, start + span) {}

    LineSeg& set(const Point& start, const Point& end) { return *this = LineSeg(start, end); }

    Point startPoint() const { return this->pointOnLine(); }
    Point midPoint() const { return this->evalPoint(0.5); }
    Point endPoint() const { return m_end; }

    EntityId type() const override { return Space::kLineSeg; }
    KvGeInterval interval() const override { return {0.0, 1.0}; }
    void transformBy(const typename Space::Matrix& matrix) override
    {
        set(matrix * startPoint(), matrix * m_end);
    }

private:
    /// Kept as given, because start plus span may round to another point.
    Point m_end;
};

} // namespace KvGe

using KvGeLinearEnt2d = KvGe::LinearEnt<KvGe::Space2d>;
using KvGeLinearEnt3d = KvGe::LinearEnt<KvGe::Space3d>;
using KvGeLine2d = KvGe::Line<KvGe::Space2d>;
using KvGeLine3d = KvGe::Line<KvGe::Space3d>;
using KvGeRay2d = KvGe::Ray<KvGe::Space2d>;
using KvGeRay3d = KvGe::Ray<KvGe::Space3d>;
using KvGeLineSeg2d = KvGe::LineSeg<KvGe::Space2d>;
using KvGeLineSeg3d = KvGe::LineSeg<KvGe::Space3d>;
