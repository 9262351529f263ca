#include "model/detail/ChordFan.h"

#include "model/detail/AnglesSeen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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

/// The chords and the arcs at which they are seen from a middle: those seen at every angle apart, the others'
/// arcs split where they pass the half turn.
class Fan
{
public:
    Fan(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle, double reach)
        : m_middle(middle), m_isRound(chords.size(), false)
    {
        for (int chord = 0; chord < static_cast<int>(chords.size()); ++chord)
            add(chord, chords[chord], reach);
    }

    bool isFinite() const { return m_isFinite; }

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
    void add(int chord, const KvGeLineSeg2d& segment, double reach)
    {
        const ChordSight sight = SightFrom(m_middle, segment.startPoint(), segment.endPoint(), reach);
        if (!sight.isFinite) {
            m_isFinite = false;
            return;
        }
        const std::optional<AnglesSeen>& seen = sight.angles;
        if (!seen) {
            m_round.push_back(chord);
            m_isRound[chord] = true;
            return;
        }
        if (seen->high <= std::numbers::pi) {
            m_arcs.push_back({seen->low, seen->high, chord});
            return;
        }
        m_arcs.push_back({seen->low, std::numbers::pi, chord});
        m_arcs.push_back({-std::numbers::pi, seen->high - 2.0 * std::numbers::pi, chord, seen->low});
    }

    KvGePoint2d m_middle;
    /// The chords seen at every angle, in their order, and whether each chord is one of them.
    std::vector<int> m_round;
    std::vector<bool> m_isRound;
    std::vector<Arc> m_arcs;
    bool m_isFinite = true;
};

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
    if (chords.empty())
        return true;
    Fan fan(chords, middle, reach);
    if (!fan.isFinite())
        return false;
    std::size_t handedOver = 0;
    bool isWithinMost = true;
    fan.forEachPair(static_cast<int>(chords.size()), [&](int earlier, int later) {
        isWithinMost = handedOver < most;
        if (!isWithinMost)
            return false;
        ++handedOver;
        return visit(earlier, later);
    });
    return isWithinMost;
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
