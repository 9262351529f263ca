#pragma once

#include <cmath>

namespace Polykern {

/// A point of a plane, or the step between two.
struct Point2d
{
    double x = 0.0;
    double y = 0.0;

    Point2d operator+(const Point2d& other) const { return {x + other.x, y + other.y}; }
    Point2d operator-(const Point2d& other) const { return {x - other.x, y - other.y}; }
    Point2d operator*(double factor) const { return {x * factor, y * factor}; }

    /// The scalar product.
    double operator%(const Point2d& other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the left of this step.
    double cross(const Point2d& other) const { return x * other.y - y * other.x; }

    Point2d turnedLeft() const { return {-y, x}; }

    double lengthSquared() const { return *this % *this; }
    double length() const { return std::sqrt(lengthSquared()); }
};

} // namespace Polykern
