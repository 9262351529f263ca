#pragma once

#include "detail/Topology.h"

#include <vector>

namespace Polykern::bridging {

/// Makes the loop of `face` from its contours, each given by one half-edge: the one with the largest area
/// is the outline, and the others are joined to it by the shortest bridges. Of equally short bridges,
/// those between lower points are taken, so the bridges of a face bridged afresh depend neither on the
/// order of the contours nor on the corner at which each is given. A vertex that lies alone in the face is
/// given as a half-edge that is its own next. The contours' half-edges need not name `face` yet: every
/// half-edge of the loop made does once the call returns. Where one of the contours holds the others, as a
/// face's outline does, nothing but running out of memory makes it throw; should it throw, they and the
/// bridges made may still name another face.
POLYKERNLIB_EXPORT void bridgeContours(Topology& topology, Face* face, const std::vector<Edge*>& contours);

/// The reverse: takes the bridges out of `face` and returns its contours.
POLYKERNLIB_EXPORT std::vector<Edge*> unbridge(Topology& topology, const Face* face);

/// Of `contours`, each a loop given by one half-edge, the one of the largest area about `normal`: the first
/// of those that have it.
std::size_t largestContour(const std::vector<Edge*>& contours, const Vector3d& normal);

/// `Topology::connect` for corners of which either may be a lone vertex. The half-edge that stood for
/// such a vertex is replaced, in the loop and in the argument.
Edge* connectCorners(Topology& topology, Edge*& from, Edge*& to, bool isBridge);

} // namespace Polykern::bridging
