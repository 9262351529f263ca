#pragma once

#include "KvGeLines.h"
#include "KvGePoint2d.h"
#include "model/detail/SameBits.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ZeltShape {

/// The angles at which a chord is seen from a point, from `low` counter-clockwise to `high`: `low` no more
/// than a half turn either way, `high` less than a turn on from it, and so beyond the half turn where the
/// angles wrap round.
struct AnglesSeen
{
    double low;
    double high;
};

/// How far the chord from `start` to `end`, both measured from a middle, passes from it.
inline double DistanceFromMiddle(const KvGeVector2d& start, const KvGeVector2d& end)
{
    const KvGeVector2d way = end - start;
    const double lengthSquared = way.lengthSqrd();
    const double along =
        lengthSquared > 0.0 ? std::clamp(-start.dotProduct(way) / lengthSquared, 0.0, 1.0) : 0.0;
    return (start + way * along).length();
}

/// How far the chord from `start` to `end` passes from `middle`.
inline double PassingDistance(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end)
{
    return DistanceFromMiddle(start - middle, end - middle);
}

/// How a chord is seen from a point.
struct ChordSight
{
    /// The angles at which every point within twice the reach of the chord is seen; none where the chord
    /// passes within a few reaches of the point or is seen over nearly a half turn, so that it may be seen
    /// at every angle, or where it is not seen finitely.
    std::optional<AnglesSeen> angles;
    /// Whether the chord's ends, from the point, and how far it passes from it are finite numbers.
    bool isFinite;
    /// How far the chord passes from the point, as `PassingDistance` tells.
    double passing;
};

/// How the chord from `start` to `end` is seen from `middle`, the points near it being those within twice
/// `reach`.
ChordSight SightFrom(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end,
                     double reach);

/// The angles at which the ends of a chord are seen from a middle, each where it was worked out: kept with
/// the chord, so that a chord that shares an end with another, or keeps one as it changes, is not measured
/// at that end again.
struct EndAngles
{
    std::optional<double> start;
    std::optional<double> end;
};

/// The same as `SightFrom` above, to the bit, taking the angle of each end from `known` where it holds one
/// and keeping there each that it works out. `known` holds only angles at which these very ends are seen
/// from `middle`.
ChordSight SightFrom(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end,
                     double reach, EndAngles& known);

/// How each of `chords` is seen from `middle`, as `SightFrom` tells, and in `endAngles` the angles at which
/// the ends of each are seen, where they were measured: where the chords run on from one another, each end
/// is measured once.
std::vector<ChordSight> SightsFrom(const KvGePoint2d& middle, const std::vector<KvGeLineSeg2d>& chords,
                                   double reach, std::vector<EndAngles>& endAngles);

/// The angles of the ends of a chord from `start` to `end` that `known`, those of a chord from
/// `knownStart` to `knownEnd`, holds for the same points, to the bit.
inline EndAngles AnglesAtSameEnds(const EndAngles& known, const KvGePoint2d& knownStart,
                                  const KvGePoint2d& knownEnd, const KvGePoint2d& start,
                                  const KvGePoint2d& end)
{
    const auto angleAt = [&](const KvGePoint2d& point) -> std::optional<double> {
        if (known.start && IsSameBits(point, knownStart))
            return known.start;
        if (known.end && IsSameBits(point, knownEnd))
            return known.end;
        return std::nullopt;
    };
    return {angleAt(start), angleAt(end)};
}

} // namespace ZeltShape
