#pragma once

#include "model/detail/OutlineEdges.h"
#include "model/detail/Vertices.h"

#include <cstddef>

namespace ZeltShape {

/// Whether some point within `hair` of the segment from `start` to `end` may lie within the outline of
/// `edges`, `outline` closed by repetition, and no nearer than `reach` plus twice `hair` to each of its
/// edges. It answers no only where it finds each such point nearer than that to some edge, or outside the
/// outline where no edge comes within twice `hair`: walking along the segment, it asks first the few edges
/// on either side of edge `nearEdge`, then those that come near each point it has not yet found near one,
/// and a point that none comes within half of `reach` of tells about the segment within that of it. It
/// asks no more than `edgesLeft` edges near those points, counting them off, and answers yes where that is
/// not enough, as where edges crowd round the segment. So a segment shifted off an edge of a part that
/// vanishes, as the side of a thin spike shrunk by more than it is wide, is told to lie clear nowhere at
/// the cost of a few edges.
bool MayLieClearWithin(OutlineEdges& edges, const Vertices& outline, int nearEdge, const KvGePoint2d& start,
                       const KvGePoint2d& end, double reach, double hair, std::size_t& edgesLeft);

} // namespace ZeltShape
