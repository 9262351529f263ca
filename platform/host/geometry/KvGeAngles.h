/*
 * Holds angle constants and folds angles into one turn.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace KvGe {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kRadiansPerDegree = kPi / 180.0;
inline constexpr double kDegreesPerRadian = 180.0 / kPi;

/// The same direction as `angle`, in [0, 2π).
inline double normalizedAngle(double angle)
{
    // The remainder keeps the sign of the angle: -π/2 stays negative and becomes 3π/2 below.
    const double remainder = std::fmod(angle, kTwoPi);
    const double normalized = remainder < 0.0 ? remainder + kTwoPi : remainder;
    // A tiny negative remainder plus 2π can round to 2π itself, outside the range.
    return normalized >= kTwoPi ? 0.0 : normalized;
}

} // namespace KvGe
