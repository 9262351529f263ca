#pragma once

#include "PolykernBody.h"

#include "detail/Topology.h"

#include <cstddef>
#include <span>
#include <vector>

// The faces of a boolean's result as the far parts' return takes them: found in the plane of a face that held
// far holes, and copied into the body without their bridges.
namespace Polykern {

/// The faces of `result` in the plane of `face`: nearly parallel to it, and within the result's tolerance of
/// its first corner.
std::vector<const Face*> facesInPlaneOf(const Body& result, const Face& face);

/// The faces of a body copied into another's stores, each with its contours but without its bridges.
struct UnbridgedCopy
{
    std::vector<Face*> faces; ///< In the order of the body's; null where a face is left out.
    /// A half-edge of each contour, face by face: those of the face at `n` in `faces` from `contourStarts[n]`
    /// to `contourStarts[n + 1]`. Kept in one table, so that copying many faces allocates nothing for each.
    std::vector<Edge*> contours;
    std::vector<std::size_t> contourStarts;

    std::span<Edge* const> contoursOf(std::size_t face) const
    {
        return std::span(contours).subspan(contourStarts[face],
                                           contourStarts[face + 1] - contourStarts[face]);
    }
};

/// Copies the vertices, faces and contours of `body`, which is not empty, into `topology`, with the
/// half-edges paired as they are, but without the bridges: each face is to be bridged again. The faces
/// that `isLeftOut` names by index, where it is given, are not copied: each stands in the copy as a null
/// face without contours, and the half-edges beside them have no partners.
UnbridgedCopy copyUnbridged(Topology& topology, const Body& body,
                            const std::vector<char>* isLeftOut = nullptr);

} // namespace Polykern
