#pragma once

#include "detail/Topology.h"

namespace Polykern {

/// Cuts a planar face into triangles, as near to equilateral as its edges allow, and returns them. The
/// face itself becomes the first.
std::vector<Face*> triangulate(Topology& topology, Face* face);

} // namespace Polykern
