#pragma once

#include "KvGeInterval.h"
#include "KvGeMatrix2d.h"
#include "KvGeMatrix3d.h"

#include <vector>

namespace KvGe {

/// The kinds of geometric entity. The values are part of the interface.
enum EntityId : int
{
    kCircArc2d = 10,
    kCircArc3d = 11,
    kLine2d = 18,
    kLine3d = 19,
    kPlane = 21,
    kLineSeg2d = 22,
    kLineSeg3d = 23,
    kRay2d = 24,
    kRay3d = 25,
    kExternalCurve3d = 54,
};

/// The types of plane geometry.
struct KVGE_EXPORT Space2d
{
    using Point = KvGePoint2d;
    using Vector = KvGeVector2d;
    using Matrix = KvGeMatrix2d;
    static constexpr EntityId kLine = kLine2d;
    static constexpr EntityId kLineSeg = kLineSeg2d;
    static constexpr EntityId kRay = kRay2d;
};

/// The types of solid geometry.
struct KVGE_EXPORT Space3d
{
    using Point = KvGePoint3d;
    using Vector = KvGeVector3d;
    using Matrix = KvGeMatrix3d;
    static constexpr EntityId kLine = kLine3d;
    static constexpr EntityId kLineSeg = kLineSeg3d;
    static constexpr EntityId kRay = kRay3d;
};

/// A curve or surface that tells its kind.
template <class Space>
class KVGE_TEMPLATE_EXPORT Entity
{
public:
    virtual ~Entity() = default;

    virtual EntityId type() const = 0;
    virtual void transformBy(const typename Space::Matrix& matrix) = 0;
    void translateBy(const typename Space::Vector& shift) { transformBy(Space::Matrix::translation(shift)); }
};

/// A curve that its parameter runs along at constant speed.
template <class Space>
class KVGE_EXPORT Curve : public Entity<Space>
{
public:
    using Point = typename Space::Point;
    using Vector = typename Space::Vector;

    virtual KvGeInterval interval() const = 0;
    /// A parameter outside the interval gives a point of the curve's continuation.
    virtual Point evalPoint(double param) const = 0;
    virtual Vector firstDerivative(double param) const = 0;
    /// The parameter of the nearest point of the curve or its continuation.
    virtual double paramOf(const Point& point, const KvGeTol& tol = KvGeContext::gTol) const = 0;

    void getInterval(KvGeInterval& range) const;
    Point closestPointTo(const Point& point, const KvGeTol& tol = KvGeContext::gTol) const;
    double distanceTo(const Point& point, const KvGeTol& tol = KvGeContext::gTol) const;
    bool isOn(const Point& point, const KvGeTol& tol = KvGeContext::gTol) const;
    bool isClosed(const KvGeTol& tol = KvGeContext::gTol) const;

    /// The length of the whole curve.
    double length() const;
    /// Lengths are exact, so that the tolerance has no effect here and in `paramAtLength`.
    double length(double fromParam, double toParam, double tolerance = 0.0) const;
    double paramAtLength(double fromParam, double distance, bool forward = true,
                         double tolerance = 0.0) const;
    /// Evenly spaced points from end to end; from parameter 0 to 1 for an unbounded curve.
    std::vector<Point> getSamplePoints(int count) const;
};

KVGE_EXTERN_TEMPLATE(Curve<Space2d>);
KVGE_EXTERN_TEMPLATE(Curve<Space3d>);

} // namespace KvGe

using KvGeEntity2d = KvGe::Entity<KvGe::Space2d>;
using KvGeEntity3d = KvGe::Entity<KvGe::Space3d>;
using KvGeCurve2d = KvGe::Curve<KvGe::Space2d>;
using KvGeCurve3d = KvGe::Curve<KvGe::Space3d>;
