#pragma once

/// The parameters of the module's attributes that have no name in the object maps.
namespace ZelxPar {

inline constexpr long kModificationMask = 224;

inline constexpr long kDimPointTag = 442;
inline constexpr long kDimFirstRefresh = 443;
inline constexpr long kDimSecondRefresh = 444;
inline constexpr long kDimArcFlag = 446;
inline constexpr long kDimArcCenter = 447;
inline constexpr long kDimArcRadius = 448;
inline constexpr long kDimArcStartAngle = 449;
inline constexpr long kDimArcEndAngle = 450;
inline constexpr long kDimParamsMode = 451;
inline constexpr long kDimParamsSize = 452;

} // namespace ZelxPar
