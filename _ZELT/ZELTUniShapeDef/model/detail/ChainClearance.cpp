#include "model/detail/ChainClearance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory_resource>
#include <numbers>
#include <optional>
#include <set>

// Why a clear verdict is certain. The sweep meets the corners in the order of their x, and at one x in
// the order of their y. That is their order along a direction turned from the x axis by an angle so small
// that no two corners change places along it and no two of them share a place (two corners at one point
// end the sweep before it starts, the segments at them meeting there); no other property of that
// direction is needed, so the sweep runs along it, and neither two corners at one x nor an upright segment
// are a case of their own: every segment runs forward along the sweep from the end that it meets first.
// The sweep keeps the segments that reach the sweep line in their order across it, each compared with its
// neighbours as they come together; the orientation test, which does not depend on the direction of the
// sweep, gives a sign only where rounding cannot have changed it. So a clear sweep shows that no two
// segments meet, but for those that share a corner, at that corner and only there.
//
// Two segments that do not meet come nearest at an end of one of them, so a pair that comes within the
// reach gives a corner C and a segment S not at C with a point P of S within the reach of C. Take the
// nearest such corner and segment. If P is an end of S, that end lies within the reach of C along x and
// along y. If S does not reach across the sweep line of C, the end E of S nearest to C along the sweep
// lies within the reach of C along it, and so along x: the angle is chosen once the corners are known,
// so small that it brings no two corners within the reach along the sweep that lie beyond it along x.
// The sweep measures such pairs of corners against
// each other's segments directly, but of the pairs at one x only those within the reach along y as well.
// Where E lies at the x of C beyond the reach along y, P is not an end of S, so S is not upright (it
// would then come nearest to C at E) and its other end lies off that x. A sweep turned the other way,
// which meets the corners at one x in the order of falling y, meets E on the other side of C and the
// other end on the same side, so it finds S reaching across the sweep line of C, the case that follows.
// So where the sweep leaves out such pairs, a clear verdict takes a clear sweep of the chain mirrored in
// the x axis as well, which is that sweep turned the other way.
// Otherwise S crosses the sweep line of C, in this sweep or in the one turned the other way, at a point Q
// inside it. If S is not next to C in the order of that sweep, a segment T lies between C and Q. T cannot
// meet S, nor pass through C, nor cross the segment from C to P, which would bring it nearer to C than S;
// so it ends inside the triangle C P Q. That end lies nearer to S than C does, and S is not at it, which
// contradicts the choice. So S is next to C, where the sweep measures it. This holds along the turned
// direction itself, where the end of T may lie at the x of C, and not merely in the limit of a small
// angle. Every distance is measured with the room its rounding needs.
//
// A chain of lines and arcs is swept as the chain of straight segments that stands in for it: each line
// for itself, each arc for a few chords of it, joined at the corners of the pieces. Every point of a piece
// lies within the stray of its stand-in, the farthest that any arc lies from its chords, and the stand-ins
// of two pieces share a corner only where the pieces do. So two pieces that come within the reach of each
// other, and do not share a corner, have stand-ins within the reach and twice the stray of each other, and
// a clear sweep of the stand-ins with the reach so widened shows the pieces clear; the proof above needs
// nothing of the segments but that they are straight and join end to end, which the chords are and do. An
// arc bows away from a chord by the sagitta of the part of it that the chord spans, which is also its
// farthest from the chord where that part is more than half a circle; its ends may lie off the corners by
// the host's rounding, which is measured, and its points as the host works them out off its circle by
// the rounding of its centre and radius.
//
// Where a piece is no larger than the reach, its neighbours come within the reach of each other across it,
// and the sweep must suspect them though they may well keep clear. So it tries again on the chain with such
// pieces left out, never two side by side, the neighbour before each carried on to the corner K where it
// ended. Let E be the farthest that a point of a piece left out lies from its K. A line carried on moves by
// no more than the distance between the corners of the piece left out, which is within E, and the stray of
// an arc is measured from its new corners; so every point of a kept piece lies within the larger of E and
// the stray of its stand-in, and the sweep widens the reach by twice that. Two kept pieces are then clear
// as before. K is a corner of both neighbours, and on an open chain, or a closed one of four or more
// pieces as the new one must be, no segment shares a corner with both; so K keeps beyond the widened reach of
// the stand-in of every other piece, and of the K of any other piece left out, and each piece left out is
// clear of every piece but its neighbours. The only pairs that the verdict does not cover are then those
// that share a corner and the two neighbours of each piece left out, which the caller tries.

namespace ZeltShape {

namespace {

using Verdict = ChainClearance::Verdict;

/// Beyond this size, a coordinate could overflow the products of the orientation test.
constexpr double kLargestCoordinate = 1e100;
/// The share of the largest coordinate by which rounding may move a distance that the sweep measures.
constexpr double kRelativeRounding = 64 * std::numeric_limits<double>::epsilon();
/// The rounding error of the orientation test relative to the sizes of its two products: (3 + 16e)e for
/// the unit roundoff e.
constexpr double kOrientationError = 3.3306690738754716e-16;
/// Below this size of its products, the orientation test could lose its sign to underflow.
constexpr double kLeastProducts = 1e-200;
/// The pairs of corners lying nearer along x than the reach that the sweep measures, on average for each
/// corner: a budget for the whole sweep, beyond which it gives no verdict.
constexpr std::size_t kCloseCornersForEach = 2;

constexpr int kNone = -1;

/// On which side of the line from `from` through `to` `point` lies: 1 on the left, -1 on the right, 0 on
/// it or too near to tell.
int SideOf(const KvGePoint2d& from, const KvGePoint2d& to, const KvGePoint2d& point)
{
    const double left = (to.x - from.x) * (point.y - from.y);
    const double right = (to.y - from.y) * (point.x - from.x);
    const double products = std::abs(left) + std::abs(right);
    if (products < kLeastProducts)
        return 0;
    const double determinant = left - right;
    const double error = kOrientationError * products;
    if (determinant > error)
        return 1;
    if (determinant < -error)
        return -1;
    return 0;
}

double DistanceToSegment(const KvGePoint2d& point, const KvGePoint2d& start, const KvGePoint2d& end)
{
    const KvGeVector2d along = end - start;
    const KvGeVector2d toPoint = point - start;
    const double share = std::clamp(toPoint.dotProduct(along) / along.lengthSqrd(), 0.0, 1.0);
    return (toPoint - along * share).length();
}

bool SamePoint(const KvGePoint2d& first, const KvGePoint2d& second)
{
    return first.x == second.x && first.y == second.y;
}

/// Whether the sweep meets `first` before `second`: the one of lesser x, or of lesser y at one x.
bool ComesBefore(const KvGePoint2d& first, const KvGePoint2d& second)
{
    return first.x < second.x || (first.x == second.x && first.y < second.y);
}

/// Thrown by the order of the sweep where it cannot tell which of two lies below the other.
struct OrderUnknown
{
    /// The segment that the other may touch.
    int segment;
};

/// The segments of a corner, before and after it; kNone where the chain ends.
using CornerSegments = std::array<int, 2>;

/// Some of the segments of a corner.
class FewSegments
{
public:
    void add(int segment) { m_segments[m_count++] = segment; }
    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    int front() const { return m_segments[0]; }
    int back() const { return m_segments[m_count - 1]; }
    void reverse() { std::reverse(begin(), end()); }
    int* begin() { return m_segments.data(); }
    int* end() { return m_segments.data() + m_count; }
    const int* begin() const { return m_segments.data(); }
    const int* end() const { return m_segments.data() + m_count; }

private:
    CornerSegments m_segments{kNone, kNone};
    std::size_t m_count = 0;
};

class ChainSweep
{
public:
    ChainSweep(const std::vector<KvGePoint2d>& corners, bool closes, double near)
        : m_corners(corners), m_segmentCount(static_cast<int>(m_corners.size()) - (closes ? 0 : 1)),
          m_closes(closes), m_near(near), m_positions(corners.size()), m_status(Below{this}, &m_nodes),
          m_places(m_segmentCount), m_lefts(m_segmentCount)
    {}

    ChainClearance run()
    {
        const std::vector<int> inOrder = cornersInOrder();
        if (const std::optional<std::pair<int, int>> twice = cornersAtOnePoint(inOrder))
            return suspectsAtOnePoint(twice->first, twice->second);
        rememberOrder(inOrder);
        if (std::optional<ChainClearance> found = measureCornersCloseAlongX(inOrder))
            return std::move(*found);
        for (const int corner : inOrder) {
            if (std::optional<ChainClearance> found = visit(corner))
                return std::move(*found);
        }
        return {Verdict::kClear, {}, {}};
    }

    /// Whether the sweep left out pairs of corners at one x farther apart than the reach, which a clear
    /// verdict then does not cover.
    bool leftOutCornersApartAtOneX() const { return m_leftOutAtOneX; }

private:
    /// The order of the segments across the sweep line, which all of them reach.
    struct Below
    {
        using is_transparent = void;

        const ChainSweep* sweep;

        bool operator()(int first, int second) const { return sweep->isBelow(first, second); }
        bool operator()(int segment, const KvGePoint2d& point) const
        {
            return sweep->sideOf(segment, point) > 0;
        }
        bool operator()(const KvGePoint2d& point, int segment) const
        {
            return sweep->sideOf(segment, point) < 0;
        }
    };

    /// Its nodes come from one buffer, kept until the sweep ends.
    using Status = std::pmr::set<int, Below>;

    int startOf(int segment) const { return segment; }
    int endOf(int segment) const { return m_closes && segment == m_segmentCount - 1 ? 0 : segment + 1; }
    const KvGePoint2d& at(int corner) const { return m_corners[corner]; }

    /// The end of `segment` that the sweep meets first, and the other.
    int leftOf(int segment) const { return m_lefts[segment]; }
    int rightOf(int segment) const
    {
        return leftOf(segment) == startOf(segment) ? endOf(segment) : startOf(segment);
    }

    CornerSegments segmentsAt(int corner) const
    {
        const int before = corner > 0 ? corner - 1 : (m_closes ? m_segmentCount - 1 : kNone);
        const int after = corner < m_segmentCount ? corner : kNone;
        return {before, after};
    }

    bool isAt(int segment, int corner) const
    {
        return startOf(segment) == corner || endOf(segment) == corner;
    }

    bool shareCorner(int first, int second) const
    {
        return isAt(second, startOf(first)) || isAt(second, endOf(first));
    }

    /// 1 where `point` lies above `segment`, -1 below; throws where it may lie on it.
    int sideOf(int segment, const KvGePoint2d& point) const
    {
        const int side = SideOf(at(leftOf(segment)), at(rightOf(segment)), point);
        if (side == 0)
            throw OrderUnknown{segment};
        return side;
    }

    /// Whether `first` lies below `second` where both reach the sweep line: the one that the sweep met
    /// later lies above the other where its left end, or where the two start at one corner its right
    /// end, lies above the other.
    bool isBelow(int first, int second) const
    {
        if (first == second)
            return false;
        const bool firstIsLater = m_positions[leftOf(first)] > m_positions[leftOf(second)];
        const int later = firstIsLater ? first : second;
        const int other = firstIsLater ? second : first;
        const int probe = leftOf(later) == leftOf(other) ? rightOf(later) : leftOf(later);
        const bool laterIsAbove = sideOf(other, at(probe)) > 0;
        return firstIsLater != laterIsAbove;
    }

    /// Whether `corner` lies within the reach of `segment`; also where the distance can't be worked out,
    /// as for a segment so short that its squared length underflows.
    bool isNear(int corner, int segment) const
    {
        return !(DistanceToSegment(at(corner), at(startOf(segment)), at(endOf(segment))) > m_near);
    }

    /// The pairs of `segment` with each segment at `corner`.
    ChainClearance suspectsNear(int corner, int segment) const
    {
        ChainClearance found{Verdict::kSuspect, {}, {}};
        for (const int atCorner : segmentsAt(corner)) {
            if (atCorner != kNone && atCorner != segment)
                found.suspects.push_back(std::minmax(atCorner, segment));
        }
        return found;
    }

    /// The position past the corners in `inOrder` at the x of the one at `position`.
    std::size_t endOfColumn(const std::vector<int>& inOrder, std::size_t position) const
    {
        const double x = at(inOrder[position]).x;
        while (position < inOrder.size() && at(inOrder[position]).x == x)
            ++position;
        return position;
    }

    /// Orders each run of corners at one x in `inOrder` by their y.
    void orderColumnsByY(std::vector<int>& inOrder) const
    {
        const auto byY = [&](int first, int second) { return at(first).y < at(second).y; };
        for (std::size_t start = 0; start < inOrder.size();) {
            const std::size_t end = endOfColumn(inOrder, start);
            if (end - start > 1)
                std::sort(std::next(inOrder.begin(), start), std::next(inOrder.begin(), end), byY);
            start = end;
        }
    }

    /// Keeps the place of each corner in `inOrder`, and the end of each segment that comes first.
    void rememberOrder(const std::vector<int>& inOrder)
    {
        for (std::size_t position = 0; position < inOrder.size(); ++position)
            m_positions[inOrder[position]] = static_cast<int>(position);
        for (int segment = 0; segment < m_segmentCount; ++segment) {
            const bool startIsLeft = m_positions[startOf(segment)] < m_positions[endOf(segment)];
            m_lefts[segment] = startIsLeft ? startOf(segment) : endOf(segment);
        }
    }

    /// The corners in the order in which the sweep meets them, where no two lie at one point.
    std::vector<int> cornersInOrder() const
    {
        std::vector<int> inOrder(m_corners.size());
        for (int corner = 0; corner < static_cast<int>(inOrder.size()); ++corner)
            inOrder[corner] = corner;
        std::ranges::sort(inOrder, [&](int first, int second) { return at(first).x < at(second).x; });
        orderColumnsByY(inOrder);
        return inOrder;
    }

    /// Two corners that lie at one point, the first such pair in `inOrder`; nothing where there are none.
    std::optional<std::pair<int, int>> cornersAtOnePoint(const std::vector<int>& inOrder) const
    {
        for (std::size_t position = 1; position < inOrder.size(); ++position) {
            if (!ComesBefore(at(inOrder[position - 1]), at(inOrder[position])))
                return std::pair(inOrder[position - 1], inOrder[position]);
        }
        return std::nullopt;
    }

    /// The pairs of segments at two corners that lie at one point, which meet there but for those that
    /// share a corner; undecided where all do.
    ChainClearance suspectsAtOnePoint(int corner, int other) const
    {
        ChainClearance found{Verdict::kSuspect, {}, {}};
        for (const int segment : segmentsAt(corner)) {
            for (const int otherSegment : segmentsAt(other)) {
                if (segment != kNone && otherSegment != kNone && segment != otherSegment &&
                    !shareCorner(segment, otherSegment))
                    found.suspects.push_back(std::minmax(segment, otherSegment));
            }
        }
        if (found.suspects.empty())
            return {};
        return found;
    }

    /// Whether a segment at `other` and not at `corner` lies near `corner`.
    std::optional<ChainClearance> measureAgainstSegmentsOf(int corner, int other) const
    {
        for (const int segment : segmentsAt(other)) {
            if (segment != kNone && !isAt(segment, corner) && isNear(corner, segment))
                return suspectsNear(corner, segment);
        }
        return std::nullopt;
    }

    /// Two corners against each other's segments; undecided once more pairs are measured than the budget.
    std::optional<ChainClearance> measurePair(int corner, int other)
    {
        if (m_pairsToMeasure == 0)
            return ChainClearance{};
        --m_pairsToMeasure;
        if (std::optional<ChainClearance> found = measureAgainstSegmentsOf(corner, other))
            return found;
        return measureAgainstSegmentsOf(other, corner);
    }

    /// Each corner against the segments of the corners within the reach of it along x, which the sweep
    /// may not bring next to it; of those at its own x, only the ones within the reach of it along y.
    std::optional<ChainClearance> measureCornersCloseAlongX(const std::vector<int>& inOrder)
    {
        m_pairsToMeasure = kCloseCornersForEach * inOrder.size();
        std::size_t columnEnd = 0;
        for (std::size_t position = 0; position < inOrder.size(); ++position) {
            const int corner = inOrder[position];
            if (columnEnd <= position)
                columnEnd = endOfColumn(inOrder, position);
            std::size_t next = position + 1;
            for (; next < columnEnd && at(inOrder[next]).y - at(corner).y <= m_near; ++next) {
                if (std::optional<ChainClearance> found = measurePair(corner, inOrder[next]))
                    return found;
            }
            m_leftOutAtOneX = m_leftOutAtOneX || next < columnEnd;
            for (next = columnEnd; next < inOrder.size() && at(inOrder[next]).x - at(corner).x <= m_near;
                 ++next) {
                if (std::optional<ChainClearance> found = measurePair(corner, inOrder[next]))
                    return found;
            }
        }
        return std::nullopt;
    }

    /// Whether two segments next to each other across the sweep may meet: unless both ends of one lie
    /// clearly on one side of the other.
    std::optional<ChainClearance> compare(int lower, int upper) const
    {
        if (lower == kNone || upper == kNone || shareCorner(lower, upper))
            return std::nullopt;
        if (liesToOneSide(lower, upper) || liesToOneSide(upper, lower))
            return std::nullopt;
        return ChainClearance{Verdict::kSuspect, {std::minmax(lower, upper)}, {}};
    }

    bool liesToOneSide(int segment, int other) const
    {
        const KvGePoint2d& from = at(leftOf(other));
        const KvGePoint2d& to = at(rightOf(other));
        const int startSide = SideOf(from, to, at(startOf(segment)));
        return startSide != 0 && startSide == SideOf(from, to, at(endOf(segment)));
    }

    /// The segments next to `corner` across the sweep line, below and above it, not counting its own.
    struct Neighbours
    {
        int below = kNone;
        int above = kNone;
    };

    int after(Status::iterator place) const
    {
        return std::next(place) == m_status.end() ? kNone : *std::next(place);
    }
    int before(Status::iterator place) const { return place == m_status.begin() ? kNone : *std::prev(place); }

    /// The neighbours of a corner where one or two of its segments end; nothing where the two do not lie
    /// next to each other.
    std::optional<Neighbours> neighboursOfEnding(const FewSegments& ending) const
    {
        Status::iterator lowest = m_places[ending.front()];
        Status::iterator highest = lowest;
        if (ending.size() == 2) {
            const Status::iterator other = m_places[ending.back()];
            if (std::next(lowest) == other)
                highest = other;
            else if (std::next(other) == lowest)
                lowest = other;
            else
                return std::nullopt;
        }
        return Neighbours{before(lowest), after(highest)};
    }

    /// The segments that start at `corner`, from below to above; nothing where they may overlap.
    std::optional<FewSegments> startingInOrder(int corner, FewSegments starting) const
    {
        if (starting.size() < 2)
            return starting;
        const int side = SideOf(at(corner), at(rightOf(starting.front())), at(rightOf(starting.back())));
        if (side == 0)
            return std::nullopt;
        if (side < 0)
            starting.reverse();
        return starting;
    }

    /// Puts `starting` between the neighbours in the status; false where the order puts them elsewhere.
    bool insert(const FewSegments& starting, const Neighbours& neighbours)
    {
        const Status::iterator hint = neighbours.above == kNone ? m_status.end() : m_places[neighbours.above];
        for (const int segment : starting)
            m_places[segment] = m_status.emplace_hint(hint, segment);
        return before(m_places[starting.front()]) == neighbours.below &&
               after(m_places[starting.back()]) == neighbours.above;
    }

    /// The step of the sweep at `corner`; a verdict where it ends the sweep.
    std::optional<ChainClearance> visit(int corner)
    {
        FewSegments ending;
        FewSegments starting;
        for (const int segment : segmentsAt(corner)) {
            if (segment != kNone)
                (leftOf(segment) == corner ? starting : ending).add(segment);
        }

        std::optional<Neighbours> neighbours;
        if (!ending.empty()) {
            neighbours = neighboursOfEnding(ending);
        } else {
            try {
                const Status::iterator above = m_status.lower_bound(at(corner));
                neighbours = Neighbours{above == m_status.begin() ? kNone : *std::prev(above),
                                        above == m_status.end() ? kNone : *above};
            } catch (const OrderUnknown& unknown) {
                return suspectsNear(corner, unknown.segment);
            }
        }
        if (!neighbours)
            return ChainClearance{};
        for (const int neighbour : {neighbours->below, neighbours->above}) {
            if (neighbour != kNone && isNear(corner, neighbour))
                return suspectsNear(corner, neighbour);
        }

        for (const int segment : ending)
            m_status.erase(m_places[segment]);
        const std::optional<FewSegments> ordered = startingInOrder(corner, starting);
        if (!ordered)
            return ChainClearance{};
        if (ordered->empty())
            return compare(neighbours->below, neighbours->above);
        try {
            if (!insert(*ordered, *neighbours))
                return ChainClearance{};
        } catch (const OrderUnknown&) {
            return ChainClearance{};
        }
        if (std::optional<ChainClearance> found = compare(neighbours->below, ordered->front()))
            return found;
        return compare(ordered->back(), neighbours->above);
    }

    const std::vector<KvGePoint2d>& m_corners;
    int m_segmentCount;
    bool m_closes;
    double m_near;
    /// The place of each corner in the order of the sweep.
    std::vector<int> m_positions;
    std::pmr::monotonic_buffer_resource m_nodes;
    Status m_status;
    std::vector<Status::iterator> m_places;
    /// The end of each segment that the sweep meets first.
    std::vector<int> m_lefts;
    std::size_t m_pairsToMeasure = 0;
    bool m_leftOutAtOneX = false;
};

/// The corners of `chain`, the last left out where it is the first again; nothing where the segments do
/// not follow one another exactly or a coordinate is too large to sweep.
std::optional<std::vector<KvGePoint2d>> CornersOf(const std::vector<KvGeLineSeg2d>& chain)
{
    std::vector<KvGePoint2d> corners;
    corners.reserve(chain.size() + 1);
    for (std::size_t segment = 0; segment < chain.size(); ++segment) {
        if (segment > 0 && !SamePoint(chain[segment - 1].endPoint(), chain[segment].startPoint()))
            return std::nullopt;
        corners.push_back(chain[segment].startPoint());
    }
    if (!SamePoint(chain.back().endPoint(), chain.front().startPoint()))
        corners.push_back(chain.back().endPoint());
    for (const KvGePoint2d& corner : corners) {
        if (!(std::abs(corner.x) <= kLargestCoordinate && std::abs(corner.y) <= kLargestCoordinate))
            return std::nullopt;
    }
    return corners;
}

/// `corners` mirrored in the x axis, which is exact.
std::vector<KvGePoint2d> Mirrored(std::vector<KvGePoint2d> corners)
{
    for (KvGePoint2d& corner : corners)
        corner.y = -corner.y;
    return corners;
}

double LargestCoordinate(const std::vector<KvGePoint2d>& corners)
{
    double largest = 0.0;
    for (const KvGePoint2d& corner : corners)
        largest = std::max({largest, std::abs(corner.x), std::abs(corner.y)});
    return largest;
}

/// The chords that stand in for the pieces of a chain.
struct StandIn
{
    std::vector<KvGeLineSeg2d> chords;
    /// The piece that each chord stands in for.
    std::vector<int> pieceOf;
    /// The farthest that a point of a piece lies from the chords that stand in for it.
    double stray = 0.0;
};

/// The share of the shortest piece by which an arc may stray from its chords at first.
constexpr double kStrayForShortest = 1.0 / 4.0;
/// Where the sweep suspects a chord of an arc, and the stray rather than the reach kept it from a verdict,
/// it is tried again with the arcs this much closer to their chords, so many times at most.
constexpr double kCloserStray = 1.0 / 8.0;
constexpr int kTries = 3;
/// The chords that the pieces may take, on average for each piece, before the sweep gives no verdict.
constexpr std::size_t kChordsForEachPiece = 8;
/// The share of an arc's size, the distance of its centre from the origin and its radius, by which rounding
/// may move a point of it as the host works it out, or a distance measured from it.
constexpr double kArcRounding = 64 * std::numeric_limits<double>::epsilon();

/// How far the part of an arc of `radius` that sweeps by `sweep` bows away from its chord.
double Sagitta(double radius, double sweep)
{
    const double sine = std::sin(sweep / 4.0);
    return 2.0 * radius * sine * sine;
}

/// How many chords of equal sweep bring `arc` within `stray` of them; nothing where more than `most`.
std::optional<std::size_t> ChordCount(const KvGeCircArc2d& arc, double stray, std::size_t most)
{
    const double share = std::sqrt(stray / (2.0 * arc.radius()));
    const double widest = 4.0 * (share >= 1.0 ? std::numbers::pi / 2.0 : std::asin(share));
    const double count = std::max(1.0, std::ceil(arc.interval().length() / widest));
    if (!(count <= static_cast<double>(most)))
        return std::nullopt;
    return static_cast<std::size_t>(count);
}

/// The farthest that `arc`, from `start` to `end`, lies from `count` chords of equal sweep.
double StrayOf(const KvGeCircArc2d& arc, const KvGePoint2d& start, const KvGePoint2d& end, std::size_t count)
{
    const double radius = arc.radius();
    const double bow = Sagitta(radius, arc.interval().length() / static_cast<double>(count));
    const double endsOff = std::max(start.distanceTo(arc.startPoint()), end.distanceTo(arc.endPoint()));
    const double rounding = kArcRounding * (arc.center().asVector().length() + radius);
    return bow * (1.0 + kArcRounding) + endsOff + rounding;
}

/// Adds the chords of `count` equal parts of `arc` from `start` to `end`.
void AddChords(StandIn& standIn, int piece, const KvGeCircArc2d& arc, const KvGePoint2d& start,
               const KvGePoint2d& end, std::size_t count)
{
    const KvGeInterval range = arc.interval();
    KvGePoint2d from = start;
    for (std::size_t part = 1; part < count; ++part) {
        const double share = static_cast<double>(part) / static_cast<double>(count);
        const KvGePoint2d to = arc.evalPoint(range.lowerBound() + range.length() * share);
        standIn.chords.emplace_back(from, to);
        standIn.pieceOf.push_back(piece);
        from = to;
    }
    standIn.chords.emplace_back(from, end);
    standIn.pieceOf.push_back(piece);
}

const KvGePoint2d& EndOf(const std::vector<ChainPiece>& pieces, std::size_t piece, const KvGePoint2d& end)
{
    return piece + 1 < pieces.size() ? pieces[piece + 1].start : end;
}

/// The stray that an arc is allowed at first: a share of the shortest piece.
double FirstAllowedStray(const std::vector<ChainPiece>& pieces, const KvGePoint2d& end)
{
    double shortest = std::numeric_limits<double>::infinity();
    for (std::size_t piece = 0; piece < pieces.size(); ++piece)
        shortest = std::min(shortest, pieces[piece].start.distanceTo(EndOf(pieces, piece, end)));
    return kStrayForShortest * shortest;
}

/// The chords that stand in for `pieces`, each arc within `allowed` of its chords; nothing where they
/// would be too many.
std::optional<StandIn> StandInFor(const std::vector<ChainPiece>& pieces, const KvGePoint2d& end,
                                  double allowed)
{
    const std::size_t most = kChordsForEachPiece * pieces.size();
    StandIn standIn;
    standIn.chords.reserve(pieces.size());
    standIn.pieceOf.reserve(pieces.size());
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const KvGePoint2d& start = pieces[piece].start;
        const KvGePoint2d& next = EndOf(pieces, piece, end);
        const int index = static_cast<int>(piece);
        if (!pieces[piece].arc) {
            standIn.chords.emplace_back(start, next);
            standIn.pieceOf.push_back(index);
            continue;
        }
        const KvGeCircArc2d& arc = *pieces[piece].arc;
        const std::size_t left = standIn.chords.size() < most ? most - standIn.chords.size() : 0;
        const std::optional<std::size_t> count = ChordCount(arc, allowed, left);
        if (!count)
            return std::nullopt;
        AddChords(standIn, index, arc, start, next, *count);
        standIn.stray = std::max(standIn.stray, StrayOf(arc, start, next, *count));
    }
    if (!(standIn.stray <= kLargestCoordinate))
        return std::nullopt;
    return standIn;
}

/// Whether `found` suspects a chord of an arc, which chords closer to the arc may clear.
bool SuspectsAnArc(const ChainClearance& found, const StandIn& standIn, const std::vector<ChainPiece>& pieces)
{
    const auto isOfArc = [&](int chord) { return pieces[standIn.pieceOf[chord]].arc.has_value(); };
    return std::ranges::any_of(found.suspects, [&](const std::pair<int, int>& pair) {
        return isOfArc(pair.first) || isOfArc(pair.second);
    });
}

/// `found` for the chords of `standIn` told of the pieces they stand in for; pairs of chords of one piece
/// tell nothing of the pieces, so that a sweep that suspects only such pairs is undecided.
ChainClearance InPieces(ChainClearance found, const StandIn& standIn)
{
    std::vector<std::pair<int, int>> suspects;
    for (const auto& [earlier, later] : found.suspects) {
        const int earlierPiece = standIn.pieceOf[earlier];
        const int laterPiece = standIn.pieceOf[later];
        if (earlierPiece != laterPiece)
            suspects.emplace_back(earlierPiece, laterPiece);
    }
    if (found.verdict == Verdict::kSuspect && suspects.empty())
        return {};
    found.suspects = std::move(suspects);
    return found;
}

/// What a sweep of the stand-in found, and the reach it swept with.
struct StandInSweep
{
    ChainClearance found;
    double reach = 0.0;
};

/// Sweeps the stand-in of `pieces` with the reach widened by twice the farther of the stray of its arcs and
/// `moved`, how far any point of a piece may lie from its stand-in besides; tries closer chords where they
/// may clear what the stray suspected.
StandInSweep SweepStandIn(const std::vector<ChainPiece>& pieces, const KvGePoint2d& end, double reach,
                          double moved)
{
    double allowed = FirstAllowedStray(pieces, end);
    StandInSweep swept;
    for (int tried = 0; tried < kTries; ++tried, allowed *= kCloserStray) {
        const std::optional<StandIn> standIn = StandInFor(pieces, end, allowed);
        if (!standIn)
            return swept;
        const double stray = std::max(standIn->stray, moved);
        swept.reach = reach + 2.0 * stray;
        ChainClearance found = SweepChain(standIn->chords, swept.reach);
        const bool closerMayClear = found.verdict == Verdict::kSuspect &&
                                    standIn->stray > std::max(reach, moved) &&
                                    SuspectsAnArc(found, *standIn, pieces);
        swept.found = InPieces(std::move(found), *standIn);
        if (!closerMayClear)
            break;
    }
    return swept;
}

/// The farthest that a point of `piece`, which ends at `end`, lies from that corner, the points of an arc
/// as the host works them out; no less than how far its corners lie apart.
double ExtentOf(const ChainPiece& piece, const KvGePoint2d& end)
{
    const double corners = piece.start.distanceTo(end);
    if (!piece.arc)
        return corners;
    const KvGeCircArc2d& arc = *piece.arc;
    const double radius = arc.radius();
    const double rounding = kArcRounding * (arc.center().asVector().length() + radius);
    const double endOff = end.distanceTo(arc.endPoint());
    // A point of an arc that turns by an angle from its end lies as far from it as the chord of that angle.
    const double widestTurn = std::min(arc.interval().length(), std::numbers::pi);
    const double widestChord = 2.0 * radius * std::sin(widestTurn / 2.0) * (1.0 + kArcRounding);
    return std::max(corners, widestChord + 2.0 * rounding + endOff);
}

/// A chain with its smallest pieces left out, each one's neighbour before it carried on to the corner
/// where it ended.
struct WithoutSmallPieces
{
    std::vector<ChainPiece> pieces;
    KvGePoint2d end;
    /// The largest extent of a piece left out.
    double extent = 0.0;
    /// The neighbours (earlier, later) of each piece left out, in the given chain.
    std::vector<std::pair<int, int>> around;
};

/// The fewest pieces a closed chain keeps once small ones are left out: with three, a piece would share a
/// corner with both neighbours of a corner where one was left out.
constexpr std::size_t kFewestKeptInClosed = 4;

/// `pieces`, ending at `end`, without those whose extent is no more than `small`, but for the two ends of
/// an open chain and a piece beside one left out; nothing where none is left out or too few stay.
std::optional<WithoutSmallPieces> LeaveOutSmallPieces(const std::vector<ChainPiece>& pieces,
                                                      const KvGePoint2d& end, double small)
{
    const int count = static_cast<int>(pieces.size());
    const bool closes = SamePoint(end, pieces.front().start);
    const int first = closes ? 0 : 1;
    const int last = closes ? count - 1 : count - 2;
    std::vector<bool> leftOut(pieces.size(), false);
    for (int piece = first; piece <= last; ++piece) {
        const bool besideLeftOut = (piece > 0 && leftOut[piece - 1]) || (piece == count - 1 && leftOut[0]);
        leftOut[piece] = !besideLeftOut && ExtentOf(pieces[piece], EndOf(pieces, piece, end)) <= small;
    }

    WithoutSmallPieces kept;
    kept.end = end;
    for (int piece = 0; piece < count; ++piece) {
        if (!leftOut[piece]) {
            kept.pieces.push_back(pieces[piece]);
            continue;
        }
        kept.extent = std::max(kept.extent, ExtentOf(pieces[piece], EndOf(pieces, piece, end)));
        const int before = piece > 0 ? piece - 1 : count - 1;
        kept.around.push_back(std::minmax(before, (piece + 1) % count));
    }
    const bool fewLeft = closes ? kept.pieces.size() < kFewestKeptInClosed : kept.pieces.size() < 3;
    if (kept.around.empty() || fewLeft)
        return std::nullopt;
    if (closes && leftOut[0])
        kept.end = kept.pieces.front().start;
    return kept;
}

} // namespace

ChainClearance SweepChain(const std::vector<KvGeLineSeg2d>& chain, double reach)
{
    constexpr std::size_t kFewestSegments = 3;
    if (chain.size() < kFewestSegments || !(reach >= 0.0 && reach <= kLargestCoordinate))
        return {};
    std::optional<std::vector<KvGePoint2d>> corners = CornersOf(chain);
    if (!corners)
        return {};
    const bool closes = corners->size() == chain.size();
    const double near = reach + kRelativeRounding * LargestCoordinate(*corners);
    ChainSweep sweep(*corners, closes, near);
    ChainClearance found = sweep.run();
    if (found.verdict != Verdict::kClear || !sweep.leftOutCornersApartAtOneX())
        return found;
    const std::vector<KvGePoint2d> mirrored = Mirrored(*corners);
    return ChainSweep(mirrored, closes, near).run();
}

ChainClearance SweepChain(const std::vector<ChainPiece>& pieces, const KvGePoint2d& end, double reach)
{
    if (!(reach <= kLargestCoordinate))
        return {};
    StandInSweep swept = SweepStandIn(pieces, end, reach, 0.0);
    if (swept.found.verdict != Verdict::kSuspect)
        return std::move(swept.found);
    const std::optional<WithoutSmallPieces> kept = LeaveOutSmallPieces(pieces, end, swept.reach);
    if (!kept)
        return std::move(swept.found);
    if (SweepStandIn(kept->pieces, kept->end, reach, kept->extent).found.verdict != Verdict::kClear)
        return std::move(swept.found);
    return {Verdict::kClear, {}, kept->around};
}

} // namespace ZeltShape
