#pragma once

/// The unit kinds of the reinforcement family's parameters.
namespace ZELRUnit {

inline constexpr long NoUnits = 0;
inline constexpr long BarLength = 1;
inline constexpr long BarDiameter = 2;
inline constexpr long Cover = 3;
inline constexpr long Angle = 4;
inline constexpr long ReinfSurface = 5;
inline constexpr long Spacing = 6;
inline constexpr long Mass = 7;
inline constexpr long LengthFixed = 8;

} // namespace ZELRUnit
