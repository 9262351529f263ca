#pragma once

/// The reference points by which a profile or a body is placed.
namespace ZelxPosition {

/// The nine points of a box seen from above, row by row. The top row has the greatest y.
enum ZelxFoothold : int
{
    eTopLeft = 0,
    eTopMiddle = 1,
    eTopRight = 2,
    eMiddleLeft = 3,
    eCenter = 4,
    eMiddleRight = 5,
    eBottomLeft = 6,
    eBottomMiddle = 7,
    eBottomRight = 8,
};

/// The ends of a vertical reference segment.
enum ZelxRefEdge : int
{
    eUpperEnd = 0,
    eLowerEnd = 1,
};

} // namespace ZelxPosition
