#pragma once

#include "KvGePoint2d.h"

#include <optional>

namespace ZeltShape {

/// The angles at which a chord is seen from a point, from `low` counter-clockwise to `high`: `low` no more
/// than a half turn either way, `high` less than a turn on from it, and so beyond the half turn where the
/// angles wrap round.
struct AnglesSeen
{
    double low;
    double high;
};

/// How far the chord from `start` to `end` passes from `middle`.
double PassingDistance(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end);

/// How a chord is seen from a point.
struct ChordSight
{
    /// The angles at which every point within twice the reach of the chord is seen; none where the chord
    /// passes within a few reaches of the point or is seen over nearly a half turn, so that it may be seen
    /// at every angle, or where it is not seen finitely.
    std::optional<AnglesSeen> angles;
    /// Whether the chord's ends, from the point, and how far it passes from it are finite numbers.
    bool isFinite;
};

/// How the chord from `start` to `end` is seen from `middle`, the points near it being those within twice
/// `reach`.
ChordSight SightFrom(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end,
                     double reach);

} // namespace ZeltShape
