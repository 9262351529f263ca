#pragma once

#include "KvGeTol.h"

#include <cmath>

class KvGeMatrix3d;

/// A displacement in space. A vector of zero length is parallel and perpendicular to nothing.
class KVGE_EXPORT KvGeVector3d
{
public:
    constexpr KvGeVector3d() = default;
    constexpr KvGeVector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    /// The zero vector.
    static const KvGeVector3d kIdentity;
    static const KvGeVector3d kXAxis;
    static const KvGeVector3d kYAxis;
    static const KvGeVector3d kZAxis;

    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    KvGeVector3d operator+(const KvGeVector3d& other) const
    {
        return {x + other.x, y + other.y, z + other.z};
    }
    KvGeVector3d operator-(const KvGeVector3d& other) const
    {
        return {x - other.x, y - other.y, z - other.z};
    }
    KvGeVector3d operator-() const { return {-x, -y, -z}; }
    KvGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    KvGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    KvGeVector3d& operator+=(const KvGeVector3d& other) { return *this = *this + other; }

    double dotProduct(const KvGeVector3d& other) const { return x * other.x + y * other.y + z * other.z; }
    KvGeVector3d crossProduct(const KvGeVector3d& other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }

    /// The unit vector of this direction; zero for a vector of zero length.
    KvGeVector3d normal(const KvGeTol& tol = KvGeContext::gTol) const;
    KvGeVector3d& normalize(const KvGeTol& tol = KvGeContext::gTol) { return *this = normal(tol); }
    /// A perpendicular unit vector: a vector of the XY plane is turned by +90°, and Z gives X.
    KvGeVector3d perpVector() const;
    /// What is left of the vector in the plane with the given normal.
    KvGeVector3d orthoProject(const KvGeVector3d& planeNormal) const;

    /// The angle in [0, π].
    double angleTo(const KvGeVector3d& other) const;
    /// The angle in [0, 2π), counter-clockwise seen from the side to which `reference` points.
    double angleTo(const KvGeVector3d& other, const KvGeVector3d& reference) const;
    /// The angle in [-π, π] between the two as seen along the unit vector `axis`, counter-clockwise about it.
    double signedAngleTo(const KvGeVector3d& other, const KvGeVector3d& axis) const;

    KvGeVector3d& rotateBy(double angle, const KvGeVector3d& axis);
    /// The matrix's translation has no effect on a vector.
    KvGeVector3d& transformBy(const KvGeMatrix3d& matrix);

    bool isZeroLength(const KvGeTol& tol = KvGeContext::gTol) const { return length() <= tol.equalVector(); }
    bool isUnitLength(const KvGeTol& tol = KvGeContext::gTol) const;
    bool isEqualTo(const KvGeVector3d& other, const KvGeTol& tol = KvGeContext::gTol) const;
    bool isParallelTo(const KvGeVector3d& other, const KvGeTol& tol = KvGeContext::gTol) const;
    bool isCodirectionalTo(const KvGeVector3d& other, const KvGeTol& tol = KvGeContext::gTol) const;
    bool isPerpendicularTo(const KvGeVector3d& other, const KvGeTol& tol = KvGeContext::gTol) const;
    /// Equality within the global tolerance.
    bool operator==(const KvGeVector3d& other) const { return isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
