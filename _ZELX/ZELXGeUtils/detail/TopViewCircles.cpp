/*
 * Finds edges of faceted faces that are chords of circles seen from above, and later gives a
 * polyline made of those edges its arcs back. Collect has to see the faces first: it stores a hash
 * for each such edge, a circle for each hash and a new place for corners that move. HashOf gives
 * out the number that Restore expects among the polyline's attributes to find the circle again.
 * Corners are matched by position, so the polyline must use the same coordinates as the faces.
 */
#include "detail/TopViewCircles.h"

#include "ListIndex.h"
#include "ZeltGeFunctions.h"
#include "ZeltGeTopView.h"
#include "ZelxGeCast.h"

#include <algorithm>

namespace ZelxGe::detail {
namespace {

KvGePoint2d StartFromAbove(const Polykern::Edge& edge)
{
    return CastXY(KvGePoint3d(edge.point()));
}

} // namespace

bool TopViewCircles::PointLess::operator()(const KvGePoint2d& left, const KvGePoint2d& right) const
{
    const double tolerance = ZeltGe::g_eps.LengthMM();
    return left.x < right.x - tolerance || (left.x <= right.x + tolerance && left.y < right.y - tolerance);
}

void TopViewCircles::Collect(const Polykern::Face& face)
{
    for (const Polykern::Edge* edge : face.edges()) {
        KvGeCircArc2d circle;
        if (!ZeltGe::IsOnCircleInTopView(edge, KvGeMatrix3d::kIdentity, circle))
            continue;

        MoveCirclePoint(*edge, circle, *edge->prev());
        MoveCirclePoint(*edge->next(), circle, *edge->next());
        const long hash = ZeltGe::DirHash(edge);
        m_hashes[edge] = hash;
        m_circles[hash] = circle;
    }
}

long TopViewCircles::HashOf(const Polykern::Edge* edge) const
{
    const auto found = m_hashes.find(edge);
    return found == m_hashes.end() ? 0 : found->second;
}

void TopViewCircles::Restore(ZeltGe::Polyline& outline) const
{
    std::vector<KvGePoint2d>& points = outline.Points();
    for (KvGePoint2d& point : points) {
        if (const auto moved = m_movedPoints.find(point); moved != m_movedPoints.end())
            point = moved->second;
    }

    // The points have moved by now, because BulgeOf needs the final ends of each chord.
    std::vector<double>& bulges = outline.Bulges();
    bulges.clear();
    for (size_t index = 0; index < std::min(points.size(), outline.Attributes().size()); ++index) {
        const double bulge =
            BulgeOf(outline.Attributes()[index], points[index], points[NextIndex(points, index)]);
        if (bulge != 0.0) {
            // The list reaches only as far as the last arc: a single arc on edge 2 gives {0, 0,
            // bulge}, and an outline without arcs keeps an empty list.
            bulges.resize(index);
            bulges.push_back(bulge);
        }
    }
}

/// Has the start of `edge` move onto the circle, or pins it if it would have to pass the start of `limit`.
void TopViewCircles::MoveCirclePoint(const Polykern::Edge& edge, const KvGeCircArc2d& circle,
                                     const Polykern::Edge& limit)
{
    KvGePoint2d moved;
    if (!ZeltGe::MoveCircPointInTopView(&edge, circle, moved))
        return;

    const KvGePoint2d corner = StartFromAbove(edge);
    const KvGePoint2d neighbour = StartFromAbove(limit);
    // A negative product means that the move would carry the corner past its neighbour. With the
    // neighbour at x 0 and the corner at x 2, a move to x 3 is accepted, while one to x -1 pins
    // the corner at 2. A pin overwrites an earlier move, but a later move cannot replace a pin.
    if ((corner - neighbour).dotProduct(moved - neighbour) >= 0.0)
        m_movedPoints.emplace(corner, moved);
    else
        m_movedPoints.insert_or_assign(corner, corner);
}

double TopViewCircles::BulgeOf(long hash, const KvGePoint2d& start, const KvGePoint2d& end) const
{
    const auto found = m_circles.find(hash);
    if (found == m_circles.end())
        return 0.0;

    const KvGeCircArc2d& circle = found->second;
    // Seen from the centre, the middle of the chord gives the side to which the arc bulges.
    const KvGePoint2d middle = start + (end - start) / 2.0;
    return ZeltGe::GetArcBulge(start, end, (middle - circle.center()).normal(), circle.radius());
}

} // namespace ZelxGe::detail
