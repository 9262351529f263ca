#include "CornerContacts.h"

#include "SameBits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Near {
namespace {

/// The least angle between two edges that leave a shared corner, in radians, for them to part clearly.
constexpr double kLeastParting = 0.1;

const KvGePoint2d& CornerOf(const Loop& loop, std::size_t corner)
{
    return loop[corner % loop.size()].point;
}

double DistanceToChord(const KvGePoint2d& point, const KvGePoint2d& from, const KvGePoint2d& to)
{
    const KvGeVector2d chord = to - from;
    const double length = chord.lengthSqrd();
    const double along = length > 0.0 ? std::clamp((point - from).dotProduct(chord) / length, 0.0, 1.0) : 0.0;
    return point.distanceTo(from + chord * along);
}

/// The direction of the ray from `corner` to `point`, in (-π, π].
double AngleTowards(const KvGePoint2d& corner, const KvGePoint2d& point)
{
    return std::atan2(point.y - corner.y, point.x - corner.x);
}

/// The angle from `from` to `to`, turning counter-clockwise, in [0, 2π).
double TurnBetween(double from, double to)
{
    const double turn = std::fmod(to - from, 2.0 * std::numbers::pi);
    return turn < 0.0 ? turn + 2.0 * std::numbers::pi : turn;
}

/// Whether two edges that leave the same point part clearly: their other ends lie beyond the overlay's
/// reach of the other edge, and the angle between them is not small.
bool PartClearly(const KvGePoint2d& corner, const KvGePoint2d& end, const KvGePoint2d& otherEnd)
{
    const KvGeVector2d along = end - corner;
    const KvGeVector2d otherAlong = otherEnd - corner;
    const double angle = std::atan2(std::abs(along.crossProduct(otherAlong)), along.dotProduct(otherAlong));
    return angle >= kLeastParting && DistanceToChord(end, corner, otherEnd) > kOverlayReach &&
           DistanceToChord(otherEnd, corner, end) > kOverlayReach;
}

/// The corner at which two edges that meet begin or end both, if they share exactly one end and part
/// clearly there.
std::optional<SharedCorner> CornerOfEdges(const Loop& one, std::size_t edge, const Loop& other,
                                          std::size_t otherEdge)
{
    std::optional<SharedCorner> shared;
    for (const std::size_t end : {edge, edge + 1}) {
        for (const std::size_t otherEnd : {otherEdge, otherEdge + 1}) {
            if (!IsSamePoint(CornerOf(one, end), CornerOf(other, otherEnd)))
                continue;
            if (shared)
                return std::nullopt;
            shared = SharedCorner{end % one.size(), otherEnd % other.size()};
        }
    }
    if (!shared)
        return std::nullopt;
    const std::size_t far = shared->corner == edge % one.size() ? edge + 1 : edge;
    const std::size_t otherFar = shared->otherCorner == otherEdge % other.size() ? otherEdge + 1 : otherEdge;
    if (!PartClearly(CornerOf(one, shared->corner), CornerOf(one, far), CornerOf(other, otherFar)))
        return std::nullopt;
    return shared;
}

/// The angle that the loop's area spans at the corner, from the edge that leaves it.
struct Wedge
{
    double from;
    double span;

    static Wedge At(const Loop& loop, std::size_t corner)
    {
        const KvGePoint2d& point = CornerOf(loop, corner);
        const double leaving = AngleTowards(point, CornerOf(loop, corner + 1));
        const double arriving = AngleTowards(point, CornerOf(loop, corner + loop.size() - 1));
        return {leaving, TurnBetween(leaving, arriving)};
    }

    bool holds(double direction) const { return TurnBetween(from, direction) <= span; }
    double to() const { return from + span; }
};

/// Whether the areas of the loops lie on either side of the corner that they share.
bool LieApartAt(const Loop& one, const Loop& other, const SharedCorner& shared)
{
    const Wedge wedge = Wedge::At(one, shared.corner);
    const Wedge otherWedge = Wedge::At(other, shared.otherCorner);
    return !wedge.holds(otherWedge.from) && !wedge.holds(otherWedge.to()) && !otherWedge.holds(wedge.from) &&
           !otherWedge.holds(wedge.to());
}

/// The edges of the loop, which lies in `loopBox`, whose boxes meet `box`. Most edges of a long loop lie
/// beyond the reach of their chords, and are passed over before their chords are measured.
std::vector<std::size_t> EdgesMeeting(const Loop& loop, const Box& loopBox, const Box& box)
{
    const bool passesOver = loop.size() >= kLeastEdgesPassedOver;
    const Box reach = passesOver ? ReachOfChords(box, loopBox) : box;
    std::vector<std::size_t> edges;
    for (std::size_t edge = 0; edge < loop.size(); ++edge) {
        const KvGePoint2d& from = loop[edge].point;
        const KvGePoint2d& to = CornerOf(loop, edge + 1);
        if (!(passesOver && LiesBeyond(from, to, reach)) && ChordMeets(from, to, box))
            edges.push_back(edge);
    }
    return edges;
}

bool IsWithin(const Box& inner, const Box& outer)
{
    return outer[0] <= inner[0] && inner[2] <= outer[2] && outer[1] <= inner[1] && inner[3] <= outer[3];
}

void AddOnce(std::vector<SharedCorner>& corners, const SharedCorner& shared)
{
    const bool isKnown = std::ranges::any_of(corners, [&](const SharedCorner& known) {
        return known.corner == shared.corner && known.otherCorner == shared.otherCorner;
    });
    if (!isKnown)
        corners.push_back(shared);
}

} // namespace

bool Encloses(const Loop& loop, const KvGePoint2d& point)
{
    bool isInside = false;
    for (std::size_t edge = 0; edge < loop.size(); ++edge) {
        const KvGePoint2d& from = loop[edge].point;
        const KvGePoint2d& to = CornerOf(loop, edge + 1);
        if ((from.y > point.y) == (to.y > point.y))
            continue;
        const double crossing = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (crossing > point.x)
            isInside = !isInside;
    }
    return isInside;
}

bool HasPlainOutline(const Face& face)
{
    return face.outline.size() >= 3 && face.outline.size() <= kMostPlainCorners &&
           std::ranges::all_of(face.outline, [](const KvDbVertex& vertex) {
               return vertex.bulge == 0.0 && std::isfinite(vertex.point.x) && std::isfinite(vertex.point.y);
           });
}

bool IsPlainFace(const Face& face)
{
    return face.holes.empty() && HasPlainOutline(face);
}

std::optional<std::vector<SharedCorner>> CornersOfLoops(const Loop& loop, const Box& box,
                                                        const Loop& otherLoop, const Box& otherBox)
{
    std::vector<SharedCorner> corners;
    const std::vector<std::size_t> otherEdges = EdgesMeeting(otherLoop, otherBox, box);
    for (const std::size_t edge : EdgesMeeting(loop, box, otherBox)) {
        const Box edgeBox = BoxOfEdge(loop, edge);
        for (const std::size_t otherEdge : otherEdges) {
            if (!ChordMeets(otherLoop[otherEdge].point, CornerOf(otherLoop, otherEdge + 1), edgeBox))
                continue;
            const std::optional<SharedCorner> shared = CornerOfEdges(loop, edge, otherLoop, otherEdge);
            if (!shared)
                return std::nullopt;
            AddOnce(corners, *shared);
        }
    }
    if (!std::ranges::all_of(corners,
                             [&](const SharedCorner& shared) { return LieApartAt(loop, otherLoop, shared); }))
        return std::nullopt;
    return corners;
}

bool EitherHolds(const Loop& loop, const Box& box, const Loop& other, const Box& otherBox)
{
    return (IsWithin(box, otherBox) && Encloses(other, loop.front().point)) ||
           (IsWithin(otherBox, box) && Encloses(loop, other.front().point));
}

std::optional<std::vector<SharedCorner>> CornersShared(const Face& one, const Box& box, const Face& other,
                                                       const Box& otherBox)
{
    if (!Overlap(box, otherBox))
        return std::vector<SharedCorner>();
    std::optional<std::vector<SharedCorner>> corners =
        CornersOfLoops(one.outline, box, other.outline, otherBox);
    // Every pair of edges that meet gives a shared corner or nothing, so where none is shared no edges meet.
    if (corners && corners->empty() && EitherHolds(one.outline, box, other.outline, otherBox))
        return std::nullopt;
    return corners;
}

} // namespace Near
