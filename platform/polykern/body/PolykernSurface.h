#pragma once

#include "PolykernPlane.h"

namespace Polykern {

/// The curved surface that a face is a facet of.
struct POLYKERNLIB_EXPORT Surface
{
    enum Kind
    {
        kNone = 0,
        kCylinder = 1, ///< `radius` about `axis`.
        kCone = 2,     ///< The axis starts at the apex; `radius` is that at distance 1 from it.
        kTorus = 3,    ///< A tube of `tubeRadius` round the circle of `radius` about `axis`.
        kTwisted = 4,  ///< Swept with a twist or a taper; the axis only tells it from its neighbours.
    };

    Kind kind = kNone;
    Line3d axis; ///< Its direction is a unit vector.
    double radius = 0.0;
    double tubeRadius = 0.0;

    bool isEqual(const Surface& other) const;
};

} // namespace Polykern
