#pragma once

#include "PolykernGlobals.h"

#include <cmath>
#include <vector>

namespace Polykern {

/// The host's point and vector classes, told by their constants so that the modeller needs no host header.
template <class T>
concept HostPoint = requires(const T& point)
{
    T::kOrigin.z + point.z;
};
template <class T>
concept HostVector = requires(const T& vector)
{
    T::kZAxis.z + vector.z;
};

struct POLYKERNLIB_EXPORT Vector3d
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    static const Vector3d kNull;
    static const Vector3d kXDir;
    static const Vector3d kYDir;
    static const Vector3d kZDir;

    constexpr Vector3d() = default;
    constexpr Vector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    template <HostVector T>
    Vector3d(const T& vector) : x(vector.x), y(vector.y), z(vector.z)
    {}
    template <HostVector T>
    operator T() const
    {
        return T(x, y, z);
    }

    Vector3d operator+(const Vector3d& other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3d operator-(const Vector3d& other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector3d operator-() const { return {-x, -y, -z}; }
    Vector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    Vector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    Vector3d& operator+=(const Vector3d& other) { return *this = *this + other; }

    /// The scalar product.
    double operator%(const Vector3d& other) const { return x * other.x + y * other.y + z * other.z; }
    Vector3d cross(const Vector3d& other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    double lengthSquared() const { return *this % *this; }
    double length() const { return std::sqrt(lengthSquared()); }
    bool isFinite() const { return std::isfinite(lengthSquared()); }

    /// The unit vector; the null vector stays null.
    Vector3d normalize() const;
    /// Some unit vector at a right angle to this one.
    Vector3d perpendicular() const;
    /// The angle to `other`, from 0 to pi.
    double angle(const Vector3d& other) const;
    /// The angle to `other` seen against the unit vector `axis`, from -pi to pi.
    double angleAbout(const Vector3d& other, const Vector3d& axis) const;
};

struct POLYKERNLIB_EXPORT Point3d
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    /// The origin.
    static const Point3d kNull;

    constexpr Point3d() = default;
    constexpr Point3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    template <HostPoint T>
    Point3d(const T& point) : x(point.x), y(point.y), z(point.z)
    {}
    template <HostPoint T>
    operator T() const
    {
        return T(x, y, z);
    }

    Point3d operator+(const Vector3d& step) const { return {x + step.x, y + step.y, z + step.z}; }
    Point3d operator-(const Vector3d& step) const { return {x - step.x, y - step.y, z - step.z}; }
    Vector3d operator-(const Point3d& other) const { return {x - other.x, y - other.y, z - other.z}; }

    Vector3d asVector() const { return {x, y, z}; }
    bool isFinite() const { return asVector().isFinite(); }
    double distanceTo(const Point3d& other) const { return (*this - other).length(); }
    bool isEqual(const Point3d& other, double tolerance = gEpsAbs) const
    {
        return (*this - other).lengthSquared() <= tolerance * tolerance;
    }
};

} // namespace Polykern
