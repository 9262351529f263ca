/*
 * Makes the planar outlines that sweeps carry along, from a polygon, a circle or a one-face body.
 * A corner holds a point and the circle of the edge that leaves it, so curved edges are stored as
 * chords that still know their arc. For a polygon the order matters: a provisional normal places
 * the bulge arcs, then the sides are split into chords, needless corners are dropped, and the
 * final normal is taken from the area of what is left. The corners then run counter-clockwise
 * about that normal, which the test for a simple outline depends on.
 */
#include "detail/Profile.h"

#include "PolykernArc2d.h"
#include "PolykernOverlay.h"
#include "detail/CircleGeometry.h"
#include "detail/EdgeLoop.h"
#include "detail/PlaneFrame.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

// Larger requests are refused before any chord is built.
constexpr int kMaxChordCount = 100'000;
constexpr double kPlanarityTolerance = 5.0 * kFlushTolerance;

using Corners = std::vector<Profile::Corner>;

/// The normal of the plane that the points span, on the side of `hint`. Points on a line span the plane
/// whose normal comes nearest to the hint.
Vector3d normalOfPoints(std::span<const Point3d> points, const Vector3d& hint)
{
    const auto longer = [](const Vector3d& one, const Vector3d& other) {
        return other.lengthSquared() > one.lengthSquared() ? other : one;
    };
    // Finds the point farthest from the first one; the direction to it is the steadiest base for
    // the cross products below.
    Vector3d span;
    for (const Point3d& point : points)
        span = longer(span, point - points.front());
    span = span.normalize();

    Vector3d normal;
    // As `span` has unit length, each cross product is as long as the point's distance from the
    // line, so the point farthest off the line decides the normal.
    for (const Point3d& point : points)
        normal = longer(normal, span.cross(point - points.front()));
    // The points lie on a line, as the two ends of a pair of bulge arcs do. Taking the part along
    // the line out of the hint leaves a normal square to it.
    if (normal.length() <= kFlushTolerance)
        return (hint - span * (hint % span)).normalize();
    return (normal % hint < 0.0 ? -normal : normal).normalize();
}

void addChords(Corners& corners, const Point3d& start, const ChordedArc& arc)
{
    // Only the start is added, exactly as given; the end belongs to the next side, which adds it
    // as its own start.
    corners.push_back({start, arc.circle});
    const Vector3d spoke = start - arc.circle.center();
    // The spoke turned on by a quarter. Together they span the circle: a half turn in 4 chords
    // adds points at 45, 90 and 135 degrees.
    const Vector3d quarterOn = arc.circle.axis.direction.cross(spoke);
    for (int chord = 1; chord < arc.chordCount; ++chord) {
        const double angle = arc.angle * chord / arc.chordCount;
        corners.push_back(
            {arc.circle.center() + spoke * std::cos(angle) + quarterOn * std::sin(angle), arc.circle});
    }
}

ChordedArc arcByBulge(const PolygonVertexData& data, const Point3d& start, const Point3d& end,
                      const Vector3d& normal)
{
    const Vector3d chord = end - start;
    // The centre lies on the line that halves the chord. For a chord of 4 and a bulge of 0.5 it is
    // 4 * (2 - 0.5) / 4 = 1.5 away, which gives a radius of 2.5; a bulge of 1 puts it on the
    // chord's middle.
    const Point3d center =
        start + chord / 2.0 + normal.cross(chord) * ((1.0 / data.bulge - data.bulge) / 4.0);
    // A negative bulge flips the axis, so that the arc runs counter-clockwise about its own circle
    // and its sweep stays positive.
    const Circle3d circle({center, data.bulge > 0.0 ? normal : -normal}, center.distanceTo(start));
    return {circle, Arc2d::sweepOfBulge(std::abs(data.bulge)), data.approx};
}

void addSide(Corners& corners, const PolygonVertexData* data, const Point3d& start, const Point3d& end,
             const Vector3d& normal)
{
    if (data && !std::isfinite(data->bulge))
        throw eDegenerateGeometry;
    // Coinciding ends mean a full turn here, whereas a bulge between coinciding ends has no chord
    // to bend and adds a plain corner.
    if (data && data->type == PolygonVertexData::kArc3d)
        addChords(corners, start, ChordedArc(*data, start, end));
    else if (data && data->type == PolygonVertexData::kArcByBulge && !start.isEqual(end) &&
             std::abs(data->bulge) * start.distanceTo(end) / 2.0 > gEpsAbs)
        addChords(corners, start, arcByBulge(*data, start, end, normal));
    else
        corners.push_back({start, {}});
}

/// Whether the corner repeats the next, or two straight edges run on or back along one line in it.
bool isNeedless(const Profile::Corner& before, const Profile::Corner& corner, const Point3d& after)
{
    if (corner.point.isEqual(after, 2.0 * gEpsAbs))
        return true;
    // `before` holds the circle of the incoming edge and `corner` that of the outgoing one. A
    // chord's end is kept, since dropping it would change the arc.
    if (before.circle.radius > 0.0 || corner.circle.radius > 0.0)
        return false;
    const Vector3d incoming = corner.point - before.point;
    const Vector3d outgoing = after - corner.point;
    // Dividing by the longer edge shows the measure: how far the end of the shorter edge lies off
    // the line of the longer one.
    return incoming.cross(outgoing).length() <= gEpsAbs * std::max(incoming.length(), outgoing.length());
}

/// Weighs the corners from the last to the first, each between its neighbours among the corners still
/// there, as if every needless corner were taken out as soon as it is met, and stops when two are left.
/// The kept corners gather at the end and are moved down once. Answers whether any was dropped.
bool dropNeedlessCornersOnce(Corners& corners)
{
    const std::size_t count = corners.size();
    std::size_t unweighed = count;
    std::size_t firstKept = count;
    // Slots below `unweighed` are still to be weighed, those from `firstKept` on are kept, and
    // those between are free. In A, M, B, C, D with M halfway from A to B, the pass keeps D, C and
    // B, drops M and keeps A, leaving slot 0 to be erased.
    while (unweighed > 0 && unweighed + (count - firstKept) >= 3) {
        const std::size_t index = --unweighed;
        // For index 0 the neighbour is the last slot, which holds a kept corner by then, because
        // the loop runs on only while at least three corners remain.
        const Profile::Corner& before = corners[index > 0 ? index - 1 : count - 1];
        const Profile::Corner& after = corners[firstKept == count ? 0 : firstKept];
        if (!isNeedless(before, corners[index], after.point))
            corners[--firstKept] = corners[index];
    }
    const auto begin = corners.begin();
    corners.erase(begin + static_cast<std::ptrdiff_t>(unweighed),
                  begin + static_cast<std::ptrdiff_t>(firstKept));
    return firstKept != unweighed;
}

void dropNeedlessCorners(Corners& corners)
{
    // A dropped corner gives its neighbours new edges, so corners kept earlier are weighed again.
    // This ends because every further pass follows one that shortened the outline.
    while (dropNeedlessCornersOnce(corners)) {
    }
}

Vector3d areaVectorOf(const Profile& profile)
{
    const Point3d& origin = profile.corners.front().point;
    Vector3d doubled;
    // Sums signed triangles fanned out from the first corner, so hollows subtract themselves. The
    // side at index 0 starts at the origin of the fan and adds nothing.
    for (std::size_t index = 1; index < profile.corners.size(); ++index)
        doubled += (profile.corners[index].point - origin).cross(profile.endOf(index) - origin);
    return doubled / 2.0;
}

bool isPlanarAndSimple(const Profile& profile)
{
    const Plane plane(profile.corners.front().point, profile.normal);
    if (!plane.isValid())
        return false;
    const PlaneFrame frame(plane, profile.corners.front().point);
    std::vector<Point2d> outline;
    for (const Profile::Corner& corner : profile.corners) {
        if (std::abs(plane.signedDistanceTo(corner.point)) > kPlanarityTolerance)
            return false;
        outline.push_back(frame.flatten(corner.point));
    }
    OverlayInput input;
    input.addLoop(outline, {1});
    // The outline must wind once round its inside and not at all round the rest. A figure of eight
    // has a lobe with winding -1, and an outline that overlaps itself reaches 2.
    return !PlanarOverlay(std::move(input), gEpsAbs).hasCell([](const OverlayWeights& windings) {
        return windings[0] != 0 && windings[0] != 1;
    });
}

} // namespace

ChordedArc::ChordedArc(const Circle3d& arcCircle, double sweep, int approx) : circle(arcCircle), angle(sweep)
{
    // Negated so that a NaN sweep is refused too.
    if (!circle.isValid() || !(sweep > 0.0 && sweep <= kFullTurn + gEpsAbs))
        throw eDegenerateGeometry;
    if (approx > kMaxChordCount)
        throw eBadArgument;
    // Keeps every chord under half a turn: a quarter turn needs at least 1, a half turn 2 and a
    // full turn 3. A smaller `approx`, zero included, is raised to that.
    chordCount = std::max(approx, static_cast<int>(sweep / std::numbers::pi + gEpsAbs) + 1);
}

ChordedArc::ChordedArc(const PolygonVertexData& data, const Point3d& start, const Point3d& end)
    : ChordedArc(data.circle,
                 start.isEqual(end) ? kFullTurn
                                    : turnAbout(start - data.circle.center(), end - data.circle.center(),
                                                data.circle.axis.direction),
                 data.approx)
{
    // The sweep was measured from directions alone, so points off the circle come to light only
    // here.
    if (!liesOn(circle, start) || !liesOn(circle, end))
        throw eDegenerateGeometry;
}

Profile Profile::ofPolygon(const Point3d* points, Body::VertexDataArray vertexData, int count,
                           const Vector3d& bulgeNormal)
{
    if (!points || count < 1 || !std::all_of(points, points + count, std::mem_fn(&Point3d::isFinite)))
        throw eDegenerateGeometry;

    const Vector3d arcNormal = normalOfPoints({points, points + count}, bulgeNormal);
    Profile profile;
    for (int index = 0; index < count; ++index) {
        addSide(profile.corners, vertexData ? vertexData[index] : nullptr, points[index],
                points[(index + 1) % count], arcNormal);
    }
    dropNeedlessCorners(profile.corners);
    profile.normal = areaVectorOf(profile).normalize();
    if (!isPlanarAndSimple(profile))
        throw eDegenerateGeometry;
    return profile;
}

Profile Profile::ofCircle(const Circle3d& circle, int approx)
{
    Profile profile;
    profile.normal = circle.axis.direction;
    // The starting point is any point of the circle. Its corners are planar and in order by
    // construction, so none of the polygon's checks are run.
    addChords(profile.corners, circle.center() + profile.normal.perpendicular() * circle.radius,
              ChordedArc(circle, kFullTurn, approx));
    return profile;
}

Profile Profile::ofBody(const Body& body)
{
    if (body.faceCount() != 1)
        throw eBadArgument;
    Profile profile;
    profile.normal = body.faceList()->plane().normal;
    for (const Edge* edge : EdgeLoop(*body.faceList()))
        profile.corners.push_back({edge->point(), edge->circle()});
    return profile;
}

void Profile::turnTowards(const Vector3d& direction)
{
    // A normal square to the direction is left as it is; the caller has to refuse that case.
    if (normal % direction >= 0.0)
        return;
    Corners reversed;
    // The circle belongs to the edge, not to the point, so it moves to the edge's other end.
    // Corners A, B, C become A, C, B, where the new A carries the reversed circle of the old edge
    // from C to A.
    for (std::size_t index = corners.size(); index-- > 0;)
        reversed.push_back({endOf(index), corners[index].circle.reversed()});
    corners = std::move(reversed);
    normal = -normal;
}

} // namespace Polykern
