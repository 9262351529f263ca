#pragma once

#include "PolykernBody.h"

#include "bridging/Mending.h"
#include "detail/FarParts.h"
#include "detail/OutlineBands.h"

#include <memory>
#include <optional>
#include <vector>

// Putting far parts back into a body round a boolean's result, and what that leaves for the far groups to
// follow.
namespace Polykern {

/// A face that held far holes before `putBackFarParts` moved them into faces of the result: its index
/// then, the normal of its plane and its surface.
struct HoleHolder
{
    int faceIndex;
    Vector3d normal;
    Surface surface;
};

/// The faces that held the far holes, each once, and the faces that took their holes back.
struct HoleHolders
{
    std::vector<HoleHolder> faces; ///< In the order of the first hole of each.
    /// By holder: the index of the face that took all its holes, where each face took those of one holder.
    /// Empty otherwise.
    std::vector<int> takenBy;
};

/// What putting far parts back changed in the loops of the faces with holes, for the far groups continued
/// from it to file what is new without walking what the loops kept.
struct LoopChanges
{
    /// The contours copied from the result, by a half-edge of each, in order.
    std::vector<Edge*> newContours;
    /// The bridges that mending made, each as its half that leads away from its face's outline.
    std::vector<bridging::MadeBridge> madeBridges;
    /// By the number of a far hole: whether it begins the piece that it came back in, as the bridges kept
    /// join them, the bridge that first led into it having gone. The bridge into any other leaves a hole of
    /// its piece.
    std::vector<char> beginsPiece;
    std::vector<const Face*> facesBridgedAfresh; ///< Whose bridges are all new.
};

/// A face of a far group that closing the gaps in the stores moved: where the far groups list it, its old
/// place and its new one.
struct MovedGroupFace
{
    int listed; ///< In `groupFaces`.
    int from;
    int to;
};

/// What putting far parts back did besides.
struct PutBackReport
{
    /// The faces of far groups that closing the gaps in the stores moved, for the far groups to follow.
    std::vector<MovedGroupFace> movedFaces;
    /// The faces copied from the result by index, in order.
    std::vector<int> madeFaces;
    LoopChanges loops;
    HoleHolders holders; ///< The faces that held the far holes, and those that took them.
    /// The band, where it was left out: its faces, in their places once the gaps are closed, and the faces
    /// that took its outlines.
    std::shared_ptr<KnownBand> band;
};

/// Makes `body` the result of a boolean on `withoutFarParts(body, far)` with its far parts put back: each
/// far hole goes into the face of `result` in the plane of its old face, the only one there or else the
/// one there that holds the middle of the hole's first edge. Where the body's bridges are those that
/// the last boolean made, the bridges between far holes that lie clear of the tool stay, and the faces
/// that take far holes back have their loops mended; otherwise those faces are bridged afresh. Returns what
/// else the call did, or nothing, with `body` as it was, if some hole finds no such face. `result` is never
/// empty: a union keeps all that it is given, and a subtraction keeps the material
/// beside each far hole, which lies clear of the tool's box by the far parts' clearance, far more than the
/// widest gap that the boolean welds. Nothing fails once the body begins to change: only running out of
/// memory would leave `body` half made.
std::optional<PutBackReport> putBackFarParts(Body& body, const FarParts& far, const Body& result);

} // namespace Polykern
