#include "detail/FarWinding.h"

#include "detail/EdgeLoop.h"
#include "detail/NearPlane.h"
#include "detail/Topology.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Polykern {
namespace {

/// Rays tried before the winding is left to the sections themselves.
constexpr int kMostRays = 3;

/// A direction along the plane is tried where an axis of the world's frame keeps at least this share of its
/// length in the plane, so that a ray's box stays thin.
constexpr double kLeastShareInPlane = 0.5;

/// Where a face's section crosses the plane from below to above, or back, and how far along the line of
/// the section that lies.
struct Crossing
{
    double position;
    Point3d point;

    bool operator<(const Crossing& other) const { return position < other.position; }
};

/// A segment from `start` by `step`, tested against boxes, each round at least one point: whether it meets
/// one and where it leaves it. Each axis knows which side of a box the segment enters by, so that a test of
/// many boxes does not ask.
class SegmentThroughBoxes
{
public:
    SegmentThroughBoxes(const Vector3d& start, const Vector3d& step)
        : m_start(start), m_step(step), m_heading{headingOf(step.x), headingOf(step.y), headingOf(step.z)}
    {}

    /// Whether the segment meets `box` widened by `margin`.
    bool meets(const OrientedBox& box, double margin) const
    {
        double entry = 0.0;
        double exit = 1.0;
        return narrowToBox(box, margin, entry, exit);
    }

    /// Where, as a share of the step, the segment leaves `box`; nothing where it misses it.
    std::optional<double> exitOf(const OrientedBox& box) const
    {
        double entry = 0.0;
        double exit = 1.0;
        if (!narrowToBox(box, 0.0, entry, exit))
            return std::nullopt;
        return exit;
    }

private:
    /// Which way a step moves along an axis: up, down or not at all.
    enum class Heading
    {
        up,
        down,
        still,
    };

    static Heading headingOf(double by)
    {
        return by > 0.0 ? Heading::up : by < 0.0 ? Heading::down : Heading::still;
    }

    /// Narrows `entry` and `exit`, shares of the segment, to those that lie within `box` widened by `margin`;
    /// false where none is left. The same tests as `narrowToSlab`, along each axis in turn, to the bit: where
    /// the segment heads up, the share at which it crosses the low side, rounded, is never above the one at
    /// the high side, and where it heads down never below.
    bool narrowToBox(const OrientedBox& box, double margin, double& entry, double& exit) const
    {
        return narrowAlong(m_start.x, m_step.x, m_heading[0], box.low.x - margin, box.high.x + margin, entry,
                           exit) &&
               narrowAlong(m_start.y, m_step.y, m_heading[1], box.low.y - margin, box.high.y + margin, entry,
                           exit) &&
               narrowAlong(m_start.z, m_step.z, m_heading[2], box.low.z - margin, box.high.z + margin, entry,
                           exit);
    }

    static bool narrowAlong(double from, double by, Heading heading, double low, double high, double& entry,
                            double& exit)
    {
        if (heading == Heading::still)
            return !(from < low || from > high);
        const double atLow = (low - from) / by;
        const double atHigh = (high - from) / by;
        const bool isUp = heading == Heading::up;
        entry = std::max(entry, isUp ? atLow : atHigh);
        exit = std::min(exit, isUp ? atHigh : atLow);
        return !(entry > exit);
    }

    Vector3d m_start;
    Vector3d m_step;
    Heading m_heading[3];
};

/// The directions along the plane to try, the shortest way out of the body's box first, with the length of
/// each ray within the box.
std::vector<std::pair<double, Vector3d>> raysFrom(const Point3d& from, const Plane& plane,
                                                  const OrientedBox& bodyBox)
{
    constexpr double kFarEnough = 1e300;
    std::vector<std::pair<double, Vector3d>> rays;
    for (const Vector3d& axis : {Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)}) {
        const Vector3d inPlane = axis - plane.normal * (axis % plane.normal);
        if (inPlane.lengthSquared() < kLeastShareInPlane * kLeastShareInPlane)
            continue;
        for (const Vector3d& direction : {inPlane.normalize(), -inPlane.normalize()}) {
            const Vector3d step = direction * kFarEnough;
            const std::optional<double> exit = SegmentThroughBoxes(from.asVector(), step).exitOf(bodyBox);
            rays.emplace_back(exit ? *exit * kFarEnough : 0.0, direction);
        }
    }
    std::stable_sort(rays.begin(), rays.end(),
                     [](const auto& one, const auto& other) { return one.first < other.first; });
    return rays;
}

/// Counts the sections of faces along one ray.
class RayCount
{
public:
    RayCount(const Point3d& from, const Vector3d& direction, const Plane& plane, double reach, double margin)
        : m_from(from), m_direction(direction), m_across(plane.normal.cross(direction)), m_plane(plane),
          m_reach(reach), m_margin(margin)
    {}

    /// How many times the section of `face` in the plane winds about the ray's start, as far as the ray
    /// tells; nothing where it can't tell cleanly, as where the plane passes through a face with holes. A
    /// face that the plane does not pass through, as one that lies in it, has no section, holes or none.
    std::optional<int> windingOf(const Face& face)
    {
        if (!findCrossings(face))
            return std::nullopt;
        if (m_falling.empty() && m_rising.empty())
            return 0;
        if (hasBridges(face) || m_falling.size() != m_rising.size() || hasTies(m_falling) ||
            hasTies(m_rising))
            return std::nullopt;
        int winding = 0;
        for (std::size_t index = 0; index < m_falling.size(); ++index) {
            const std::optional<int> step = stepAt(m_falling[index].point, m_rising[index].point);
            if (!step)
                return std::nullopt;
            winding += *step;
        }
        return winding;
    }

private:
    /// The height of a point over the plane, 0 for one that counts as in it; nothing for one that may count
    /// either way.
    std::optional<double> heightOf(const Point3d& point) const
    {
        const double height = m_plane.signedDistanceTo(point);
        if (std::abs(height) <= kFlushTolerance)
            return 0.0;
        if (height > kFlushTolerance && height <= m_reach)
            return std::nullopt;
        return height;
    }

    /// Fills the lists of crossings as the plane's overlay finds them: a section runs through the face from
    /// where its border falls through the plane to where it rises.
    bool findCrossings(const Face& face)
    {
        m_falling.clear();
        m_rising.clear();
        const Vector3d line = m_plane.normal.cross(face.plane().normal);
        // Each half-edge ends where the next starts, so each point's height is measured once.
        std::optional<double> fromHeight = heightOf(face.edgeLoop()->point());
        for (const Edge* edge : EdgeLoop(face)) {
            const std::optional<double> toHeight = heightOf(edge->endPoint());
            if (!fromHeight || !toHeight)
                return false;
            const bool endsAbove = *toHeight > 0.0;
            const bool startsAbove = *fromHeight > 0.0;
            if (startsAbove != endsAbove) {
                const Crossing crossing =
                    endsAbove ? crossingOf(edge->point(), *fromHeight, edge->endPoint(), *toHeight, line)
                              : crossingOf(edge->endPoint(), *toHeight, edge->point(), *fromHeight, line);
                (endsAbove ? m_rising : m_falling).push_back(crossing);
            }
            fromHeight = toHeight;
        }
        std::sort(m_falling.begin(), m_falling.end());
        std::sort(m_rising.begin(), m_rising.end());
        return true;
    }

    static Crossing crossingOf(const Point3d& low, double lowHeight, const Point3d& high, double highHeight,
                               const Vector3d& line)
    {
        const Point3d point =
            lowHeight == 0.0 ? low : low + (high - low) * (lowHeight / (lowHeight - highHeight));
        return {point.asVector() % line, point};
    }

    /// Whether two crossings lie so near along the line that their pairing may not be the overlay's.
    bool hasTies(const std::vector<Crossing>& crossings) const
    {
        for (std::size_t index = 1; index < crossings.size(); ++index) {
            if (crossings[index].position - crossings[index - 1].position <= m_margin)
                return true;
        }
        return false;
    }

    /// +1 where the ray crosses the section from `start` to `end` from its left, where the material lies
    /// above the plane, -1 where it crosses from its right, 0 where it misses it, and nothing where it passes
    /// too near an end or along it.
    std::optional<int> stepAt(const Point3d& start, const Point3d& end) const
    {
        const double startAlong = (start - m_from) % m_direction;
        const double endAlong = (end - m_from) % m_direction;
        const double startAcross = (start - m_from) % m_across;
        const double endAcross = (end - m_from) % m_across;
        const bool isOneSide = (startAcross > m_margin && endAcross > m_margin) ||
                               (startAcross < -m_margin && endAcross < -m_margin);
        if (isOneSide || std::max(startAlong, endAlong) < -m_margin)
            return 0;
        if (std::abs(startAcross) <= m_margin || std::abs(endAcross) <= m_margin)
            return std::nullopt;
        const double meeting =
            startAlong + (endAlong - startAlong) * (startAcross / (startAcross - endAcross));
        if (std::abs(meeting) <= m_margin)
            return std::nullopt;
        if (meeting < 0.0)
            return 0;
        const double turn = (endAcross - startAcross) * startAlong - (endAlong - startAlong) * startAcross;
        return turn > 0.0 ? 1 : -1;
    }

    Point3d m_from;
    Vector3d m_direction;
    Vector3d m_across;
    Plane m_plane;
    double m_reach;
    double m_margin;
    std::vector<Crossing> m_falling;
    std::vector<Crossing> m_rising;
};

/// How many times the section of `face`, the body's face at `index`, winds about the ray's start where the
/// face is left out, 0 where it is not, and nothing where it is left out and the ray can't tell; `first` is
/// asked first, and the other only where that leaves it open.
std::optional<int> shareOf(const Face& face, int index, RayCount& count,
                           const std::function<bool(int face)>& isLeftOut, FirstAsked first)
{
    if (first == FirstAsked::whetherLeftOut)
        return isLeftOut(index) ? count.windingOf(face) : 0;
    const std::optional<int> winding = count.windingOf(face);
    return winding == 0 || !isLeftOut(index) ? 0 : winding;
}

std::optional<int> windingAlong(const Point3d& from, const Vector3d& direction, double length,
                                const Plane& plane, double reach, const Body& body, BoxesAlongRays along,
                                const std::function<bool(int face)>& isLeftOut, double clearance,
                                FirstAsked first)
{
    std::vector<int> found;
    // The count is a sum, and any face that can't be told gives the ray up: the order of the faces is free.
    facesAlong(*along.boxes, along.frame, from, direction * length, clearance, found);
    RayCount count(from, direction, plane, reach, clearance);
    const PartStore<Face>& faces = Topology::of(body).faces();
    int winding = 0;
    for (const int face : found) {
        const std::optional<int> share = shareOf(faces[face], face, count, isLeftOut, first);
        if (!share)
            return std::nullopt;
        winding += *share;
    }
    return winding;
}

} // namespace

void facesAlong(const FaceBoxes& boxes, const BoxFrame* frame, const Point3d& from, const Vector3d& step,
                double margin, std::vector<int>& found)
{
    const SegmentThroughBoxes segment(frame ? frame->placeOf(from) : from.asVector(),
                                      frame ? frame->directionOf(step) : step);
    boxes.facesWhere([&](const OrientedBox& box, double slack) { return segment.meets(box, margin + slack); },
                     found);
}

std::optional<RayWinding> farWindingAbout(const Point3d& from, const Plane& plane, double reach,
                                          const Body& body, const FaceBoxes& boxes,
                                          const std::function<bool(int face)>& isLeftOut, double clearance,
                                          FirstAsked first, std::optional<BoxesAlongRays> along)
{
    const std::vector<std::pair<double, Vector3d>> rays = raysFrom(from, plane, boxes.box());
    for (std::size_t ray = 0; ray < rays.size() && ray < kMostRays; ++ray) {
        const auto& [length, direction] = rays[ray];
        if (const std::optional<int> winding =
                windingAlong(from, direction, length, plane, reach, body,
                             along.value_or(BoxesAlongRays{&boxes}), isLeftOut, clearance, first))
            return RayWinding{*winding, direction, length};
    }
    return std::nullopt;
}

} // namespace Polykern
