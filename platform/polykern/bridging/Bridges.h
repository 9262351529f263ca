#pragma once

#include "detail/FlatBox.h"
#include "detail/Topology.h"
#include "detail/UnsetRow.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Polykern {

/// What bridging the contours of a face gave, for a later bridging of the same contours and a few more:
/// the contours' corners, contour after contour, what was measured of each contour, and the bridges
/// between them, counted over all contours, in the order made, each from its corner on the contour that
/// comes first. It is kept only where every bridge was made with a clear view and every candidate turned
/// down was blocked or joined contours already joined, as more contours would still block it or join
/// them.
struct BridgeRecord
{
    /// What bridging measured of a contour, counted from its first corner: where it lies in the plane,
    /// in the coordinates that the bridging flattens its corners to, as the centre of its corners, the
    /// radius of the ball about it that holds them and the box that its edges reach as obstacles to
    /// bridges; and its area, by which the outline is chosen.
    struct ContourMeasures
    {
        Point2d center;
        double radius;
        FlatBox reach;
        double area;
    };

    Plane plane;
    UnsetRow<Point3d> corners;
    /// The half-edges of the corners, as the face had them when the record was made, and the topology
    /// whose they are: only for a bridging that is told which of them are still as they were.
    std::unique_ptr<Edge*[]> cornerEdges;
    std::uint64_t topologySerial = 0;
    std::vector<int> contourEnds; ///< Where the corners of each contour end.
    std::vector<ContourMeasures> contourMeasures;
    std::vector<std::pair<int, int>> bridges;
    std::vector<std::pair<int, int>> bridgeContours; ///< The contours of the two ends of each bridge.
    /// How many of the bridges were taken over from the record of the face that this one continues;
    /// none where all were searched.
    std::size_t takenOverCount = 0;

    /// Where the corners of contour `contour` begin.
    int firstCornerOf(int contour) const { return contour == 0 ? 0 : contourEnds[contour - 1]; }
    int cornerCountOf(int contour) const { return contourEnds[contour] - firstCornerOf(contour); }
};

/// What `bridgeContours` is given where no contour is vouched for.
inline constexpr std::size_t kNoneUntouched = std::numeric_limits<std::size_t>::max();

/// Makes the loop of `face` from its contours, each given by one half-edge: the one with the largest area
/// is the outline, and the others are joined to it by the shortest bridges. Of equally short bridges,
/// those between lower points are taken, so the bridges of a face bridged afresh depend neither on the
/// order of the contours nor on the corner at which each is given. A vertex that lies alone in the face is
/// given as a half-edge that is its own next. The contours' half-edges need not name `face` yet: every
/// half-edge of the loop made does once the call returns. Should it throw, which nothing but running out of
/// memory is known to cause, they and the bridges made may still name another face.
///
/// `earlier`, if given, is a face that this one continues, as a face of a boolean's result continues one
/// of its operand's; it is only read during the call. Where `face` lies in the plane of `earlier` and
/// has all the contours that `earlier` was last bridged from, both to the bit, and a few more, the
/// bridges between those contours are taken over, but for those that a new contour blocks, and only the
/// pairs with a new contour are searched. The bridges then depend on those taken over, and may differ
/// from those of a face bridged afresh; where the contours can't all be joined so, they are all searched.
/// Only a face of many contours and no lone vertices may keep what the next such call needs; others keep
/// nothing.
///
/// The caller vouches for the contours from `firstUntouched` on: each that begins at the half-edge at
/// which a contour of the last bridging of `earlier` began is that contour still, the same half-edges in
/// the same order at the same points, as where nothing has changed them since. Those are taken from what
/// that bridging kept, rather than walked and found again by their corners.
POLYKERNLIB_EXPORT void bridgeContours(Topology& topology, Face* face, const std::vector<Edge*>& contours,
                                       const Face* earlier = nullptr,
                                       std::size_t firstUntouched = kNoneUntouched);

/// The record that a face keeps through a rigid move: `record` with its corners moved by `map`, as the
/// move moves the vertices, and `plane`, the face's plane after the move. The bridges stay, as a rigid
/// move keeps what each had a clear view of; the contours are measured again in the new plane.
std::shared_ptr<const BridgeRecord> movedBridgeRecord(const BridgeRecord& record, const Plane& plane,
                                                      const Transf3d& map);

/// The reverse: takes the bridges out of `face` and returns its contours.
POLYKERNLIB_EXPORT std::vector<Edge*> unbridge(Topology& topology, const Face* face);

/// Whether a line from the start of `corner` towards `target` sets out into the face there, the face that
/// `corner` names.
bool opensTowards(const Edge* corner, const Point3d& target);

/// `Topology::connect` for corners of which either may be a lone vertex. The half-edge that stood for
/// such a vertex is replaced, in the loop and in the argument.
Edge* connectCorners(Topology& topology, Edge*& from, Edge*& to, bool isBridge);

} // namespace Polykern
