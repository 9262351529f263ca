#pragma once

/// The unit kinds of the formwork family's parameters.
namespace ZELXUnit {

inline constexpr long NoUnits = 0;
inline constexpr long Length = 1;
inline constexpr long CrossDim = 2;
inline constexpr long HoleDim = 3;
inline constexpr long Volume = 4;
inline constexpr long Surface = 5;
inline constexpr long Mass = 6;
inline constexpr long Angle = 7;

} // namespace ZELXUnit
