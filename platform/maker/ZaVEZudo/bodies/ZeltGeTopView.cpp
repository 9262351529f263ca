/*
 * Recovers circles from the chords of a faceted body as seen along Z. One function yields the
 * circle of an edge, another moves a chord's end onto such a circle with the help of the
 * neighbouring edges, and a hash gives edges of one circle or direction a common key.
 */
#include "ZeltGeTopView.h"

#include "KvGeArcComparison.h"
#include "ZeltGeEpsilon.h"

#include <array>
#include <bit>
#include <optional>

namespace ZeltGe {
namespace {

KvGePoint2d FromAbove(const Polykern::Point3d& point)
{
    return {point.x, point.y};
}

/// The point nearest to `corner` in which the line or the circle of `edge` meets `circle`.
std::optional<KvGePoint2d> NearestMeeting(const Polykern::Edge& edge, const KvGeCircArc2d& circle,
                                          const KvGePoint2d& corner)
{
    // The count stays 0 for a neighbour on the same circle, which meets it everywhere and so
    // singles out no point.
    int count = 0;
    KvGePoint2d first;
    KvGePoint2d second;
    KvGeCircArc2d ownCircle;
    if (!IsOnCircleInTopView(&edge, KvGeMatrix3d::kIdentity, ownCircle))
        circle.intersectWith(KvGeLine2d(FromAbove(edge.point()), FromAbove(edge.endPoint())), count, first,
                             second);
    else if (!KvGe::haveOneCenterAndRadius(ownCircle, circle, g_eps.Length()))
        circle.intersectWith(ownCircle, count, first, second);

    if (count == 0)
        return std::nullopt;
    return count > 1 && second.distanceTo(corner) < first.distanceTo(corner) ? second : first;
}

/// The two edges of one contour that meet where `edge` starts.
std::array<const Polykern::Edge*, 2> ContourEdgesAt(const Polykern::Edge* edge)
{
    // A bridge is run both ways within one loop. Going from it to its partner and on to the next
    // edge turns about the same vertex until a contour edge is found. The partner tests end the
    // search where a bridge is the only edge at the vertex.
    const Polykern::Edge* incoming = edge->prev();
    while (incoming->isBridge() && incoming->partner() != edge)
        incoming = incoming->partner()->prev();
    const Polykern::Edge* outgoing = edge;
    while (outgoing->isBridge() && outgoing->partner() != incoming)
        outgoing = outgoing->partner()->next();
    return {incoming, outgoing};
}

/// A positive hash of the values, each rounded to a multiple of `step`.
long HashOf(std::initializer_list<double> values, double step)
{
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    constexpr int kHalfWidth = 32;
    constexpr std::uint64_t kHashCount = 0x7FFFFFFE;

    std::uint64_t hash = kGoldenRatio;
    for (const double value : values) {
        // Adding zero makes -0 the same as +0.
        hash ^= std::bit_cast<std::uint64_t>(std::round(value / step) + 0.0);
        hash = (hash ^ (hash >> kHalfWidth)) * kGoldenRatio;
    }
    // The remainder is at most 0x7FFFFFFD, so the result runs from 1 to 0x7FFFFFFE and fits a
    // signed 32-bit `long`.
    return static_cast<long>(hash % kHashCount) + 1;
}

} // namespace

bool IsOnCircleInTopView(const Polykern::Edge* edge, const KvGeMatrix3d& view, KvGeCircArc2d& circle)
{
    if (!edge->isOnCircle())
        return false;

    KvGeCircArc3d rim(edge->circle().center(), KvGeVector3d(edge->circle().axis.direction),
                      edge->circle().radius);
    rim.transformBy(view);
    // A tilted circle would look like an ellipse from above.
    if (!rim.normal().isParallelTo(KvGeVector3d::kZAxis, g_eps.GetTol()))
        return false;

    circle = KvGeCircArc2d(KvGe::to2d(rim.center()), rim.radius(), 0.0, KvGe::kTwoPi, KvGeVector2d::kXAxis,
                           rim.normal().z < 0.0);
    return true;
}

bool MoveCircPointInTopView(const Polykern::Edge* edge, const KvGeCircArc2d& circle, KvGePoint2d& moved)
{
    const KvGePoint2d corner = FromAbove(edge->point());
    if (corner == circle.center())
        return false;

    moved = circle.closestPointTo(corner);
    if (moved.distanceTo(corner) <= g_eps.Length())
        return true;

    // The nearest point on the circle remains only if no neighbour meets it. For radius 10 about
    // the origin and a corner at (9, 3), that is (9.49, 3.16), but a cutting edge along y = 3
    // gives (9.54, 3). If both neighbours meet the circle, the outgoing one decides.
    for (const Polykern::Edge* neighbour : ContourEdgesAt(edge)) {
        if (const std::optional<KvGePoint2d> meeting = NearestMeeting(*neighbour, circle, corner))
            moved = *meeting;
    }
    return true;
}

long DirHash(const Polykern::Edge* edge)
{
    if (edge->isOnCircle()) {
        const Polykern::Point3d& center = edge->circle().center();
        return HashOf({center.x, center.y, center.z, edge->circle().radius}, g_eps.Length());
    }
    // The direction keeps its sign, so opposite edges are hashed from different values.
    const Polykern::Vector3d direction = edge->vector().normalize();
    return HashOf({direction.x, direction.y, direction.z}, g_eps.General());
}

} // namespace ZeltGe
