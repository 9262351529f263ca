#pragma once

#include "KvGePoint2d.h"

#include <array>

namespace ZeltShape {

/// A chord cut at a circle round a middle: the pieces of it that lie outside the circle, none, one or two,
/// and how far from the middle the rest of it may lie.
struct CircleCut
{
    struct Piece
    {
        KvGePoint2d start;
        KvGePoint2d end;
    };

    std::array<Piece, 2> pieces;
    int pieceCount;
    /// Every point of the chord that no piece holds lies no farther than this from the middle: the radius
    /// of the circle and the rounding of the cut.
    double within;
};

/// The chord from `start` to `end`, of finite ends, cut at the circle of `radius` round `middle`.
CircleCut CutAtCircle(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end,
                      double radius);

} // namespace ZeltShape
