#pragma once

#include "ZelxContour.h"

/// Moves by `shift` the segments of `contour` that lie wholly ahead of `start`, and has their neighbours run
/// on to meet them. A segment that shrinks to nothing on the way gives place to a corner.
void ExtendFront(ZelxContour& contour, const KvGePoint2d& start, const KvGeVector2d& shift);
