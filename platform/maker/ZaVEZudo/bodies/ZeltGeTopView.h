#pragma once

#include "KvGeCircArc2d.h"
#include "PolykernEntities.h"
#include "ZaVEZudo_export.h"

/// What restores the circles of a faceted body that is seen from above.
namespace ZeltGe {

/// Whether the edge is a chord of a circle that is horizontal after `view`. `circle` is then the whole
/// of it seen from above, running the edge's way.
ZAVEZUDO_EXPORT bool IsOnCircleInTopView(const Polykern::Edge* edge, const KvGeMatrix3d& view,
                                         KvGeCircArc2d& circle);

/// Where the start of `edge`, the end of a chord of `circle`, would lie had the circle not been faceted:
/// a chord that was cut short meets the circle along the edge that cut it. False, with `moved`
/// untouched, for a point at the centre.
ZAVEZUDO_EXPORT bool MoveCircPointInTopView(const Polykern::Edge* edge, const KvGeCircArc2d& circle,
                                            KvGePoint2d& moved);

/// A positive 32-bit hash of the edge's circle, or of its direction if it has none.
ZAVEZUDO_EXPORT long DirHash(const Polykern::Edge* edge);

} // namespace ZeltGe
