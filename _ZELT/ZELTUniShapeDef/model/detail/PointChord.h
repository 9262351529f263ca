#pragma once

#include "KvGeLines.h"
#include "KvGeTol.h"

namespace ZeltShape {

/// Whether the chord from `start` to `end` is so short that the host takes it for a point, and so finds it
/// to cross no segment: the test that its segments' intersection makes first, with the same tolerance.
inline bool IsPointChord(const KvGePoint2d& start, const KvGePoint2d& end)
{
    return (end - start).isZeroLength(KvGeContext::gTol);
}

} // namespace ZeltShape
