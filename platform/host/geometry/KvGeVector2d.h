#pragma once

#include "KvGeTol.h"

#include <cmath>

class KvGeMatrix2d;

/// A displacement in the plane. A vector of zero length is parallel to nothing.
class KVGE_EXPORT KvGeVector2d
{
public:
    constexpr KvGeVector2d() = default;
    constexpr KvGeVector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    /// The zero vector.
    static const KvGeVector2d kIdentity;
    static const KvGeVector2d kXAxis;
    static const KvGeVector2d kYAxis;

    KvGeVector2d operator+(const KvGeVector2d& other) const { return {x + other.x, y + other.y}; }
    KvGeVector2d operator-(const KvGeVector2d& other) const { return {x - other.x, y - other.y}; }
    KvGeVector2d operator-() const { return {-x, -y}; }
    KvGeVector2d operator*(double factor) const { return {x * factor, y * factor}; }
    KvGeVector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
    KvGeVector2d& negate() { return *this = -*this; }

    double dotProduct(const KvGeVector2d& other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the left of this vector.
    double crossProduct(const KvGeVector2d& other) const { return x * other.y - y * other.x; }
    double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }

    /// The unit vector of this direction; zero for a vector of zero length.
    KvGeVector2d normal(const KvGeTol& tol = KvGeContext::gTol) const;
    KvGeVector2d& normalize(const KvGeTol& tol = KvGeContext::gTol) { return *this = normal(tol); }
    /// The vector turned by +90°, with its length kept.
    KvGeVector2d perpVector() const { return {-y, x}; }

    /// The angle in [0, π].
    double angleTo(const KvGeVector2d& other) const;
    /// The angle in [-π, π], negative when it runs clockwise.
    double signedAngleTo(const KvGeVector2d& other) const;

    KvGeVector2d& rotateBy(double angle);
    /// The matrix's translation has no effect on a vector.
    KvGeVector2d& transformBy(const KvGeMatrix2d& matrix);

    bool isZeroLength(const KvGeTol& tol = KvGeContext::gTol) const { return length() <= tol.equalVector(); }
    bool isEqualTo(const KvGeVector2d& other, const KvGeTol& tol = KvGeContext::gTol) const;
    bool isParallelTo(const KvGeVector2d& other, const KvGeTol& tol = KvGeContext::gTol) const;
    bool isCodirectionalTo(const KvGeVector2d& other, const KvGeTol& tol = KvGeContext::gTol) const;
    /// Equality within the global tolerance.
    bool operator==(const KvGeVector2d& other) const { return isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
};
