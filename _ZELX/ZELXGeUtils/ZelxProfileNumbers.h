#pragma once

/// The numbers by which contours and profiles hand out their parts. The object maps have no names for them.
namespace ZelxAtt {

inline constexpr long kOuterContour = 3200;
inline constexpr long kHoles = 3201;
inline constexpr long kSegments = 3202;
inline constexpr long kProfiles = 3203;

} // namespace ZelxAtt

namespace ZelxPar {

/// The contour or the profile itself, as a data object.
inline constexpr long kDataObject = 3020;

} // namespace ZelxPar
