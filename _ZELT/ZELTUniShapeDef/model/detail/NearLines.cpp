#include "model/detail/NearLines.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ZeltShape {

namespace {

/// A segment by its ends, the left one first (the lower one where both lie at one x).
struct Piece
{
    KvGePoint2d left;
    KvGePoint2d right;
};

Piece PieceOf(const KvGeLineSeg2d& line)
{
    const KvGePoint2d start = line.startPoint();
    const KvGePoint2d end = line.endPoint();
    const bool startsLeft = start.x < end.x || (start.x == end.x && start.y <= end.y);
    return startsLeft ? Piece{start, end} : Piece{end, start};
}

/// The bound on the rounding of a turn of three points computed in doubles, for each unit of the sum of
/// the magnitudes of its two products.
constexpr double kTurnRounding = 3.3306690738754716e-16;

/// The turn of `point` about the line from `from` to `to`, twice the area of their triangle, and the bound
/// on its rounding: positive where `point` lies to the left.
struct Turn
{
    double value;
    double doubt;

    bool isLeft() const { return value > doubt; }
    bool isRight() const { return value < -doubt; }
    /// Whether the point surely lies further than `reach` from the line, for a line of length `length`.
    bool isBeyond(double reach, double length) const
    {
        return std::abs(value) - doubt > kReachWidening * reach * length;
    }

    /// Widens the reach beyond the rounding of the lengths and products it is compared with.
    static constexpr double kReachWidening = 1.0 + 1e-9;
};

Turn TurnOf(const KvGePoint2d& from, const KvGePoint2d& to, const KvGePoint2d& point)
{
    const double across = (to.x - from.x) * (point.y - from.y);
    const double along = (to.y - from.y) * (point.x - from.x);
    return {across - along, kTurnRounding * (std::abs(across) + std::abs(along))};
}

/// Whether both ends lie surely on one side of a line and further than `reach` from it.
bool AreBeyondOnOneSide(const Turn& first, const Turn& second, double reach, double length)
{
    const bool oneSide = (first.isLeft() && second.isLeft()) || (first.isRight() && second.isRight());
    return oneSide && first.isBeyond(reach, length) && second.isBeyond(reach, length);
}

double SquaredDistanceToPiece(const KvGePoint2d& point, const Piece& piece)
{
    const KvGeVector2d step = piece.right - piece.left;
    const double lengthSquared = step.lengthSqrd();
    const double share = lengthSquared > 0.0 ? (point - piece.left).dotProduct(step) / lengthSquared : 0.0;
    return (piece.left + step * std::clamp(share, 0.0, 1.0) - point).lengthSqrd();
}

bool BoxesWithin(const Piece& first, const Piece& second, double reach)
{
    const auto [firstLow, firstHigh] = std::minmax(first.left.y, first.right.y);
    const auto [secondLow, secondHigh] = std::minmax(second.left.y, second.right.y);
    return first.left.x - reach <= second.right.x && second.left.x - reach <= first.right.x &&
           firstLow - reach <= secondHigh && secondLow - reach <= firstHigh;
}

/// Whether the two segments may come within `reach`. Each lies in a band about the line of the other, and
/// two that do not cross are nearest at an end of one.
bool AreNear(const Piece& first, const Piece& second, double reach)
{
    if (!BoxesWithin(first, second, reach))
        return false;

    const Turn secondLeft = TurnOf(first.left, first.right, second.left);
    const Turn secondRight = TurnOf(first.left, first.right, second.right);
    const Turn firstLeft = TurnOf(second.left, second.right, first.left);
    const Turn firstRight = TurnOf(second.left, second.right, first.right);
    const bool secondOnOneSide =
        (secondLeft.isLeft() && secondRight.isLeft()) || (secondLeft.isRight() && secondRight.isRight());
    const bool firstOnOneSide =
        (firstLeft.isLeft() && firstRight.isLeft()) || (firstLeft.isRight() && firstRight.isRight());
    if (!secondOnOneSide && !firstOnOneSide)
        return true;

    const double firstLength = first.left.distanceTo(first.right);
    const double secondLength = second.left.distanceTo(second.right);
    if (AreBeyondOnOneSide(secondLeft, secondRight, reach, firstLength) ||
        AreBeyondOnOneSide(firstLeft, firstRight, reach, secondLength))
        return false;

    const double nearest =
        std::min({SquaredDistanceToPiece(first.left, second), SquaredDistanceToPiece(first.right, second),
                  SquaredDistanceToPiece(second.left, first), SquaredDistanceToPiece(second.right, first)});
    const double widenedReach = Turn::kReachWidening * reach;
    return nearest <= widenedReach * widenedReach;
}

/// Two segments that lie this many places apart or fewer in the sweep's order are measured. Between two
/// segments that first come near, any other lies near one of them; only the up to four joined to them
/// may lie there without being near a segment it is not joined to.
constexpr int kPlacesMeasured = 7;

/// A sweep along x over each segment widened to a band of half the reach, so that two segments come
/// within the reach where their bands meet. The bands that the sweep crosses are ordered by the height of
/// their segments, or of their nearer ends beyond them: while no two bands meet but of joined segments,
/// that order holds, and two that come to meet lie within a few places of each other first.
class Sweep
{
public:
    Sweep(const std::vector<KvGeLineSeg2d>& lines, double reach)
        : m_reach(reach), m_status(Below{this}), m_places(lines.size())
    {
        m_pieces.reserve(lines.size());
        for (const KvGeLineSeg2d& line : lines)
            m_pieces.push_back(PieceOf(line));
    }

    std::optional<std::pair<int, int>> run()
    {
        const int count = static_cast<int>(m_pieces.size());
        for (const auto& [x, key] : eventsInOrder()) {
            m_x = x;
            if (key < count)
                start(key);
            else
                end(key - count);
            if (m_found)
                break;
        }
        return m_found;
    }

private:
    struct Below
    {
        const Sweep* sweep;
        bool operator()(int first, int second) const
        {
            const double firstHeight = sweep->heightOf(first);
            const double secondHeight = sweep->heightOf(second);
            if (firstHeight != secondHeight)
                return firstHeight < secondHeight;
            return first < second;
        }
    };

    using Status = std::set<int, Below>;

    /// Where each band starts and ends along x: the start of segment `piece` keyed `piece`, its end
    /// keyed after every start, so that at one x the bands start before any ends.
    std::vector<std::pair<double, int>> eventsInOrder() const
    {
        const double halfReach = m_reach / 2.0;
        const int count = static_cast<int>(m_pieces.size());
        std::vector<std::pair<double, int>> events;
        events.reserve(2 * m_pieces.size());
        for (int piece = 0; piece < count; ++piece) {
            events.emplace_back(m_pieces[piece].left.x - halfReach, piece);
            events.emplace_back(m_pieces[piece].right.x + halfReach, count + piece);
        }
        std::sort(events.begin(), events.end());
        return events;
    }

    /// The height of a segment where the sweep stands, or of its nearer end where the sweep is beyond it;
    /// the middle of an upright one.
    double heightOf(int piece) const
    {
        const Piece& ends = m_pieces[piece];
        const double width = ends.right.x - ends.left.x;
        if (width == 0.0)
            return 0.5 * (ends.left.y + ends.right.y);
        const double along = std::clamp(m_x, ends.left.x, ends.right.x);
        return ends.left.y + (ends.right.y - ends.left.y) * ((along - ends.left.x) / width);
    }

    bool areJoined(int first, int second) const
    {
        const auto [earlier, later] = std::minmax(first, second);
        return later == earlier + 1 || (earlier == 0 && later == static_cast<int>(m_pieces.size()) - 1);
    }

    void measure(int first, int second)
    {
        if (m_found || areJoined(first, second))
            return;
        if (AreNear(m_pieces[first], m_pieces[second], m_reach))
            m_found = std::minmax(first, second);
    }

    void start(int piece)
    {
        const Status::iterator place = m_status.insert(piece).first;
        m_places[piece] = place;
        Status::iterator below = place;
        for (int step = 0; step < kPlacesMeasured && below != m_status.begin(); ++step)
            measure(piece, *--below);
        Status::iterator above = place;
        for (int step = 0; step < kPlacesMeasured && ++above != m_status.end(); ++step)
            measure(piece, *above);
    }

    /// Takes the band out; the segments on either side then come one place nearer, and those that come
    /// within the places measured are measured.
    void end(int piece)
    {
        const Status::iterator place = m_places[piece];
        int below[kPlacesMeasured];
        int belowCount = 0;
        for (Status::iterator walk = place; belowCount < kPlacesMeasured && walk != m_status.begin();)
            below[belowCount++] = *--walk;
        int above[kPlacesMeasured];
        int aboveCount = 0;
        for (Status::iterator walk = place; aboveCount < kPlacesMeasured && ++walk != m_status.end();)
            above[aboveCount++] = *walk;
        m_status.erase(place);

        for (int under = 0; under < belowCount; ++under) {
            const int over = kPlacesMeasured - 1 - under;
            if (over < aboveCount)
                measure(below[under], above[over]);
        }
    }

    std::vector<Piece> m_pieces;
    double m_reach;
    double m_x = 0.0;
    Status m_status;
    std::vector<Status::iterator> m_places;
    std::optional<std::pair<int, int>> m_found;
};

} // namespace

std::optional<std::pair<int, int>> NearPairBesidesJoints(const std::vector<KvGeLineSeg2d>& lines,
                                                         double reach)
{
    return Sweep(lines, reach).run();
}

} // namespace ZeltShape
