/*
 * Keeps positions and displacements apart by type: two points subtract to a vector, and a point
 * moves only by a vector. The compound operators assign the result of the plain ones, so a change
 * to a plain operator carries over to its compound form.
 */
#pragma once

#include "KvGeVector2d.h"

/// A position in the plane.
class KVGE_EXPORT KvGePoint2d
{
public:
    constexpr KvGePoint2d() = default;
    constexpr KvGePoint2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    static const KvGePoint2d kOrigin;

    KvGePoint2d& set(double newX, double newY) { return *this = {newX, newY}; }
    // Axis 0 is x; every other index reads y.
    double operator[](int axis) const { return axis == 0 ? x : y; }
    KvGeVector2d asVector() const { return {x, y}; }

    KvGePoint2d operator+(const KvGeVector2d& shift) const { return {x + shift.x, y + shift.y}; }
    KvGePoint2d operator-(const KvGeVector2d& shift) const { return *this + -shift; }
    KvGeVector2d operator-(const KvGePoint2d& other) const { return asVector() - other.asVector(); }
    // Scales about the origin, so the distances between points scale as well.
    KvGePoint2d operator*(double factor) const { return {x * factor, y * factor}; }
    KvGePoint2d& operator+=(const KvGeVector2d& shift) { return *this = *this + shift; }
    KvGePoint2d& operator-=(const KvGeVector2d& shift) { return *this = *this - shift; }
    KvGePoint2d& operator*=(double factor) { return *this = *this * factor; }

    KvGePoint2d& transformBy(const KvGeMatrix2d& matrix);
    KvGePoint2d& rotateBy(double angle, const KvGePoint2d& center = kOrigin);

    double distanceTo(const KvGePoint2d& other) const { return (*this - other).length(); }
    // The limit holds for the distance, not for each coordinate: at the default 1e-10, an offset
    // of (8e-11, 8e-11) is about 1.13e-10 long and counts as different.
    bool isEqualTo(const KvGePoint2d& other, const KvGeTol& tol = KvGeContext::gTol) const
    {
        return distanceTo(other) <= tol.equalPoint();
    }
    /// Equality within the global tolerance.
    bool operator==(const KvGePoint2d& other) const { return isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
};
