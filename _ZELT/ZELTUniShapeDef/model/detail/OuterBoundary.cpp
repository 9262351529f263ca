#include "OuterBoundary.h"

#include "model/detail/BoxCrowding.h"
#include "model/detail/ChordFan.h"
#include "model/detail/ChordLine.h"
#include "model/detail/RayToTheRight.h"
#include "model/detail/SegmentBoxes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace ZeltShape {

namespace {

/// How many crossings for each chord, on average, the walk takes on at most. The edges of a fine gear
/// grown far beyond its teeth cross a hundred and more others each; where shifted edges fan out over each
/// other all round, they can cross each other pair by pair, and a walk among them would cost far more than
/// it could mend.
constexpr std::size_t kMostCrossingsForEachChord = 256;

/// How many times as many pairs as their boxes are expected to meet, were they strewn at random, crowded
/// chords may be paired in by the angles at which they are seen before their boxes are swept instead.
constexpr double kPairsByAngleInExpected = 2.0;

/// Where a chord is crossed: how far along it, as a share of its length, and which place in the list of
/// the other chord's crossings is the same point.
struct Crossing
{
    double along;
    int pair;
};

/// A point where two chords cross, and its places in the lists of both chords' crossings.
struct CrossingPair
{
    KvGePoint2d point;
    int firstChord;
    int secondChord;
    int firstPlace = 0;
    int secondPlace = 0;
};

/// The stretch of a chord from its start, or from its crossing at `place` - 1, to its next crossing or its
/// end.
struct Piece
{
    int chord;
    int place;
};

/// `crossings` in the order of one of their chords, from 0 to below `chordCount`, those of one chord in the
/// order in which they came.
std::vector<CrossingPair> StablyByChord(const std::vector<CrossingPair>& crossings, int chordCount,
                                        int CrossingPair::*chord)
{
    std::vector<std::size_t> firstOf(static_cast<std::size_t>(chordCount) + 1, 0);
    for (const CrossingPair& crossing : crossings)
        ++firstOf[static_cast<std::size_t>(crossing.*chord) + 1];
    std::partial_sum(firstOf.begin(), firstOf.end(), firstOf.begin());
    std::vector<CrossingPair> ordered(crossings.size());
    for (const CrossingPair& crossing : crossings)
        ordered[firstOf[static_cast<std::size_t>(crossing.*chord)]++] = crossing;
    return ordered;
}

/// The pairs of chords found by the angles at which they are seen, by chord or as a list; or none.
using PairsByAngle = std::variant<std::monostate, ChordPartnersByAngle, std::vector<std::pair<int, int>>>;

/// A closed chain of chords, and where they cross each other.
class Chain
{
public:
    Chain(const Vertices& corners, bool runsCounterClockwise)
        : m_corners(corners), m_orientation(runsCounterClockwise ? 1.0 : -1.0), m_crossings(corners.size()),
          m_firstPieceOf(corners.size(), 0), m_isOrdered(corners.size(), false)
    {
        findCrossings();
    }

    /// The walk round the outside from the leftmost corner.
    std::optional<Vertices> outside() const
    {
        if (m_tooManyCrossings)
            return std::nullopt;
        const std::optional<Piece> start = firstPieceOutside();
        if (!start)
            return std::nullopt;
        const std::optional<std::vector<Piece>> turns = walkFrom(*start, -m_orientation, true);
        if (!turns)
            return std::nullopt;
        Vertices corners;
        corners.reserve(turns->size());
        for (const Piece& piece : *turns)
            corners.push_back(startOf(piece));
        return corners;
    }

    /// The walk round the inside from the first piece whose chord and middle `startsOn` accepts, with how
    /// far rounding may have moved each of its corners, where it may have moved each corner of the chain
    /// by `rounding`.
    template <typename StartsOn>
    std::optional<TracedOutline> inside(const StartsOn& startsOn, std::span<const double> rounding) const
    {
        if (m_tooManyCrossings)
            return std::nullopt;
        const std::optional<Piece> start = firstPieceAccepted(startsOn);
        if (!start)
            return std::nullopt;
        return tracedAlong(walkFrom(*start, m_orientation, false).value_or(std::vector<Piece>()), rounding);
    }

    /// The walk round the inside that bounds the room holding `point`, from the piece that a ray from the
    /// point to its right meets first, with how far rounding may have moved each of its corners; none where
    /// that piece has the point on its outer side, the walk does not come back to it, or the chords cross
    /// too many times over.
    std::optional<TracedOutline> insideRound(const KvGePoint2d& point, std::span<const double> rounding) const
    {
        if (m_tooManyCrossings)
            return std::nullopt;
        const std::optional<Piece> start = firstPieceRightOf(point);
        if (!start)
            return std::nullopt;
        const std::optional<std::vector<Piece>> turns = walkFrom(*start, m_orientation, true);
        if (!turns)
            return std::nullopt;
        return tracedAlong(*turns, rounding);
    }

private:
    int size() const { return static_cast<int>(m_corners.size()); }
    int next(int chord) const { return chord + 1 < size() ? chord + 1 : 0; }
    int previous(int chord) const { return chord > 0 ? chord - 1 : size() - 1; }

    KvGeLineSeg2d chordOf(int chord) const { return {m_corners[chord].point, m_corners[next(chord)].point}; }
    KvGeVector2d wayOf(int chord) const { return m_corners[next(chord)].point - m_corners[chord].point; }

    /// The loop that the walk from `start` comes round to, turning at each crossing onto the other chord
    /// where that one turns the way of `turn` from its own: outwards where `turn` is the opposite of the
    /// chain's orientation, inwards where it is the same. Its corners are those where it turns onto a chord;
    /// a crossing that it passes straight through is none: it answers the pieces that start at them. None
    /// where the loop does not pass `start` and `mustPassStart`.
    std::optional<std::vector<Piece>> walkFrom(const Piece& start, double turn, bool mustPassStart) const
    {
        std::vector<int> firstStep;
        const auto stepAt = [&](const Piece& piece) -> int& {
            const std::size_t index = indexOf(piece);
            if (index >= firstStep.size())
                firstStep.resize(m_pieceCount, -1);
            return firstStep[index];
        };
        std::vector<Piece> walked;
        Piece piece = start;
        while (stepAt(piece) < 0) {
            stepAt(piece) = static_cast<int>(walked.size());
            walked.push_back(piece);
            piece = nextOnWalk(piece, turn);
        }
        const int loopStart = stepAt(piece);
        if (mustPassStart && loopStart != 0)
            return std::nullopt;
        return turnsOf(std::span<const Piece>(walked).subspan(loopStart));
    }

    /// The outline whose corners are where `turns` start, with how far rounding may have moved each, where it
    /// may have moved each corner of the chain by `rounding`.
    TracedOutline tracedAlong(const std::vector<Piece>& turns, std::span<const double> rounding) const
    {
        TracedOutline traced;
        for (const Piece& piece : turns) {
            traced.corners.push_back(startOf(piece));
            traced.rounding.push_back(roundingAt(piece, rounding));
        }
        return traced;
    }

    /// The pieces of a loop of pieces that start at its corners: each that follows one of another chord.
    static std::vector<Piece> turnsOf(std::span<const Piece> loop)
    {
        std::vector<Piece> turns;
        for (std::size_t index = 0; index < loop.size(); ++index) {
            const Piece& before = loop[index > 0 ? index - 1 : loop.size() - 1];
            if (before.chord != loop[index].chord)
                turns.push_back(loop[index]);
        }
        return turns;
    }

    /// How far rounding may have moved the corner or the crossing where `piece` starts, where it may have
    /// moved each corner of the chain by `rounding`: a crossing lies on both chords, each of which may lie
    /// off its line by as much as either of its corners.
    double roundingAt(const Piece& piece, std::span<const double> rounding) const
    {
        if (rounding.empty())
            return 0.0;
        if (piece.place == 0)
            return rounding[piece.chord];
        const CrossingPair& pair = m_pairs[m_crossings[piece.chord][piece.place - 1].pair];
        return std::max({rounding[pair.firstChord], rounding[next(pair.firstChord)],
                         rounding[pair.secondChord], rounding[next(pair.secondChord)]});
    }

    /// The place of `piece` among all pieces, by chord as their crossings are ordered and along each.
    std::size_t indexOf(const Piece& piece) const
    {
        orderCrossingsOf(piece.chord);
        return m_firstPieceOf[piece.chord] + static_cast<std::size_t>(piece.place);
    }

    /// The corner or the crossing where `piece` starts, with the bulge of its chord.
    Vertex startOf(const Piece& piece) const
    {
        if (piece.place == 0)
            return m_corners[piece.chord];
        const CrossingPair& pair = m_pairs[m_crossings[piece.chord][piece.place - 1].pair];
        return {pair.point, m_corners[piece.chord].bulge};
    }

    /// The corner or the crossing where `piece` ends.
    KvGePoint2d endOf(const Piece& piece) const
    {
        const std::vector<Crossing>& crossings = crossingsOf(piece.chord);
        if (piece.place == static_cast<int>(crossings.size()))
            return m_corners[next(piece.chord)].point;
        return m_pairs[crossings[piece.place].pair].point;
    }

    /// The piece that the walk takes after `piece`: at the crossing where it ends, the piece of the other
    /// chord where that one turns the way of `turn` from its own, else the next piece of its own; at the end
    /// of its chord, the first piece of the next.
    Piece nextOnWalk(const Piece& piece, double turn) const
    {
        const std::vector<Crossing>& crossings = crossingsOf(piece.chord);
        if (piece.place == static_cast<int>(crossings.size()))
            return {next(piece.chord), 0};
        const int pairNumber = crossings[piece.place].pair;
        const bool isFirst = m_pairs[pairNumber].firstChord == piece.chord;
        const int other = isFirst ? m_pairs[pairNumber].secondChord : m_pairs[pairNumber].firstChord;
        if (turn * wayOf(piece.chord).crossProduct(wayOf(other)) > 0.0) {
            orderCrossingsOf(other);
            const CrossingPair& pair = m_pairs[pairNumber];
            return {other, (isFirst ? pair.secondPlace : pair.firstPlace) + 1};
        }
        return {piece.chord, piece.place + 1};
    }

    /// The first piece, in the order of the chords and along each, whose chord and middle `startsOn`
    /// accepts.
    template <typename StartsOn>
    std::optional<Piece> firstPieceAccepted(const StartsOn& startsOn) const
    {
        for (int chord = 0; chord < size(); ++chord) {
            const int pieces = static_cast<int>(crossingsOf(chord).size()) + 1;
            for (int place = 0; place < pieces; ++place) {
                const Piece piece{chord, place};
                const KvGePoint2d start = startOf(piece).point;
                if (startsOn(chord, start + (endOf(piece) - start) * 0.5))
                    return piece;
            }
        }
        return std::nullopt;
    }

    /// The piece that a ray from `point` to its right meets first, which bounds the room that holds the
    /// point, where the point lies on its inner side; else none, as where the ray meets none.
    std::optional<Piece> firstPieceRightOf(const KvGePoint2d& point) const
    {
        const std::optional<ChordMet> met = FirstChordRightOf(m_corners, point);
        if (!met)
            return std::nullopt;
        const KvGeVector2d fromStart = point - m_corners[met->chord].point;
        // A point on the chord's line counts as on its outer side.
        const bool liesOnItsOuterSide = m_orientation * wayOf(met->chord).crossProduct(fromStart) <= 0.0;
        if (liesOnItsOuterSide)
            return std::nullopt;
        const auto before = std::ranges::count_if(
            crossingsOf(met->chord), [&](const Crossing& crossing) { return crossing.along < met->along; });
        return Piece{met->chord, static_cast<int>(before)};
    }

    /// The first piece from the leftmost corner, which lies outside all else, where the chain turns its way
    /// round there.
    std::optional<Piece> firstPieceOutside() const
    {
        const int first = leftmostCorner();
        if (m_orientation * wayOf(previous(first)).crossProduct(wayOf(first)) <= 0.0)
            return std::nullopt;
        return Piece{first, 0};
    }

    /// The corner with the least x, and of those the one with the least y.
    int leftmostCorner() const
    {
        const auto leftmost =
            std::ranges::min_element(m_corners, [](const Vertex& left, const Vertex& right) {
                return left.point.x < right.point.x ||
                       (left.point.x == right.point.x && left.point.y < right.point.y);
            });
        return static_cast<int>(leftmost - m_corners.begin());
    }

    /// How far along `chord` its point `point` lies, as a share of its length; 0 on a chord of no length.
    double alongOf(int chord, const KvGePoint2d& point) const
    {
        const KvGeVector2d way = wayOf(chord);
        const double lengthSquared = way.lengthSqrd();
        return lengthSquared > 0.0 ? way.dotProduct(point - m_corners[chord].point) / lengthSquared : 0.0;
    }

    /// Files the crossing of each two chords but neighbours whose grown boxes meet, along both, in order.
    /// Those of which one keeps out of reach of the other's line, on one side of it, cannot cross, and are
    /// passed over. Where the chords are paired by angle into no more pairs than the walk takes on
    /// crossings, there cannot be too many, and the pairs of each chord are tried and its crossings ordered
    /// only once the walk comes to it; where that is certain before any pair is found, the pairs of each
    /// chord are found only then as well. Else the pairs are tried at once, and the crossings filed by the
    /// chords of their pairs, so that none but those that cross are kept and sorted, and the search ends
    /// as soon as there are too many.
    void findCrossings()
    {
        std::vector<SegmentBox> boxes;
        boxes.reserve(m_corners.size());
        for (int chord = 0; chord < size(); ++chord)
            boxes.push_back(BoxOf(chordOf(chord)));
        const double margin = MarginFor(KvGeContext::gTol.equalPoint(), boxes);
        for (SegmentBox& box : boxes)
            box = box.grownBy(margin);
        m_lines.reserve(m_corners.size());
        for (int chord = 0; chord < size(); ++chord)
            m_lines.emplace_back(m_corners[chord].point, m_corners[next(chord)].point,
                                 kReachInMargins * margin);
        const std::size_t mostCrossings = kMostCrossingsForEachChord * m_corners.size();
        PairsByAngle paired = pairsByAngle(boxes, kReachInMargins * margin, mostCrossings);
        if (auto* partners = std::get_if<ChordPartnersByAngle>(&paired)) {
            m_partnersByAngle.emplace(std::move(*partners));
            return;
        }
        const auto* byAngle = std::get_if<std::vector<std::pair<int, int>>>(&paired);
        if (byAngle && byAngle->size() <= mostCrossings) {
            notePartners(*byAngle);
            return;
        }
        findCrossingsAtOnce(byAngle ? *byAngle : MeetingPairs(boxes), mostCrossings);
    }

    /// Tries `pairs` in their order and files the crossings of those that cross, unless there are more
    /// than `mostCrossings`; the search ends as soon as there are.
    void findCrossingsAtOnce(const std::vector<std::pair<int, int>>& pairs, std::size_t mostCrossings)
    {
        std::vector<CrossingPair> found;
        const auto tryPair = [&](int chord, int other) {
            if (const std::optional<KvGePoint2d> point = crossingOf(chord, other))
                found.push_back({*point, chord, other});
            return found.size() <= mostCrossings;
        };
        for (const auto& [chord, other] : pairs) {
            if (!tryPair(chord, other))
                break;
        }
        m_tooManyCrossings = found.size() > mostCrossings;
        if (!m_tooManyCrossings)
            fileCrossings(found);
        orderCrossings();
    }

    /// Where two chords but neighbours, `chord` the earlier, cross, unless one keeps out of reach of the
    /// other's line. Kept inline, as it is called for every pair where the pairs are tried at once.
    [[gnu::always_inline]] std::optional<KvGePoint2d> crossingOf(int chord, int other) const
    {
        if (other == next(chord) || chord == next(other) || mayNotCross(m_lines[chord], m_lines[other]))
            return std::nullopt;
        KvGePoint2d point;
        if (!chordOf(chord).intersectWith(chordOf(other), point))
            return std::nullopt;
        return point;
    }

    /// Where the chords' `boxes` are crowded, the pairs (earlier, later) of chords whose boxes meet among
    /// those that the angles at which they are seen may bring within `reach` of each other, each once:
    /// where long chords fan out from one place, their boxes meet pair by pair, though few of them come
    /// near each other. Where it is certain before any is found that they are no more than `mostCrossings`,
    /// they are kept to be found for each chord as it is asked for. None where the boxes are not crowded
    /// or the pairing by angle gives up.
    PairsByAngle pairsByAngle(const std::vector<SegmentBox>& boxes, double reach,
                              std::size_t mostCrossings) const
    {
        const std::optional<std::size_t> most = mostPairsByAngle(boxes);
        if (!most)
            return std::monostate();
        std::vector<KvGeLineSeg2d> chords;
        chords.reserve(m_corners.size());
        for (int chord = 0; chord < size(); ++chord)
            chords.push_back(chordOf(chord));
        return ChordPairsByAngleOrPartners(chords, boxes, MedianStartOf(chords), reach, *most, mostCrossings);
    }

    /// Notes the chords that each chord is paired with in `pairs`, in their order, for its crossings to be
    /// found once they are asked for.
    void notePartners(const std::vector<std::pair<int, int>>& pairs)
    {
        m_firstPartnerOf.assign(m_corners.size() + 1, 0);
        for (const auto& [earlier, later] : pairs) {
            ++m_firstPartnerOf[static_cast<std::size_t>(earlier) + 1];
            ++m_firstPartnerOf[static_cast<std::size_t>(later) + 1];
        }
        std::partial_sum(m_firstPartnerOf.begin(), m_firstPartnerOf.end(), m_firstPartnerOf.begin());
        m_partners.resize(2 * pairs.size());
        std::vector<std::size_t> next(m_firstPartnerOf.begin(), m_firstPartnerOf.end() - 1);
        for (const auto& [earlier, later] : pairs) {
            m_partners[next[earlier]++] = later;
            m_partners[next[later]++] = earlier;
        }
    }

    /// Files `crossings` in the order of the chords of their pairs, each pair (earlier, later).
    void fileCrossings(const std::vector<CrossingPair>& crossings)
    {
        const std::vector<CrossingPair> bySecond =
            StablyByChord(crossings, size(), &CrossingPair::secondChord);
        for (const CrossingPair& crossing : StablyByChord(bySecond, size(), &CrossingPair::firstChord))
            addCrossing(crossing.firstChord, crossing.secondChord, crossing.point);
    }

    /// Where `boxes` are expected to meet so many others each, were they strewn over the box round them
    /// all, that they are crowded, how many pairs the chords may be paired in by angle: as many as twice
    /// the pairs they are expected to meet, since boxes that fan out from one place all reach in to it, and
    /// so meet more than that. None where they are not crowded.
    static std::optional<std::size_t> mostPairsByAngle(const std::vector<SegmentBox>& boxes)
    {
        BoxCrowding crowding;
        SegmentBox round = boxes.front();
        for (const SegmentBox& box : boxes) {
            crowding.add(box);
            round = {std::min(round.minX, box.minX), std::min(round.minY, box.minY),
                     std::max(round.maxX, box.maxX), std::max(round.maxY, box.maxY)};
        }
        const double room = (round.maxX - round.minX) * (round.maxY - round.minY);
        if (!crowding.isCrowdedIn(boxes.size(), room))
            return std::nullopt;
        return static_cast<std::size_t>(kPairsByAngleInExpected * crowding.expectedPairsIn(room));
    }

    /// Whether the chords of two lines cannot cross, as one keeps out of reach of the other's line.
    static bool mayNotCross(const ChordLine& line, const ChordLine& other)
    {
        return line.keepsBeyond(other.start(), other.end()) || other.keepsBeyond(line.start(), line.end());
    }

    void addCrossing(int chord, int other, const KvGePoint2d& point)
    {
        const int pair = static_cast<int>(m_pairs.size());
        m_pairs.push_back({point, chord, other});
        m_crossings[chord].push_back({alongOf(chord, point), pair});
        m_crossings[other].push_back({alongOf(other, point), pair});
    }

    /// Orders the crossings of every chord, all filed.
    void orderCrossings()
    {
        for (int chord = 0; chord < size(); ++chord)
            placeCrossings(chord);
    }

    /// The crossings of `chord`, in their order along it.
    const std::vector<Crossing>& crossingsOf(int chord) const
    {
        orderCrossingsOf(chord);
        return m_crossings[chord];
    }

    /// Finds the crossings of `chord` with the chords it is paired with and orders them, where that was
    /// left until they are asked for: filed by the chords of their pairs, as though all were filed at once.
    void orderCrossingsOf(int chord) const
    {
        if (m_isOrdered[chord])
            return;
        std::vector<int> foundByAngle;
        std::span<const int> partners;
        if (m_partnersByAngle) {
            foundByAngle = m_partnersByAngle->partnersOf(chord);
            partners = foundByAngle;
        } else {
            partners =
                std::span<const int>(m_partners)
                    .subspan(m_firstPartnerOf[chord], m_firstPartnerOf[chord + 1] - m_firstPartnerOf[chord]);
        }
        std::vector<int> pairs;
        for (const int partner : partners) {
            const int pair = crossingPairOf(chord, partner);
            if (pair >= 0)
                pairs.push_back(pair);
        }
        std::ranges::sort(pairs, {}, [this](int pair) {
            return std::pair(m_pairs[pair].firstChord, m_pairs[pair].secondChord);
        });
        for (const int pair : pairs)
            m_crossings[chord].push_back({alongOf(chord, m_pairs[pair].point), pair});
        placeCrossings(chord);
    }

    /// The number of the crossing of `chord` and `other`, found the first time either asks for it; -1
    /// where they do not cross.
    int crossingPairOf(int chord, int other) const
    {
        const int earlier = std::min(chord, other);
        const int later = std::max(chord, other);
        const std::uint64_t key =
            (static_cast<std::uint64_t>(earlier) << 32) | static_cast<std::uint32_t>(later);
        const auto [found, isNew] = m_pairOf.try_emplace(key, -1);
        if (isNew) {
            if (const std::optional<KvGePoint2d> point = crossingOf(earlier, later)) {
                found->second = static_cast<int>(m_pairs.size());
                m_pairs.push_back({*point, earlier, later});
            }
        }
        return found->second;
    }

    /// Orders the crossings filed along `chord` and gives its pieces their places among all pieces.
    void placeCrossings(int chord) const
    {
        std::vector<Crossing>& crossings = m_crossings[chord];
        std::ranges::stable_sort(crossings, {}, &Crossing::along);
        for (int place = 0; place < static_cast<int>(crossings.size()); ++place) {
            CrossingPair& pair = m_pairs[crossings[place].pair];
            (pair.firstChord == chord ? pair.firstPlace : pair.secondPlace) = place;
        }
        m_firstPieceOf[chord] = m_pieceCount;
        m_pieceCount += crossings.size() + 1;
        m_isOrdered[chord] = true;
    }

    const Vertices& m_corners;
    double m_orientation;
    std::vector<ChordLine> m_lines;
    /// The chords that each chord is paired with, from its first place on to the next chord's, where its
    /// crossings are found once they are asked for.
    std::vector<std::size_t> m_firstPartnerOf;
    std::vector<int> m_partners;
    /// Or the pairing by angle that finds them, where it was certain at once that there are few enough.
    std::optional<ChordPartnersByAngle> m_partnersByAngle;
    // Found and ordered as they are asked for, where the chords are paired by angle; else all at once.
    /// The crossings of each chord, in their order along it, once ordered.
    mutable std::vector<std::vector<Crossing>> m_crossings;
    mutable std::vector<CrossingPair> m_pairs;
    /// The number of each pair of chords tried, by the two chords, or -1 where they do not cross.
    mutable std::unordered_map<std::uint64_t, int> m_pairOf;
    /// The place of the first piece of each chord among all pieces, and how many pieces have places.
    mutable std::vector<std::size_t> m_firstPieceOf;
    mutable std::size_t m_pieceCount = 0;
    mutable std::vector<bool> m_isOrdered;
    bool m_tooManyCrossings = false;
};

/// Whether `corners` are enough to enclose something, and all finite points.
bool CanBeWalkedRound(const Vertices& corners)
{
    return corners.size() >= 3 && std::ranges::all_of(corners, [](const Vertex& corner) {
               return std::isfinite(corner.point.x) && std::isfinite(corner.point.y);
           });
}

/// Whether `accepts` holds for one of the chords from 0 to below `chordCount`.
bool AnyChordAccepted(int chordCount, const std::function<bool(int)>& accepts)
{
    for (int chord = 0; chord < chordCount; ++chord) {
        if (accepts(chord))
            return true;
    }
    return false;
}

} // namespace

std::optional<Vertices> OuterBoundaryOf(const Vertices& corners, bool runsCounterClockwise)
{
    if (!CanBeWalkedRound(corners))
        return std::nullopt;
    return Chain(corners, runsCounterClockwise).outside();
}

std::optional<TracedOutline> InnerBoundaryOf(const Vertices& corners, bool runsCounterClockwise,
                                             const std::function<bool(int, const KvGePoint2d&)>& startsOn,
                                             std::span<const double> rounding,
                                             const std::function<bool(int)>& mayStartOn)
{
    if (!CanBeWalkedRound(corners))
        return std::nullopt;
    if (mayStartOn && !AnyChordAccepted(static_cast<int>(corners.size()), mayStartOn))
        return std::nullopt;
    return Chain(corners, runsCounterClockwise).inside(startsOn, rounding);
}

std::optional<TracedOutline> InnerBoundaryRound(const Vertices& corners, bool runsCounterClockwise,
                                                const KvGePoint2d& point, std::span<const double> rounding)
{
    return CanBeWalkedRound(corners) ? Chain(corners, runsCounterClockwise).insideRound(point, rounding)
                                     : std::nullopt;
}

} // namespace ZeltShape
