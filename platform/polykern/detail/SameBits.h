#pragma once

#include "PolykernSurface.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

/// Comparisons to the bit, for what is taken over only where it was worked out from the very same
/// values: -0.0 and 0.0 differ, and a NaN equals itself.
namespace Polykern {

inline bool isSameBits(double one, double other)
{
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
}

inline bool isSameBits(const Vector3d& one, const Vector3d& other)
{
    return isSameBits(one.x, other.x) && isSameBits(one.y, other.y) && isSameBits(one.z, other.z);
}

inline bool isSameBits(const Plane& one, const Plane& other)
{
    return isSameBits(one.normal, other.normal) && isSameBits(one.constant, other.constant);
}

inline bool isSameBits(const Surface& one, const Surface& other)
{
    return one.kind == other.kind && isSameBits(one.axis.point.asVector(), other.axis.point.asVector()) &&
           isSameBits(one.axis.direction, other.axis.direction) && isSameBits(one.radius, other.radius) &&
           isSameBits(one.tubeRadius, other.tubeRadius);
}

/// Whether the two rows hold the same points, to the bit.
inline bool isSameBits(std::span<const Point3d> one, std::span<const Point3d> other)
{
    static_assert(sizeof(Point3d) == 3 * sizeof(double), "a point is its three coordinates, with no gaps");
    return one.size() == other.size() &&
           (one.empty() || std::memcmp(one.data(), other.data(), one.size_bytes()) == 0);
}

} // namespace Polykern
