#include "model/detail/ChordFan.h"

#include "model/detail/AnglesSeen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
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

    /// The arcs of the chords seen over some, and the chords seen at every angle, in their order.
    const std::vector<Arc>& arcs() const { return m_arcs; }
    const std::vector<int>& round() const { return m_round; }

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

/// How to split `chords`, as seen from a middle, where many pass close by it but reach far from it, as
/// where the tips of spikes are drawn in past it: each of them is seen over nearly a half turn and pairs
/// with much of the rest. Split at a circle several times as far as it passes, such a chord pairs with the
/// chords that reach within the circle, and its pieces beyond the circle by their angles. None where that
/// would pair no fewer, or few chords are seen over wide arcs. The chords are seen from the middle as
/// `sights`, each finite.
std::optional<Split> SplitOf(const std::vector<KvGeLineSeg2d>& chords, const std::vector<ChordSight>& sights,
                             double reach)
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
    for (const ChordSight& sight : sights)
        split.passings.push_back(sight.passing);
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
    /// The chords seen as `sights`, their ends at `endAngles` where those were measured, split by `split`.
    SplitFan(const std::vector<KvGeLineSeg2d>& chords, const std::vector<ChordSight>& sights,
             const std::vector<EndAngles>& endAngles, const KvGePoint2d& middle, const Split& split,
             double reach)
        : m_isWide(chords.size(), false)
    {
        for (const int chord : split.wide)
            m_isWide[chord] = true;
        for (int chord = 0; chord < static_cast<int>(chords.size()); ++chord) {
            if (!m_isWide[chord]) {
                add(chord, sights[chord]);
                continue;
            }
            const KvGeLineSeg2d& whole = chords[chord];
            for (const KvGeLineSeg2d& piece : PiecesOutside(whole, middle, split.radiusOf(chord))) {
                EndAngles known = AnglesAtSameEnds(endAngles[chord], whole.startPoint(), whole.endPoint(),
                                                   piece.startPoint(), piece.endPoint());
                add(chord, SightFrom(middle, piece.startPoint(), piece.endPoint(), reach, known));
            }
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

    /// The arcs of the chords' pieces, and the chords of the pieces that may be seen at every angle, a chord
    /// once for each such piece.
    const std::vector<Arc>& arcs() const { return m_arcs; }
    const std::vector<int>& round() const { return m_round; }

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

/// A split fan may find each pair more than once; it gives up where it finds more than this many times as
/// many as may be handed over, so that what it keeps stays in proportion to that.
constexpr std::size_t kMostFoundForEachHandedOver = 4;

/// `arcs` in the order of their low ends.
std::vector<Arc> ArcsByLow(const std::vector<Arc>& arcs)
{
    std::vector<Arc> byLow = arcs;
    std::ranges::sort(byLow, {}, &Arc::low);
    return byLow;
}

/// How many of the pairs of `byLow`, arcs in the order of their low ends, each once, meet: all of them but
/// those of which one ends before the other starts.
std::size_t MeetingArcPairs(const std::vector<Arc>& byLow)
{
    std::vector<double> highs;
    highs.reserve(byLow.size());
    for (const Arc& arc : byLow)
        highs.push_back(arc.high);
    std::ranges::sort(highs);
    std::size_t apart = 0;
    std::size_t endedBefore = 0;
    for (const Arc& arc : byLow) {
        const double low = arc.low;
        while (endedBefore < highs.size() && highs[endedBefore] < low)
            ++endedBefore;
        apart += endedBefore;
    }
    return byLow.size() * (byLow.size() - 1) / 2 - apart;
}

/// Chords seen from a middle, split at circles where many are seen over wide arcs, to be paired by the
/// arcs at which they are seen.
class SeenChords
{
public:
    SeenChords(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle, double reach)
        : m_chordCount(static_cast<int>(chords.size())), m_reach(reach),
          m_sights(SightsFrom(middle, chords, reach, m_endAngles)),
          m_isFinite(std::ranges::all_of(m_sights, &ChordSight::isFinite))
    {
        if (!m_isFinite)
            return;
        m_split = SplitOf(chords, m_sights, reach);
        if (m_split)
            m_splitFan.emplace(chords, m_sights, m_endAngles, middle, *m_split, reach);
        else
            m_fan.emplace(m_sights);
    }

    /// Whether every chord's ends are finite points; else no pair is found.
    bool isFinite() const { return m_isFinite; }

    /// No fewer than the pairs that `forEachPair` finds, each counted as often as it is found: as many as
    /// there are chords for each chord or piece seen at every angle, one for each chord within the circle
    /// of each chord split, and one for each two arcs that meet. Only where the chords are finite; `byLow`
    /// holds the arcs in the order of their low ends.
    std::size_t mostPairsFound(const std::vector<Arc>& byLow) const
    {
        std::size_t withinCircles = 0;
        if (m_split) {
            for (const int wide : m_split->wide)
                withinCircles += m_split->withinCircleOf(wide, m_reach).size();
        }
        return round().size() * static_cast<std::size_t>(m_chordCount) + withinCircles +
               MeetingArcPairs(byLow);
    }

    /// Calls `handOver` with each pair (earlier, later) of chords that may come within the reach of each
    /// other, once, until it answers false. Answers false where the chords are not finite, or more than
    /// `most` pairs come up: then `handOver` must have answered false.
    template <typename HandOver>
    bool forEachPair(std::size_t most, const HandOver& handOver)
    {
        if (!m_isFinite)
            return false;
        if (!m_split) {
            m_fan->forEachPair(m_chordCount, handOver);
            return true;
        }
        const std::size_t mostFound =
            most > std::numeric_limits<std::size_t>::max() / kMostFoundForEachHandedOver
                ? std::numeric_limits<std::size_t>::max()
                : kMostFoundForEachHandedOver * most;
        const std::optional<std::vector<std::pair<int, int>>> pairs =
            m_splitFan->pairs(*m_split, m_reach, mostFound);
        if (!pairs)
            return false;
        for (const auto& [earlier, later] : *pairs) {
            if (!handOver(earlier, later))
                break;
        }
        return true;
    }

    int chordCount() const { return m_chordCount; }
    double reach() const { return m_reach; }
    /// How the chords were split, where they were. Only where the chords are finite, as are the arcs at
    /// which the chords or their pieces are seen and the chords seen at every angle, a chord once for each
    /// such piece.
    const std::optional<Split>& split() const { return m_split; }
    const std::vector<Arc>& arcs() const { return m_split ? m_splitFan->arcs() : m_fan->arcs(); }
    const std::vector<int>& round() const { return m_split ? m_splitFan->round() : m_fan->round(); }

private:
    int m_chordCount;
    double m_reach;
    /// The angles at which the ends of the chords are seen, where they were measured; filled as the chords
    /// are first seen.
    std::vector<EndAngles> m_endAngles;
    std::vector<ChordSight> m_sights;
    bool m_isFinite;
    std::optional<Split> m_split;
    std::optional<Fan> m_fan;
    std::optional<SplitFan> m_splitFan;
};

/// Calls `visit` with the pairs that `seen` hands over, up to `most`, for which `keeps` holds; answers
/// whether it handed over all.
template <typename Keeps>
bool ForEachKeptPair(SeenChords& seen, std::size_t most, const Keeps& keeps,
                     const std::function<bool(int earlier, int later)>& visit)
{
    std::size_t handedOver = 0;
    bool isWithinMost = true;
    const auto handOver = [&](int earlier, int later) {
        isWithinMost = handedOver < most;
        if (!isWithinMost)
            return false;
        ++handedOver;
        return !keeps(earlier, later) || visit(earlier, later);
    };
    return seen.forEachPair(most, handOver) && isWithinMost;
}

/// Calls `visit` with the pairs that `ForEachChordPairByAngle` hands over for which `keeps` holds.
template <typename Keeps>
bool ForEachKeptPairByAngle(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle, double reach,
                            std::size_t most, const Keeps& keeps,
                            const std::function<bool(int earlier, int later)>& visit)
{
    if (chords.empty())
        return true;
    SeenChords seen(chords, middle, reach);
    return ForEachKeptPair(seen, most, keeps, visit);
}

} // namespace

/// The arcs at which chords are seen, by chord and in groups of widths within a factor of two, each group by
/// where the arcs start; the chords seen at every angle; and, where the chords were split, how. A search
/// for the arcs that meet one looks in each group only from where an arc as wide as the group's widest
/// would have to start to reach it.
struct ChordPartnersByAngle::Index
{
    /// Arcs of about one width, by their low ends, and the widest of them.
    struct Group
    {
        double widest = 0.0;
        std::vector<Arc> byLow;
    };

    /// Angles may be off by rounding by far less than this, in all that a search for arcs adds up.
    static constexpr double kSearchSlack = 1e-9;

    /// The chords of `seen`, whose arcs `byLow` holds in the order of their low ends, with their `boxes`.
    Index(const SeenChords& seen, const std::vector<Arc>& byLow, std::vector<SegmentBox> boxes)
        : chordCount(seen.chordCount()), reach(seen.reach()), split(seen.split()), boxes(std::move(boxes)),
          isRound(static_cast<std::size_t>(chordCount), false),
          lastSearchOf(static_cast<std::size_t>(chordCount), 0)
    {
        for (const int chord : seen.round()) {
            if (!isRound[chord])
                round.push_back(chord);
            isRound[chord] = true;
        }
        if (split) {
            isWide.assign(static_cast<std::size_t>(chordCount), false);
            for (const int chord : split->wide)
                isWide[chord] = true;
        }
        fileArcs(seen.arcs(), byLow);
    }

    /// Files `arcs`, which `byLow` holds in the order of their low ends, by chord and in groups by their
    /// widths.
    void fileArcs(const std::vector<Arc>& arcs, const std::vector<Arc>& byLow)
    {
        firstArcOf.assign(static_cast<std::size_t>(chordCount) + 1, 0);
        for (const Arc& arc : arcs)
            ++firstArcOf[static_cast<std::size_t>(arc.chord) + 1];
        std::partial_sum(firstArcOf.begin(), firstArcOf.end(), firstArcOf.begin());
        arcsByChord.resize(arcs.size());
        std::vector<std::size_t> next(firstArcOf.begin(), firstArcOf.end() - 1);
        for (const Arc& arc : arcs)
            arcsByChord[next[arc.chord]++] = arc;

        if (!byLow.empty())
            fileInGroups(byLow);
    }

    /// Files `byLow`, arcs by their low ends, in groups by their widths, each by their low ends.
    void fileInGroups(const std::vector<Arc>& byLow)
    {
        std::vector<int> exponents;
        exponents.reserve(byLow.size());
        for (const Arc& arc : byLow) {
            int exponent = 0;
            std::frexp(arc.high - arc.low, &exponent);
            exponents.push_back(exponent);
        }
        const auto [fewest, most] = std::ranges::minmax(exponents);
        groups.resize(static_cast<std::size_t>(most - fewest) + 1);
        for (std::size_t place = 0; place < byLow.size(); ++place) {
            const int group = exponents[place] - fewest;
            Group& into = groups[static_cast<std::size_t>(group)];
            into.widest = std::max(into.widest, byLow[place].high - byLow[place].low);
            into.byLow.push_back(byLow[place]);
        }
    }

    /// Calls `visit` with the chord of each arc that meets `arc`, ends included.
    template <typename Visit>
    void forEachMeetingArc(const Arc& arc, const Visit& visit) const
    {
        for (const Group& group : groups) {
            if (group.byLow.empty())
                continue;
            const double from = arc.low - group.widest - kSearchSlack;
            auto other = std::ranges::lower_bound(group.byLow, from, {}, &Arc::low);
            for (; other != group.byLow.end() && other->low <= arc.high; ++other) {
                if (other->high >= arc.low)
                    visit(other->chord);
            }
        }
    }

    int chordCount;
    double reach;
    std::optional<Split> split;
    std::vector<SegmentBox> boxes;
    std::vector<bool> isRound;
    std::vector<int> round;
    std::vector<bool> isWide;
    std::vector<std::size_t> firstArcOf;
    std::vector<Arc> arcsByChord;
    std::vector<Group> groups;
    /// The last search that found each chord.
    mutable std::vector<std::uint32_t> lastSearchOf;
    mutable std::uint32_t search = 0;
};

ChordPartnersByAngle::ChordPartnersByAngle(std::unique_ptr<Index> index) : m_index(std::move(index)) {}
ChordPartnersByAngle::ChordPartnersByAngle(ChordPartnersByAngle&&) noexcept = default;
ChordPartnersByAngle& ChordPartnersByAngle::operator=(ChordPartnersByAngle&&) noexcept = default;
ChordPartnersByAngle::~ChordPartnersByAngle() = default;

std::vector<int> ChordPartnersByAngle::partnersOf(int chord) const
{
    const Index& index = *m_index;
    ++index.search;
    std::vector<int> partners;
    const SegmentBox& box = index.boxes[chord];
    const auto consider = [&](int other) {
        if (other == chord || index.lastSearchOf[other] == index.search)
            return;
        index.lastSearchOf[other] = index.search;
        if (box.meets(index.boxes[other]))
            partners.push_back(other);
    };
    if (index.isRound[chord]) {
        for (int other = 0; other < index.chordCount; ++other)
            consider(other);
        return partners;
    }
    for (const int other : index.round)
        consider(other);
    if (index.split) {
        const Split& split = *index.split;
        if (index.isWide[chord]) {
            for (const int other : split.withinCircleOf(chord, index.reach))
                consider(other);
        }
        for (const int wide : split.wide) {
            if (split.passings[chord] < split.radiusOf(wide) + 2.0 * index.reach)
                consider(wide);
        }
    }
    for (std::size_t place = index.firstArcOf[chord]; place < index.firstArcOf[chord + 1]; ++place)
        index.forEachMeetingArc(index.arcsByChord[place], consider);
    return partners;
}

std::variant<std::monostate, ChordPartnersByAngle, std::vector<std::pair<int, int>>>
ChordPairsByAngleOrPartners(const std::vector<KvGeLineSeg2d>& chords, std::vector<SegmentBox> boxes,
                            const KvGePoint2d& middle, double reach, std::size_t most,
                            std::size_t mostForPartners)
{
    if (chords.empty())
        return std::vector<std::pair<int, int>>();
    SeenChords seen(chords, middle, reach);
    if (!seen.isFinite())
        return std::monostate();
    const std::vector<Arc> byLow = ArcsByLow(seen.arcs());
    if (seen.mostPairsFound(byLow) <= std::min(most, mostForPartners))
        return ChordPartnersByAngle(
            std::make_unique<ChordPartnersByAngle::Index>(seen, byLow, std::move(boxes)));
    std::vector<std::pair<int, int>> pairs;
    const auto boxesMeet = [&](int earlier, int later) { return boxes[earlier].meets(boxes[later]); };
    const bool isAll = ForEachKeptPair(seen, most, boxesMeet, [&](int earlier, int later) {
        pairs.emplace_back(earlier, later);
        return true;
    });
    if (!isAll)
        return std::monostate();
    return pairs;
}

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
