/*
 * Builds bodies by sweeping a flat profile, straight along a vector or round an axis, and lays
 * single faces into empty bodies. Polygons, circles and bodies are first made into a `Profile`,
 * which is turned to face the way it will travel. Copies of it are then placed as stations of one
 * `SweepLeg`, and `buildSweep` makes the body from them. The faces skip the sweep: their corners
 * are linked into a loop directly in the body's topology.
 */
#include "PolykernFaults.h"
#include "detail/CircleGeometry.h"
#include "detail/Sweep.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

Body extrude(Profile profile, const Vector3d& vector)
{
    // A vector that runs along the profile's plane would sweep out no volume, so its part along
    // the normal has to exceed `gEpsAbs` in size, whichever way it points.
    if (!vector.isFinite() || std::abs(vector % profile.normal) <= gEpsAbs)
        throw eDegenerateGeometry;
    // This has to come before the stations, which are made from the profile as it is then turned.
    profile.turnTowards(vector);

    std::vector<SweepLeg> legs(1);
    legs.front().axis.direction = vector;
    legs.front().addStation(profile, Transf3d());
    legs.front().addStation(profile, Transf3d::translation(vector));
    return buildSweep(profile, legs, false);
}

const Point3d& farthestFrom(const Line3d& axis, const Profile& profile)
{
    const auto isNearer = [&](const Profile::Corner& one, const Profile::Corner& other) {
        return axis.distanceTo(one.point) < axis.distanceTo(other.point);
    };
    // The profile needs at least one corner, as the result is dereferenced unchecked. Of equally
    // far corners the first is taken.
    return std::max_element(profile.corners.begin(), profile.corners.end(), isNearer)->point;
}

Face* addProfileFace(Body& body, const Profile& profile)
{
    if (!body.isEmpty())
        throw eBadArgument;
    Topology& topology = Topology::of(body);
    Face* face = topology.addFace({profile.corners.front().point, profile.normal}, gDefaultColor, nullptr);
    Edge* first = nullptr;
    for (const Profile::Corner& corner : profile.corners) {
        EdgeMarks marks;
        marks.circle = corner.circle;
        Edge* edge = topology.addEdge(topology.addVertex(corner.point), face, marks);
        if (!first)
            first = edge;
        // Each edge goes in between the last one and the first, so the loop is closed after every
        // corner: A, B, then C gives A-B-C-A.
        Topology::link(first->prev(), edge);
        Topology::link(edge, first);
    }
    Topology::setLoop(face, first);
    return face;
}

} // namespace

const MorphingMap MorphingMap::kNull;

Body Body::box(const Point3d& corner, const Vector3d& size)
{
    const Vector3d length(size.x, 0.0, 0.0);
    const Vector3d width(0.0, size.y, 0.0);
    const Point3d base[] = {corner, corner + length, corner + length + width, corner + width};
    // The sign of `size.z` may be either, as `extrude` turns the base to suit, but a height within
    // `gEpsAbs` of zero throws.
    return extrusion(base, nullptr, std::size(base), Vector3d::kZDir, {0.0, 0.0, size.z});
}

Body Body::extrusion(const Point3d* points, VertexDataArray vertexData, int count, const Vector3d& normal,
                     const Vector3d& vector)
{
    faults::countCall();
    return extrude(Profile::ofPolygon(points, vertexData, count, normal), vector);
}

Body Body::extrusion(const Body& profile, const Vector3d& vector)
{
    faults::countCall();
    return extrude(Profile::ofBody(profile), vector);
}

Body Body::cylinder(const Line3d& axis, double radius, int approx)
{
    return cylinder(axis, axis.direction, radius, approx);
}

Body Body::cylinder(const Line3d& axis, const Vector3d& baseNormal, double radius, int approx)
{
    faults::countCall();
    // The axis direction is the extrusion vector itself, so its length sets the height, while a
    // tilted `baseNormal` gives slanting ends.
    return extrude(Profile::ofCircle({{axis.point, baseNormal}, radius}, approx), axis.direction);
}

Body Body::axisRevolution(const Point3d* points, VertexDataArray vertexData, int count,
                          const Vector3d& normal, const Line3d& axis, double angle, int approx)
{
    faults::countCall();
    Profile profile = Profile::ofPolygon(points, vertexData, count, normal);
    const Point3d outermost = farthestFrom(axis, profile);
    // A negative angle becomes a positive one about the reversed axis: -90 degrees about +Z is
    // swept as 90 about -Z. The circle is that of the outermost corner, where the chords are
    // longest.
    const Circle3d track({axis.project(outermost), angle < 0.0 ? -axis.direction : axis.direction},
                         axis.distanceTo(outermost));
    const ChordedArc arc(track, std::abs(angle), approx);
    // The axis crossed with the radius is the direction in which the outermost corner sets off.
    profile.turnTowards(track.axis.direction.cross(outermost - track.center()));
    requireClearOfAxis(profile, Transf3d(), track.axis);

    std::vector<SweepLeg> legs(1);
    SweepLeg& leg = legs.front();
    leg.motion = SweepLeg::Motion::turn;
    leg.axis = track.axis;
    // There is one station more than there are chords: a quarter turn in 3 chords has stations at
    // 0, 30, 60 and 90 degrees.
    for (int step = 0; step <= arc.chordCount; ++step)
        leg.addStation(profile, Transf3d::rotation(track.axis, arc.angle * step / arc.chordCount));

    const bool isClosed = arc.angle >= kFullTurn - gEpsAbs;
    // After a full turn the last station takes over the first one's rings, so that rounding in the
    // rotation leaves no gap at the seam.
    if (isClosed)
        leg.rings.back() = leg.rings.front();
    return buildSweep(profile, legs, isClosed);
}

Face* Body::addFace(const Point3d* points, VertexDataArray vertexData, int count, const Vector3d& normal)
{
    Topology::beginEdit(*this);
    Profile profile = Profile::ofPolygon(points, vertexData, count, normal);
    // The profile is turned to the caller's normal, whichever way round the points were given.
    profile.turnTowards(normal);
    return addProfileFace(*this, profile);
}

Face* Body::addFace(const Circle3d& circle, int approx)
{
    Topology::beginEdit(*this);
    return addProfileFace(*this, Profile::ofCircle(circle, approx));
}

} // namespace Polykern
