#pragma once

#include "bridging/CornerBlocks.h"
#include "bridging/CornersByPoint.h"
#include "bridging/Mending.h"
#include "detail/SameBits.h"

#include <cstddef>
#include <memory>

// What the caller of a mending knows of the face's outline: which contour it is, and its corner blocks kept
// from one mending to the next.
namespace Polykern::bridging {

/// The corner blocks of a contour made from the half-edge `first` in `frame`, and its corners by their
/// points: a later mending uses them in place of making them again where it starts from the same half-edge
/// in a frame the same to the bit. Only the keeper can tell that the contour's corners still stand where
/// they stood.
struct KeptBlocks
{
    KeptBlocks(Edge* first, const PlaneFrame& frame);

    const Edge* first;
    PlaneFrame frame;
    CornerBlocks blocks;
    CornersByPoint corners;

    bool fits(const Edge* contour, const PlaneFrame& other) const
    {
        return contour == first && isSameBits(frame.origin.asVector(), other.origin.asVector()) &&
               isSameBits(frame.xAxis, other.xAxis) && isSameBits(frame.yAxis, other.yAxis);
    }
};

/// The blocks and corners of the outline's contour of `mending`, from `first` in `frame`, where it gives or
/// keeps them: those that it gives where they fit, else where it asks for them made afresh, and kept where
/// the contour is long enough to have blocks. Null where it does neither.
std::shared_ptr<const KeptBlocks> keptOutlineOf(Edge* first, const PlaneFrame& frame, const Mending& mending);

/// Which of the contours of `mending` is the outline: the one it names, else the largest about `normal`.
std::size_t outlineOf(const Mending& mending, const Vector3d& normal);

} // namespace Polykern::bridging
