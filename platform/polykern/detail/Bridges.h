#pragma once

#include "detail/Topology.h"

namespace Polykern {

/// Makes the loop of `face` from its contours, each given by one half-edge: the one with the largest area
/// is the outline, and the others are joined to it by the shortest bridges. A vertex that lies alone in
/// the face is given as a half-edge that is its own next.
void bridgeContours(Topology& topology, Face* face, const std::vector<Edge*>& contours);

/// The reverse: takes the bridges out of `face` and returns its contours.
std::vector<Edge*> unbridge(Topology& topology, const Face* face);

/// Whether a line from the start of `corner` towards `target` sets out into the face there.
bool opensTowards(const Edge* corner, const Point3d& target);

/// `Topology::connect` for corners of which either may be a lone vertex. The half-edge that stood for
/// such a vertex is replaced, in the loop and in the argument.
Edge* connectCorners(Topology& topology, Edge*& from, Edge*& to, bool isBridge);

} // namespace Polykern
