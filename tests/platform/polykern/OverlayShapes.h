#pragma once

// Shapes that the overlay's tests build their inputs from.

#include "PolykernOverlay.h"

#include <utility>
#include <vector>

namespace Polykern::OverlayShapes {

using Outline = std::vector<Point2d>;
using Place = std::pair<double, double>;

inline Outline Rectangle(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// Below the side from (0, 0) to (20, 0), at each whole x between its ends, adds two triangles of the third
/// operand with a corner `offset` above and `offset` below the side, the one above first where
/// `isAboveFirst`. Gives the places where they cut the side, in the order along it that the sweep meets
/// them: the corner below first at each x.
inline std::vector<Place> AddPairsOfCornersAtTheSide(OverlayInput& input, bool isAboveFirst, double offset)
{
    std::vector<Place> cuts;
    for (int corner = 1; corner < 20; ++corner) {
        const double x = corner;
        const Outline above = {{x, offset}, {x + 0.4, -1}, {x + 0.2, -1}};
        const Outline below = {{x, -offset}, {x - 0.2, -1}, {x - 0.4, -1}};
        for (const Outline& corners : {isAboveFirst ? above : below, isAboveFirst ? below : above})
            input.addLoop(corners, {0, 0, 1});
        cuts.insert(cuts.end(), {{x, -offset}, {x, offset}});
    }
    return cuts;
}

} // namespace Polykern::OverlayShapes
