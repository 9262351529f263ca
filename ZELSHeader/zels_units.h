#pragma once

/// The unit kinds of the steel family's parameters.
namespace ZeLSUnit {

inline constexpr long eNoUnits = 0;
inline constexpr long eLinear = 1;
inline constexpr long eDiameter = 2;
inline constexpr long eAngle = 3;

} // namespace ZeLSUnit
