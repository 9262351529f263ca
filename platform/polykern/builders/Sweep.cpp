/*
 * Turns the rings of a sweep into a solid. SweepLeg collects one ring per station, and buildSweep
 * has a Skin lay faces between consecutive rings, add caps if the sweep is open, and stitch the
 * loose faces into a body. Adjoining legs each bring their own copy of the ring they share, so
 * their ends must already coincide within the stitching tolerance. Marks and surfaces record the
 * exact curves behind the flat faces.
 */
#include "detail/Sweep.h"

#include "detail/CircleGeometry.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <array>
#include <deque>

namespace Polykern {
namespace {

/// Covers the rings of a sweep with loose faces.
class Skin
{
public:
    explicit Skin(const Profile& profile)
        : m_profile(profile), m_width(static_cast<int>(profile.corners.size()))
    {}

    void addLeg(const SweepLeg& leg)
    {
        // Taken before the points go in, as it is the index of this leg's first ring. Ring r of
        // the leg starts r * m_width further on.
        const int firstPoint = static_cast<int>(m_mesh.points.size());
        for (const Ring& ring : leg.rings)
            m_mesh.points.insert(m_mesh.points.end(), ring.begin(), ring.end());
        for (int corner = 0; corner < m_width; ++corner)
            addStrip(leg, corner, firstPoint);
        // Counted on over the legs, so that the alternation of diagonals doesn't start anew at a
        // joint.
        m_stepsDone += static_cast<int>(leg.rings.size()) - 1;
    }

    void addCaps()
    {
        std::vector<Side> start;
        std::vector<Side> end;
        // The last ring added is the end of the whole sweep, hence caps come after all legs.
        const int lastRing = static_cast<int>(m_mesh.points.size()) - m_width;
        for (int corner = 0; corner < m_width; ++corner) {
            // The start cap runs the other way round so that it faces out of the body: for 4
            // corners the order is 0, 3, 2, 1.
            start.push_back({(m_width - corner) % m_width, nullptr});
            end.push_back({lastRing + corner, nullptr});
        }
        addFace(start, nullptr);
        addFace(end, nullptr);
    }

    Body toBody() { return stitch(m_mesh, gEpsAbs); }

private:
    struct Side
    {
        // A side ends where the next one in its face begins, so the start is enough.
        int from;
        const EdgeMarks* marks;
    };

    /// Marks for the chords of `circle`, or null if there is none.
    const EdgeMarks* marksFor(const Circle3d& circle)
    {
        if (!circle.isValid())
            return nullptr;
        m_marks.emplace_back().circle = circle;
        return &m_marks.back();
    }

    const EdgeMarks* marksOfRim(int corner, const Transf3d& placement)
    {
        const Circle3d& circle = m_profile.corners[corner].circle;
        // The radius grows with the placement's scale, read off one axis because the scaling is
        // uniform: a radius of 2 placed at three times the size gives 6.
        return marksFor({{placement * circle.center(), placement * circle.axis.direction},
                         circle.radius * placement.xAxis.length()});
    }

    const EdgeMarks* marksOfRail(int corner, const SweepLeg& leg)
    {
        // A corner draws a circle just when the leg is a plain turn about its axis; on other legs
        // the rail stays unmarked.
        if (leg.motion != SweepLeg::Motion::turn)
            return nullptr;
        const Point3d point = leg.startPlacement * m_profile.corners[corner].point;
        return marksFor({{leg.axis.project(point), leg.axis.direction}, leg.axis.distanceTo(point)});
    }

    /// A mitre takes points off the circles that they would lie on.
    Side sideBetween(int from, int to, const EdgeMarks* marks) const
    {
        const bool isChord =
            marks && liesOn(marks->circle, m_mesh.points[from]) && liesOn(marks->circle, m_mesh.points[to]);
        return {from, isChord ? marks : nullptr};
    }

    /// The faces that one edge of the profile sweeps on a leg.
    void addStrip(const SweepLeg& leg, int corner, int firstPoint)
    {
        // One surface serves all steps of the strip, and the faces point to it.
        const Surface& surface = m_surfaces.emplace_back(sweptSurface(m_profile, corner, leg));
        const int nextCorner = (corner + 1) % m_width;
        const int stepCount = static_cast<int>(leg.rings.size()) - 1;
        const EdgeMarks* rail = marksOfRail(corner, leg);
        for (int step = 0; step < stepCount; ++step) {
            // With 4 corners and a first point of 0, step 1 lies between the rings that start at 4
            // and 8.
            const int behind = firstPoint + step * m_width;
            const int ahead = behind + m_width;
            // Rings within a leg merely divide the swept surface, so the profile's circle is
            // marked at the two ends of the leg alone.
            const EdgeMarks* startRim = step == 0 ? marksOfRim(corner, leg.startPlacement) : nullptr;
            const EdgeMarks* endRim = step + 1 == stepCount ? marksOfRim(corner, leg.endPlacement) : nullptr;
            // Goes round the quad from the rear ring to the front one and back. The second side is
            // unmarked here because it is the rail of the next corner, which that corner's own
            // strip marks.
            addQuad(
                {sideBetween(behind + corner, behind + nextCorner, startRim),
                 Side{behind + nextCorner, nullptr}, sideBetween(ahead + nextCorner, ahead + corner, endRim),
                 sideBetween(ahead + corner, behind + corner, rail)},
                surface.kind == Surface::kNone ? nullptr : &surface, (m_stepsDone + step + corner) % 2 == 0);
        }
    }

    /// A warped quad becomes two triangles. One diagonal adds as much volume as the other takes away, so
    /// they take turns.
    void addQuad(std::array<Side, 4> sides, const Surface* surface, bool usesFirstDiagonal)
    {
        const auto pointOf = [&](int side) { return m_mesh.points[sides[side].from]; };
        const Vector3d normal = (pointOf(2) - pointOf(0)).cross(pointOf(3) - pointOf(1)).normalize();
        // The normal is square to both diagonals, so this measures the gap between them; they meet
        // only if the quad is flat.
        if (std::abs(normal % (pointOf(1) - pointOf(0))) <= kFlushTolerance) {
            addFace(sides, surface);
            return;
        }
        // Starting one side later makes the cut run from corner 1 to corner 3 instead of from 0 to
        // 2. The sides keep their marks, and the new diagonal has none.
        if (!usesFirstDiagonal)
            std::rotate(sides.begin(), sides.begin() + 1, sides.end());
        addFace(std::array{sides[0], sides[1], Side{sides[2].from, nullptr}}, surface);
        addFace(std::array{sides[2], sides[3], Side{sides[0].from, nullptr}}, surface);
    }

    void addFace(std::span<const Side> sides, const Surface* surface)
    {
        const int first = m_mesh.edgeCount();
        m_mesh.faces.push_back({Plane(), gDefaultColor, surface});
        for (const Side& side : sides)
            m_mesh.addEdge(side.from, side.marks);
        // The loop has to be closed before its area is taken, so the face begins with an empty
        // plane that is filled in last.
        m_mesh.closeLoop(first);
        m_mesh.faces.back().plane = Plane(m_mesh.points[sides.front().from], m_mesh.areaVector(first));
    }

    const Profile& m_profile;
    int m_width;
    int m_stepsDone = 0;
    Mesh m_mesh;
    // Deques, because faces and edges hold pointers to the elements and growth at the end leaves
    // those in place.
    std::deque<EdgeMarks> m_marks;
    std::deque<Surface> m_surfaces;
};

} // namespace

void SweepLeg::addStation(const Profile& profile, const Transf3d& placement)
{
    // The first station fixes the start and every station moves the end, so stations must be added
    // in the order of travel.
    if (rings.empty())
        startPlacement = placement;
    endPlacement = placement;
    Ring& ring = rings.emplace_back();
    for (const Profile::Corner& corner : profile.corners) {
        ring.push_back(placement * corner.point);
        // Large coordinates or scales can overflow in the product even if all inputs were finite.
        if (!ring.back().isFinite())
            throw eDegenerateGeometry;
    }
}

void requireClearOfAxis(const Profile& profile, const Transf3d& placement, const Line3d& axis)
{
    // The direction of travel crossed with the axis points away from the axis: travel along y
    // about z gives x. A corner with a negative reach in it lies across the axis, where the turn
    // would carry it backwards; one on the axis is accepted.
    const Vector3d outwards = (placement * profile.normal).cross(axis.direction);
    for (const Profile::Corner& corner : profile.corners) {
        if ((placement * corner.point - axis.point) % outwards < -gEpsAbs)
            throw eDegenerateGeometry;
    }
}

Body buildSweep(const Profile& profile, const std::vector<SweepLeg>& legs, bool isClosed)
{
    // Needs at least one leg, and the skin refers to the profile instead of copying it.
    Skin skin(profile);
    for (const SweepLeg& leg : legs)
        skin.addLeg(leg);
    if (!isClosed)
        skin.addCaps();

    Body body = skin.toBody();
    // A single straight leg already has one face per profile edge. Other sweeps can leave
    // neighbouring faces in one plane, as where two straight stretches run on in line.
    if (legs.size() > 1 || legs.front().motion != SweepLeg::Motion::straight)
        body.mergeCoplanarEntities();
    // Checked after merging, so that it covers the body as it is returned.
    if (!body.isValid())
        throw eDegenerateGeometry;
    return body;
}

} // namespace Polykern
