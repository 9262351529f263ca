#pragma once

namespace Polykern {

/// Of the coordinates' size: how far rounding may move what is worked out from them, such as a point's
/// distance from a plane or from a segment, and so how much a test that must allow for rounding widens its
/// bounds by.
inline constexpr double kCoordinateRoundingShare = 1e-12;

} // namespace Polykern
