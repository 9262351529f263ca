#pragma once

namespace ZeltGe {

/// The boolean operations on polygons and on bodies.
enum BoolOperation : int
{
    eUnite = 0,
    eSubtract = 1,
    eIntersect = 2,
};

} // namespace ZeltGe
