#include "model/detail/ChordFan.h"

#include "model/detail/AnglesSeen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>

namespace ZeltShape {

namespace {

/// The angles at which a chord is seen, from `low` counter-clockwise to `high`, within a turn from -pi on.
/// Where they pass the half turn, the piece from -pi on is wrapped, and `turnLow` is the low end of the
/// piece up to the half turn; else it is infinite.
struct Arc
{
    double low;
    double high;
    int chord;
    double turnLow = std::numeric_limits<double>::infinity();

    bool isWrapped() const { return turnLow <= std::numbers::pi; }

    /// Whether `other` meets this arc, one of them wrapped, also in a piece that ends at the half turn, so
    /// that the pair is found there instead: as two arcs that both pass the half turn meet there.
    bool meetsElsewhere(const Arc& other) const
    {
        return (isWrapped() && other.isWrapped()) || (isWrapped() && other.high >= turnLow) ||
               (other.isWrapped() && high >= other.turnLow);
    }
};

/// Adds to `arcs` those of `chord`, seen at `seen`, split where they pass the half turn.
void AddArcs(int chord, const AnglesSeen& seen, std::vector<Arc>& arcs)
{
    if (seen.high <= std::numbers::pi) {
        arcs.push_back({seen.low, seen.high, chord});
        return;
    }
    arcs.push_back({seen.low, std::numbers::pi, chord});
    arcs.push_back({-std::numbers::pi, seen.high - 2.0 * std::numbers::pi, chord, seen.low});
}

/// How each of `chords` is seen from `middle`.
std::vector<ChordSight> SightsOf(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle,
                                 double reach)
{
    std::vector<ChordSight> sights;
    sights.reserve(chords.size());
    for (const KvGeLineSeg2d& chord : chords)
        sights.push_back(SightFrom(middle, chord.startPoint(), chord.endPoint(), reach));
    return sights;
}

/// The chords and the arcs at which they are seen from a middle: those seen at every angle apart, the others'
/// arcs split where they pass the half turn.
class Fan
{
public:
    /// The chords seen as `sights`, each finite.
    explicit Fan(const std::vector<ChordSight>& sights) : m_isRound(sights.size(), false)
    {
        for (int chord = 0; chord < static_cast<int>(sights.size()); ++chord)
            add(chord, sights[chord]);
    }

    /// Calls `pair` with each two chords seen at angles that meet, the earlier first, once; and stops where
    /// it answers false.
    template <typename Pair>
    void forEachPair(int chordCount, const Pair& pair)
    {
        for (const int round : m_round) {
            for (int other = 0; other < chordCount; ++other) {
                const bool isLaterRound = other > round && m_isRound[other];
                if (other != round && !isLaterRound && !pair(std::min(round, other), std::max(round, other)))
                    return;
            }
        }
        std::ranges::sort(m_arcs, {}, &Arc::low);
        std::vector<Arc> open;
        for (const Arc& arc : m_arcs) {
            std::erase_if(open, [&](const Arc& earlier) { return earlier.high < arc.low; });
            for (const Arc& earlier : open) {
                if (earlier.chord != arc.chord && !earlier.meetsElsewhere(arc) &&
                    !pair(std::min(earlier.chord, arc.chord), std::max(earlier.chord, arc.chord)))
                    return;
            }
            open.push_back(arc);
        }
    }

private:
    void add(int chord, const ChordSight& sight)
    {
        if (!sight.angles) {
            m_round.push_back(chord);
            m_isRound[chord] = true;
            return;
        }
        AddArcs(chord, *sight.angles, m_arcs);
    }

    /// The chords seen at every angle, in their order, and whether each chord is one of them.
    std::vector<int> m_round;
    std::vector<bool> m_isRound;
    std::vector<Arc> m_arcs;
};

/// A chord seen over a wider arc than this pairs with much of what lies on its side of the middle.
constexpr double kWideArc = std::numbers::pi / 4.0;

/// A chord seen over a wide arc is split at a circle round the middle this many times as far from it as
/// the chord passes: beyond the circle, each of its pieces is seen over a narrow arc.
constexpr double kCircleInPassings = 8.0;

/// Chords are split only where more than this many are seen over wide arcs.
constexpr std::size_t kFewestWide = 8;

/// How the chords seen over wide arcs are split: the distance by which each chord passes the middle, the
/// chords in the order of those distances, and those seen over wide arcs.
struct Split
{
    std::vector<double> passings;
    std::vector<int> byPassing;
    std::vector<int> wide;

    double radiusOf(int chord) const { return kCircleInPassings * passings[chord]; }

    /// The chords that pass within the circle of `chord`, widened by twice the reach, nearest first.
    std::span<const int> withinCircleOf(int chord, double reach) const
    {
        const double within = radiusOf(chord) + 2.0 * reach;
        const auto end =
            std::ranges::partition_point(byPassing, [&](int other) { return passings[other] < within; });
        return {byPassing.begin(), end};
    }
};

/// How to split `chords`, as seen from `middle`, where many pass close by it but reach far from it, as
/// where the tips of spikes are drawn in past it: each of them is seen over nearly a half turn and pairs
/// with much of the rest. Split at a circle several times as far as it passes, such a chord pairs with the
/// chords that reach within the circle, and its pieces beyond the circle by their angles. None where that
/// would pair no fewer, or few chords are seen over wide arcs. The chords are seen as `sights`, each finite.
std::optional<Split> SplitOf(const std::vector<KvGeLineSeg2d>& chords, const std::vector<ChordSight>& sights,
                             const KvGePoint2d& middle, double reach)
{
    Split split;
    for (int chord = 0; chord < static_cast<int>(chords.size()); ++chord) {
        const std::optional<AnglesSeen>& seen = sights[chord].angles;
        if (!seen || seen->high - seen->low > kWideArc)
            split.wide.push_back(chord);
    }
    if (split.wide.size() <= kFewestWide)
        return std::nullopt;
    split.passings.reserve(chords.size());
    for (const KvGeLineSeg2d& chord : chords)
        split.passings.push_back(PassingDistance(middle, chord.startPoint(), chord.endPoint()));
    split.byPassing.resize(chords.size());
    std::iota(split.byPassing.begin(), split.byPassing.end(), 0);
    std::ranges::sort(split.byPassing, {}, [&](int chord) { return split.passings[chord]; });
    double withinCircles = 0.0;
    for (const int chord : split.wide)
        withinCircles += static_cast<double>(split.withinCircleOf(chord, reach).size());
    const double pairsOfWide =
        static_cast<double>(split.wide.size()) * static_cast<double>(chords.size()) / 2.0;
    if (!(withinCircles < pairsOfWide / 2.0))
        return std::nullopt;
    return split;
}

/// The pieces of `chord` that lie outside the disk of `radius` round `middle`, up to where it crosses the
/// circle and from where it crosses it again: the whole chord where it keeps outside, none where it lies
/// within.
std::vector<KvGeLineSeg2d> PiecesOutside(const KvGeLineSeg2d& chord, const KvGePoint2d& middle, double radius)
{
    const KvGeVector2d fromMiddle = chord.startPoint() - middle;
    const KvGeVector2d way = chord.endPoint() - chord.startPoint();
    // Where the chord, at `start + way * along`, lies `radius` from the middle.
    const double squaredLength = way.lengthSqrd();
    const double half = fromMiddle.dotProduct(way);
    const double discriminant = half * half - squaredLength * (fromMiddle.lengthSqrd() - radius * radius);
    if (!(squaredLength > 0.0) || !(discriminant > 0.0))
        return {chord};
    const double root = std::sqrt(discriminant);
    const double entry = (-half - root) / squaredLength;
    const double exit = (-half + root) / squaredLength;
    if (entry >= 1.0 || exit <= 0.0)
        return {chord};
    std::vector<KvGeLineSeg2d> pieces;
    if (entry > 0.0)
        pieces.emplace_back(chord.startPoint(), chord.startPoint() + way * entry);
    if (exit < 1.0)
        pieces.emplace_back(chord.startPoint() + way * exit, chord.endPoint());
    return pieces;
}

/// `pairs` (earlier, later) of `chordCount` chords, each once: by their earlier chord, and within that in the
/// order in which each later one first comes.
std::vector<std::pair<int, int>> WithoutRepeats(const std::vector<std::pair<int, int>>& pairs, int chordCount)
{
    std::vector<int> firstOfEarlier(chordCount + 1, 0);
    for (const auto& [earlier, later] : pairs)
        ++firstOfEarlier[earlier + 1];
    std::partial_sum(firstOfEarlier.begin(), firstOfEarlier.end(), firstOfEarlier.begin());
    std::vector<int> laters(pairs.size());
    std::vector<int> next(firstOfEarlier.begin(), firstOfEarlier.end() - 1);
    for (const auto& [earlier, later] : pairs)
        laters[next[earlier]++] = later;

    std::vector<std::pair<int, int>> once;
    once.reserve(pairs.size());
    std::vector<int> lastPairedWith(chordCount, -1);
    for (int earlier = 0; earlier < chordCount; ++earlier) {
        for (int place = firstOfEarlier[earlier]; place < firstOfEarlier[earlier + 1]; ++place) {
            const int later = laters[place];
            if (lastPairedWith[later] != earlier) {
                lastPairedWith[later] = earlier;
                once.emplace_back(earlier, later);
            }
        }
    }
    return once;
}

/// The chords, those seen over wide arcs as pieces beyond their circles, and the arcs at which those are
/// seen from the middle.
class SplitFan
{
public:
    /// The chords seen as `sights`, split by `split`.
    SplitFan(const std::vector<KvGeLineSeg2d>& chords, const std::vector<ChordSight>& sights,
             const KvGePoint2d& middle, const Split& split, double reach)
        : m_isWide(chords.size(), false)
    {
        for (const int chord : split.wide)
            m_isWide[chord] = true;
        for (int chord = 0; chord < static_cast<int>(chords.size()); ++chord) {
            if (!m_isWide[chord]) {
                add(chord, sights[chord]);
                continue;
            }
            for (const KvGeLineSeg2d& piece : PiecesOutside(chords[chord], middle, split.radiusOf(chord)))
                add(chord, SightFrom(middle, piece.startPoint(), piece.endPoint(), reach));
        }
    }

    /// The pairs (earlier, later) of chords of which one is seen over a wide arc and the other reaches
    /// within its circle, or whose pieces are seen at angles that meet, each once, in their order; none
    /// where more than `most` of them, each as often as it is found, come up.
    std::optional<std::vector<std::pair<int, int>>> pairs(const Split& split, double reach,
                                                          std::size_t most) const
    {
        std::vector<std::pair<int, int>> pairs;
        const auto addPair = [&](int one, int other) {
            if (one != other && pairs.size() <= most)
                pairs.emplace_back(std::min(one, other), std::max(one, other));
        };
        for (const int round : m_round) {
            for (int other = 0; other < static_cast<int>(m_isWide.size()); ++other)
                addPair(round, other);
        }
        for (const int wide : split.wide) {
            for (const int other : split.withinCircleOf(wide, reach))
                addPair(wide, other);
        }
        std::vector<Arc> arcs = m_arcs;
        std::ranges::sort(arcs, {}, &Arc::low);
        std::vector<Arc> open;
        for (const Arc& arc : arcs) {
            std::erase_if(open, [&](const Arc& earlier) { return earlier.high < arc.low; });
            for (const Arc& earlier : open)
                addPair(earlier.chord, arc.chord);
            open.push_back(arc);
        }
        if (pairs.size() > most)
            return std::nullopt;
        return WithoutRepeats(pairs, static_cast<int>(m_isWide.size()));
    }

private:
    /// Files the arcs at which a piece of `chord`, seen as `sight`, is seen; or the chord as seen at every
    /// angle, where the piece may be.
    void add(int chord, const ChordSight& sight)
    {
        if (!sight.angles) {
            m_round.push_back(chord);
            return;
        }
        AddArcs(chord, *sight.angles, m_arcs);
    }

    std::vector<bool> m_isWide;
    std::vector<int> m_round;
    std::vector<Arc> m_arcs;
};

/// Calls `pair` with the pairs of `chords`, seen as `sights`, that they give split by `split`, in their
/// order; and stops where it answers false. Answers false, before any pair, where more than `most` come up,
/// each as often as it is found.
template <typename Pair>
bool ForEachPairOfSplitFan(const std::vector<KvGeLineSeg2d>& chords, const std::vector<ChordSight>& sights,
                           const KvGePoint2d& middle, const Split& split, double reach, std::size_t most,
                           const Pair& pair)
{
    const SplitFan fan(chords, sights, middle, split, reach);
    const std::optional<std::vector<std::pair<int, int>>> pairs = fan.pairs(split, reach, most);
    if (!pairs)
        return false;
    for (const auto& [earlier, later] : *pairs) {
        if (!pair(earlier, later))
            break;
    }
    return true;
}

/// A split fan may find each pair more than once; it gives up where it finds more than this many times as
/// many as may be handed over, so that what it keeps stays in proportion to that.
constexpr std::size_t kMostFoundForEachHandedOver = 4;

/// Calls `visit` with the pairs that `ForEachChordPairByAngle` hands over for which `keeps` holds.
template <typename Keeps>
bool ForEachKeptPairByAngle(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle, double reach,
                            std::size_t most, const Keeps& keeps,
                            const std::function<bool(int earlier, int later)>& visit)
{
    if (chords.empty())
        return true;
    std::size_t handedOver = 0;
    bool isWithinMost = true;
    const auto handOver = [&](int earlier, int later) {
        isWithinMost = handedOver < most;
        if (!isWithinMost)
            return false;
        ++handedOver;
        return !keeps(earlier, later) || visit(earlier, later);
    };
    const std::vector<ChordSight> sights = SightsOf(chords, middle, reach);
    if (!std::ranges::all_of(sights, &ChordSight::isFinite))
        return false;
    if (const std::optional<Split> split = SplitOf(chords, sights, middle, reach)) {
        const std::size_t mostFound =
            most > std::numeric_limits<std::size_t>::max() / kMostFoundForEachHandedOver
                ? std::numeric_limits<std::size_t>::max()
                : kMostFoundForEachHandedOver * most;
        return ForEachPairOfSplitFan(chords, sights, middle, *split, reach, mostFound, handOver) &&
               isWithinMost;
    }
    Fan(sights).forEachPair(static_cast<int>(chords.size()), handOver);
    return isWithinMost;
}

} // namespace

KvGePoint2d MedianStartOf(const std::vector<KvGeLineSeg2d>& chords)
{
    if (chords.empty())
        return {};
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(chords.size());
    ys.reserve(chords.size());
    for (const KvGeLineSeg2d& chord : chords) {
        xs.push_back(chord.startPoint().x);
        ys.push_back(chord.startPoint().y);
    }
    const std::size_t half = chords.size() / 2;
    const auto offset = static_cast<std::ptrdiff_t>(half);
    std::ranges::nth_element(xs, xs.begin() + offset);
    std::ranges::nth_element(ys, ys.begin() + offset);
    return {xs[half], ys[half]};
}

bool ForEachChordPairByAngle(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle,
                             double reach, std::size_t most,
                             const std::function<bool(int earlier, int later)>& visit)
{
    return ForEachKeptPairByAngle(
        chords, middle, reach, most, [](int, int) { return true; }, visit);
}

bool ForEachChordPairByAngle(const std::vector<KvGeLineSeg2d>& chords, const std::vector<SegmentBox>& boxes,
                             const KvGePoint2d& middle, double reach, std::size_t most,
                             const std::function<bool(int earlier, int later)>& visit)
{
    const auto boxesMeet = [&](int earlier, int later) { return boxes[earlier].meets(boxes[later]); };
    return ForEachKeptPairByAngle(chords, middle, reach, most, boxesMeet, visit);
}

std::optional<std::vector<std::pair<int, int>>> ChordPairsByAngle(const std::vector<KvGeLineSeg2d>& chords,
                                                                  const KvGePoint2d& middle, double reach,
                                                                  std::size_t most)
{
    std::vector<std::pair<int, int>> pairs;
    const bool isAll = ForEachChordPairByAngle(chords, middle, reach, most, [&](int earlier, int later) {
        pairs.emplace_back(earlier, later);
        return true;
    });
    if (!isAll)
        return std::nullopt;
    return pairs;
}

} // namespace ZeltShape
