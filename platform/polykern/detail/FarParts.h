#pragma once

#include "detail/BooleanOperands.h"

#include <vector>

namespace Polykern {

/// What of a body a boolean with a small tool can leave as it is: groups of faces, such as the facets of
/// a hole or of a boss, that meet the rest of the body only in holes of its faces, and that lie with
/// those holes clear of the tool. A union or a subtraction keeps them unchanged, so the boolean can work
/// on the rest, with those holes filled, and put them back into its result.
struct FarParts
{
    /// A hole of a face that the boolean reworks, taken out with the group that it borders.
    struct Hole
    {
        Face* face;
        Edge* first; ///< A half-edge of the hole, in the face's loop.
    };

    std::vector<Hole> holes;
    std::vector<char> isFarFace; ///< By the index of a face of the body.
    std::vector<char> isFarEdge; ///< By the index of a half-edge: those of the holes.

    bool empty() const { return holes.empty(); }
};

/// The far parts of `body` for a union or a subtraction with `tool`; none for an intersection, which
/// drops what lies clear of the tool. A group with a vertex where two of its edges run straight on
/// between the same two faces stays, since a boolean would drop that vertex. Neither body may be empty.
FarParts findFarParts(const Body& body, const Body& tool, BooleanKind kind);

/// `body` without its far parts: the faces that bordered their holes now cover them. The vertices and the
/// faces that are left keep their order, and vertices that lay alone in a face are dropped, as a boolean
/// drops them. Empty if the parts left do not pair up.
Body withoutFarParts(const Body& body, const FarParts& far);

/// Makes `body` the result of a boolean on `withoutFarParts(body, far)` with its far parts put back: each
/// far hole goes into the face of `result` in the plane of its old face, the only one there or else the
/// only one there that holds the middle of the hole's first edge, and is bridged there. Returns false,
/// and leaves `body` as it was, if some hole finds no such face or more than one. `result` is emptied
/// either way.
bool putBackFarParts(Body& body, const FarParts& far, Body& result);

} // namespace Polykern
