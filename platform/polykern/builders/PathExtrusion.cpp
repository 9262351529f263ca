/*
 * Sweeps a one-face profile along a path of lines and arcs into a solid. The points become
 * stretches, and along these the profile is placed as rings, one leg to a stretch; neighbouring
 * legs are then cut to a shared ring at their joint and handed to buildSweep. Placements are
 * products read from right to left: the morph in the profile's own place, then the motions already
 * travelled, then the motion along the current stretch. Mitring edits the rings in place, so it
 * has to follow the building of all legs and precede the check for room.
 */
#include "PolykernFaults.h"
#include "detail/CircleGeometry.h"
#include "detail/Sweep.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace Polykern {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kMaxTwistOfStep = 5.0 * kDegree;
// Bounds the number of rings and keeps the cast of the step count to int in range: 1000 turns in
// steps of 5 degrees come to about 72,000 steps.
constexpr double kMaxTwist = 1000.0 * kFullTurn;

/// Joints that turn by less than this angle are smooth.
constexpr double kSmoothAngle = 1e-9;

/// A line or an arc of the path.
struct Stretch
{
    Point3d start;
    Point3d end;
    std::optional<ChordedArc> arc;

    // An arc is measured along its curve, since a full turn ends where it starts and would have no
    // length by distance.
    double length() const { return arc ? arc->angle * arc->circle.radius : start.distanceTo(end); }
    Vector3d tangentAt(const Point3d& point) const
    {
        // Axis cross spoke points along a counter-clockwise turn, the way in which motion()
        // rotates. On a line the point plays no part.
        return (arc ? arc->circle.axis.direction.cross(point - arc->circle.center()) : end - start)
            .normalize();
    }
    /// What carries the profile over a fraction of the stretch.
    Transf3d motion(double fraction) const
    {
        return arc ? Transf3d::rotation(arc->circle.axis, arc->angle * fraction)
                   : Transf3d::translation((end - start) * fraction);
    }
};

/// Where one stretch goes over into the next.
struct Joint
{
    Point3d point;
    Vector3d incoming;
    Vector3d outgoing;

    Joint(const Stretch& before, const Stretch& after)
        : point(after.start), incoming(before.tangentAt(before.end)), outgoing(after.tangentAt(after.start))
    {
        // Unit tangents that cancel mean that the path doubles back on itself. No plane halves
        // such a joint and no axis follows from the cross product; mitre() also relies on this
        // check when it divides.
        if ((incoming + outgoing).length() < gEpsAbs)
            throw eDegenerateGeometry;
    }

    bool isSmooth() const { return incoming.angle(outgoing) < kSmoothAngle; }
    Transf3d motion() const
    {
        // The tangents of a smooth joint are too nearly parallel for their cross product to serve
        // as an axis.
        return isSmooth() ? Transf3d()
                          : Transf3d::rotation({point, incoming.cross(outgoing)}, incoming.angle(outgoing));
    }
};

/// How the profile changes in its own place, from the start of the path to its end.
struct Morph
{
    Line3d twistAxis;
    double twist;
    Point3d scaleCenter;
    double scale;

    bool isRigid() const { return std::abs(twist) < kSmoothAngle && scale == 1.0; }
    Transf3d at(double fraction) const
    {
        if (isRigid())
            return {};
        const double factor = 1.0 + (scale - 1.0) * fraction;
        // The offset keeps the centre in place: with a centre at 4 and a factor of 2 it is 4 - 8 =
        // -4, and 4 * 2 - 4 is 4 again.
        const Transf3d scaling(scaleCenter - scaleCenter.asVector() * factor, Vector3d::kXDir * factor,
                               Vector3d::kYDir * factor, Vector3d::kZDir * factor);
        return Transf3d::rotation(twistAxis, twist * fraction) * scaling;
    }
};

std::vector<Stretch> stretchesOf(const Point3d* points, Body::VertexDataArray data, int count, bool isClosed)
{
    if (!points || count < 1 || !std::all_of(points, points + count, std::mem_fn(&Point3d::isFinite)))
        throw eDegenerateGeometry;
    const bool repeatsStart = count > 1 && points[0].isEqual(points[count - 1]);
    // A closed path of 4 distinct points has 4 stretches, and so has one of 5 points whose last
    // repeats the first. A single closed point gives one stretch from the point to itself, which a
    // full circle can fill.
    const int stretchCount = isClosed && !repeatsStart ? count : count - 1;

    std::vector<Stretch> path;
    for (int index = 0; index < stretchCount; ++index) {
        const Point3d& start = points[index];
        const Point3d& end = points[(index + 1) % count];
        const PolygonVertexData* shape = data ? data[index] : nullptr;
        // A bulge bends about a normal, and a path comes with none. A bulge of zero passes on as a
        // straight line.
        if (shape && shape->type == PolygonVertexData::kArcByBulge && shape->bulge != 0.0)
            throw eBadArgument;
        // An arc stays even if its ends coincide, as it is then a full turn. A line without length
        // is left out because it has no tangent.
        if (shape && shape->type == PolygonVertexData::kArc3d)
            path.push_back({start, end, ChordedArc(*shape, start, end)});
        else if (!start.isEqual(end))
            path.push_back({start, end, std::nullopt});
    }
    if (path.empty())
        throw eDegenerateGeometry;
    return path;
}

/// The angle by which a profile comes back turned from a closed path that doesn't lie in a plane.
double driftRound(const std::vector<Stretch>& path)
{
    const Vector3d tangent = path.front().tangentAt(path.front().start);
    Vector3d carried = tangent.perpendicular();
    // The index wraps so that the joint from the last stretch back to the first is counted too;
    // without it the carried vector would not return to the starting tangent.
    for (std::size_t index = 0; index < path.size(); ++index)
        carried = Joint(path[index], path[(index + 1) % path.size()]).motion() *
                  (path[index].motion(1.0) * carried);
    return tangent.perpendicular().angleAbout(carried, tangent);
}

/// The leg along `stretch`, which runs between two fractions of the path.
SweepLeg legAlong(const Stretch& stretch, const Profile& profile, const Transf3d& placement,
                  const Morph& morph, double startFraction, double endFraction)
{
    SweepLeg leg;
    leg.axis = stretch.arc ? stretch.arc->circle.axis : Line3d(stretch.start, stretch.end - stretch.start);
    leg.motion = stretch.arc ? SweepLeg::Motion::turn : SweepLeg::Motion::straight;
    // Scaling counts as twisted too, and this overrides the turn of an arc, so that sweptSurface()
    // doesn't take the faces for plain cylinders, cones or tori.
    if (!morph.isRigid())
        leg.motion = SweepLeg::Motion::twisted;
    if (stretch.arc)
        requireClearOfAxis(profile, placement * morph.at(startFraction), leg.axis);

    // The share of the whole twist that falls on this leg. With 92 degrees in all, a straight leg
    // over half the path gets 46 degrees and so ceil(9.2) = 10 steps; without twist the maximum
    // still leaves one.
    const double twist = std::abs(morph.twist) * (endFraction - startFraction);
    const int stepCount = stretch.arc ? stretch.arc->chordCount
                                      : std::max(1, static_cast<int>(std::ceil(twist / kMaxTwistOfStep)));
    for (int step = 0; step <= stepCount; ++step) {
        const double fraction = static_cast<double>(step) / stepCount;
        leg.addStation(profile, stretch.motion(fraction) * placement *
                                    morph.at(std::lerp(startFraction, endFraction, fraction)));
    }
    return leg;
}

std::vector<SweepLeg> legsAlong(const std::vector<Stretch>& path, const Profile& profile, const Morph& morph)
{
    double pathLength = 0.0;
    for (const Stretch& stretch : path)
        pathLength += stretch.length();

    std::vector<SweepLeg> legs;
    Transf3d placement;
    double covered = 0.0;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // Adds the previous stretch and the turn at the joint to what was travelled before, so
        // that the profile arrives at the start of this stretch facing along it.
        if (index > 0)
            placement =
                Joint(path[index - 1], path[index]).motion() * path[index - 1].motion(1.0) * placement;
        // Twist and scale advance by length, not by stretch: stretches of 30 and 10 cover the
        // fractions 0 to 0.75 and 0.75 to 1.
        const double startFraction = covered / pathLength;
        covered += path[index].length();
        legs.push_back(legAlong(path[index], profile, placement, morph, startFraction, covered / pathLength));
    }
    return legs;
}

/// Ends both legs in the plane that halves the joint. On the inside of a corner, the stations of an arc
/// that reach past that plane are drawn back to it.
void mitre(SweepLeg& before, SweepLeg& after, const Joint& joint)
{
    if (joint.isSmooth()) {
        // Copying the ring gives both legs identical points, whatever rounding the two products of
        // motions have gathered.
        before.rings.back() = after.rings.front();
        return;
    }
    const Plane plane(joint.point, joint.incoming + joint.outgoing);
    for (std::size_t corner = 0; corner < after.rings.front().size(); ++corner) {
        // Slides the corner along the outgoing direction onto the plane. At a right-angled joint
        // at the origin, from x to y, the corner (0.5, 0) becomes (0.5, -0.5). The divisor is
        // positive because Joint refuses reversals.
        const Point3d square = after.rings.front()[corner];
        const Point3d cut =
            square - joint.outgoing * (plane.signedDistanceTo(square) / (plane.normal % joint.outgoing));
        before.rings.back()[corner] = after.rings.front()[corner] = cut;

        // Walks away from the joint and stops at the first ring on its own side of the plane. The
        // ring at the far end of the leg is left out, as it belongs to another joint or to a cap.
        const auto drawBack = [&](auto ring, auto last, double side) {
            for (; ring != last && side * plane.signedDistanceTo((*ring)[corner]) > 0.0; ++ring)
                (*ring)[corner] = cut;
        };
        drawBack(before.rings.rbegin() + 1, before.rings.rend() - 1, 1.0);
        drawBack(after.rings.begin() + 1, after.rings.end() - 1, -1.0);
    }
}

/// Mitres that overlap would turn a straight leg inside out.
void requireRoomForMitres(const Stretch& stretch, const SweepLeg& leg)
{
    if (stretch.arc)
        return;
    const Vector3d tangent = stretch.tangentAt(stretch.start);
    for (std::size_t corner = 0; corner < leg.rings.front().size(); ++corner) {
        // A leg of length 1 whose corner loses 0.6 to the mitre at either end would run for 1 -
        // 1.2 = -0.2, that is, backwards.
        if ((leg.rings.back()[corner] - leg.rings.front()[corner]) % tangent < -gEpsAbs)
            throw eDegenerateGeometry;
    }
}

} // namespace

Body Body::extrusionAlongPath(const Body& profile, const Body& endProfile, const Point3d* pathPoints,
                              VertexDataArray pathData, int pathCount, bool isClosed, bool /*checkResult*/,
                              const Point3d& scaleCenter, double scale, double twistDegrees,
                              const MorphingMap& /*morphing*/)
{
    faults::countCall();
    const std::vector<Stretch> path = stretchesOf(pathPoints, pathData, pathCount, isClosed);
    const Line3d start(path.front().start, path.front().tangentAt(path.front().start));
    // A single full-circle arc closes on itself even if the caller didn't ask for a closed path.
    const bool isLoop = isClosed || (path.size() == 1 && path.front().end.isEqual(start.point));

    Morph morph{start, twistDegrees * kDegree, scaleCenter, scale};
    // The comparisons are negated so that a NaN scale or twist fails them as well.
    if (!endProfile.isEmpty() || !(scale > 0.0) || !(std::abs(morph.twist) <= kMaxTwist))
        throw eBadArgument;
    if (isLoop) {
        // The last ring of a loop must fall on the first, so the size may not change and the twist
        // must be whole turns: 720 degrees pass, 90 don't.
        if (scale != 1.0 || std::abs(std::remainder(morph.twist, kFullTurn)) > gEpsAbs)
            throw eBadArgument;
        // Spreads the opposite of the drift over the whole path, so that the profile comes back
        // unturned.
        morph.twist -= driftRound(path);
    }

    Profile section = Profile::ofBody(profile);
    section.turnTowards(start.direction);
    // A profile whose plane contains the starting direction would slide within itself and enclose
    // no volume.
    if (section.normal % start.direction <= gEpsAbs)
        throw eDegenerateGeometry;

    std::vector<SweepLeg> legs = legsAlong(path, section, morph);
    for (std::size_t index = 0; index < (isLoop ? path.size() : path.size() - 1); ++index) {
        const std::size_t next = (index + 1) % path.size();
        mitre(legs[index], legs[next], Joint(path[index], path[next]));
    }
    for (std::size_t index = 0; index < path.size(); ++index)
        requireRoomForMitres(path[index], legs[index]);
    return buildSweep(section, legs, isLoop);
}

} // namespace Polykern
