#include "model/detail/CircleCut.h"

#include <algorithm>
#include <cmath>

namespace ZeltShape {

namespace {

/// How far a point computed on a chord may be off, for each unit of the distances of its ends from the
/// middle, and more.
constexpr double kRounding = 1e-12;

} // namespace

CircleCut CutAtCircle(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end,
                      double radius)
{
    const KvGeVector2d fromMiddle = start - middle;
    const KvGeVector2d way = end - start;
    CircleCut cut{{}, 0, radius + kRounding * (fromMiddle.length() + (end - middle).length())};
    const double lengthSquared = way.lengthSqrd();
    if (!(lengthSquared > 0.0))
        return cut;

    // In parts of the chord from its start: the foot of the middle on its line, and how far on either
    // side of the foot the line lies within the circle.
    const double foot = -fromMiddle.dotProduct(way) / lengthSquared;
    const double offLine = (fromMiddle + way * foot).length();
    const double halfWithin = std::sqrt(std::max(radius * radius - offLine * offLine, 0.0) / lengthSquared);
    const double enters = foot - halfWithin;
    const double leaves = foot + halfWithin;
    if (enters > 0.0)
        cut.pieces[cut.pieceCount++] = {start, start + way * std::min(enters, 1.0)};
    if (leaves < 1.0)
        cut.pieces[cut.pieceCount++] = {start + way * std::max(leaves, 0.0), end};
    return cut;
}

} // namespace ZeltShape
