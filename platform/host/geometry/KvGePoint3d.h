/*
 * Separates positions from displacements in space: the difference of two points is a vector, and
 * shifting a point takes a vector. The compound operators reuse the plain ones, and both equality
 * tests come down to `distanceTo`.
 */
#pragma once

#include "KvGeVector3d.h"

/// A position in space.
class KVGE_EXPORT KvGePoint3d
{
public:
    constexpr KvGePoint3d() = default;
    constexpr KvGePoint3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    static const KvGePoint3d kOrigin;

    KvGePoint3d& set(double newX, double newY, double newZ) { return *this = {newX, newY, newZ}; }
    // Axis 0 is x and 1 is y; every other index reads z.
    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    // Returns a reference into the point, so that a loop over axes can write coordinates; it must
    // not outlive the point.
    double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    KvGeVector3d asVector() const { return {x, y, z}; }

    KvGePoint3d operator+(const KvGeVector3d& shift) const { return {x + shift.x, y + shift.y, z + shift.z}; }
    KvGePoint3d operator-(const KvGeVector3d& shift) const { return *this + -shift; }
    KvGeVector3d operator-(const KvGePoint3d& other) const { return asVector() - other.asVector(); }
    KvGePoint3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    // A zero divisor is not caught here and yields infinities or NaN.
    KvGePoint3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    KvGePoint3d& operator+=(const KvGeVector3d& shift) { return *this = *this + shift; }
    KvGePoint3d& operator-=(const KvGeVector3d& shift) { return *this = *this - shift; }
    KvGePoint3d& operator*=(double factor) { return *this = *this * factor; }

    KvGePoint3d& transformBy(const KvGeMatrix3d& matrix);
    // `axis` may have any length, since the vector's rotation normalises it; a zero axis turns
    // nothing.
    KvGePoint3d& rotateBy(double angle, const KvGeVector3d& axis, const KvGePoint3d& center = kOrigin);

    double distanceTo(const KvGePoint3d& other) const { return (*this - other).length(); }
    // Compares the straight distance, so offsets that are each within the limit can still add up
    // to more than it.
    bool isEqualTo(const KvGePoint3d& other, const KvGeTol& tol = KvGeContext::gTol) const
    {
        return distanceTo(other) <= tol.equalPoint();
    }
    /// Equality within the global tolerance.
    bool operator==(const KvGePoint3d& other) const { return isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
