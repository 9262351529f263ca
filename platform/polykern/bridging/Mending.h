#pragma once

#include "detail/OrientedBox.h"
#include "detail/Topology.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// Mending the loop of a face that takes back far holes still bridged as they were.
namespace Polykern::bridging {

struct KeptBlocks;

/// A hole that comes into the face with the piece of loop that it lies in.
struct HeldHole
{
    Edge* first;            ///< A half-edge of the hole.
    int piece;              ///< Which of the pieces given it lies in.
    const OrientedBox* box; ///< Of its corners.
};

/// The holes that a face takes back, found by place.
class HeldHoles
{
public:
    /// Appends to `found` each hole held that meets `box`, and for each bridge between two of them that
    /// meets it, one of its ends, in an order that depends on nothing but the holes and the box; and perhaps
    /// a few more.
    virtual void holesMeeting(const OrientedBox& box, std::vector<HeldHole>& found) = 0;

protected:
    ~HeldHoles() = default;
};

/// A bridge of the face that held the holes, taken out, to be made again where both its ends still stand.
struct BridgeAgain
{
    std::array<Point3d, 2> ends; ///< Where it ran from and to.
    /// At each end the half-edge of a held hole that leaves it, or null where the end lay on a contour
    /// that the face's own contours take the place of, found again by its point.
    std::array<Edge*, 2> corners;
    std::array<int, 2> pieces; ///< The piece of each end that has a corner.
};

/// What a face is mended from: its own contours, the pieces of loop that it takes back, each holding
/// held holes joined by the bridges that they kept, and the bridges that joined those pieces before.
struct Mending
{
    std::vector<Edge*> contours; ///< The face's own, each a loop of its own that names the face.
    /// Which of `contours` is the outline, where the caller knows it; else the largest about the normal is.
    std::optional<std::size_t> outline;
    /// A half-edge of each piece, a loop of its own, but for those in `piecesOnOutline`.
    std::vector<Edge*> pieces;
    /// Of `pieces`, by place, those that a bridge kept joins to the outline already: they lie in its loop.
    std::vector<int> piecesOnOutline;
    /// The holes of all pieces, whose loops hold the bridges kept: given for the call that mends the face.
    HeldHoles* holes = nullptr;
    std::vector<BridgeAgain> bridges; ///< To be made again where they can.
    /// By piece: where its bridges were taken out, the holes at their ends with them.
    std::vector<OrientedBox> pieceSeeds;
    /// Where the caller knows that the corners of the outline's contour stand as they did when these blocks
    /// were made: the outline's blocks, used again where they fit it.
    std::shared_ptr<const KeptBlocks> outlineBlocks;
    /// Where given, gets the outline's blocks, as used or made, where it is long enough to have them.
    std::shared_ptr<const KeptBlocks>* keptOutlineBlocks = nullptr;
};

/// A bridge that mending made, as the half of it that leads away from the face's outline, by which the loop
/// first leads into the part that it reaches: with the half-edges of the contours that leave its ends.
struct MadeBridge
{
    const Edge* bridge;
    const Edge* leaving;
    const Edge* reaching;
};

/// Joins the face's own contours and the pieces into one loop and makes it the face's: the bridges taken
/// out are made again where both ends still stand and they join what is not yet joined, and each part
/// left over gets a short bridge with a clear view, found among the contours and bridges in a window about
/// it: the shortest to the nearest corner of some contour there, or else the shortest of all. Every bridge
/// given, kept or to be made again, must lie clear of all that is new in the face, so that nothing blocks
/// it that did not in the face that held the holes, where nothing did. False where some part finds no
/// bridge, with the loops joined only in part: the caller then takes the bridges out again and bridges the
/// contours afresh. Where it succeeds, `made` gets each bridge made, by which the outline reaches the
/// other parts.
bool mendLoop(Topology& topology, Face* face, const Mending& mending, std::vector<MadeBridge>& made);

/// Takes every bridge out of the loops of `contours`, each given by a half-edge of it, so that each is a
/// loop of its own again, and releases its halves. Every bridge must join two of the contours.
void takeBridgesOut(Topology& topology, const std::vector<Edge*>& contours);

} // namespace Polykern::bridging
