#include "detail/BandStretches.h"

#include "detail/BandBlocks.h"
#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"
#include "detail/PlaneFrame.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Polykern {
namespace {

/// How steeply the path must leave the outline at each end of the stretch: at least 30 degrees from both
/// of the outline's edges there, so that it moves away from them as it goes.
constexpr double kLeastSine = 0.5;

/// How far below the top's corner an upright's lower end may lie off the top's normal, for its length: the
/// faces that close the path are then flat to rounding.
constexpr double kUprightLean = 1e-9;

/// How much deeper than the stretch and the tool, in clearances, the path runs along the stretch.
constexpr double kPathDepthClearances = 2.0;

/// A rectangle along the axes of the frame in which the path is laid out.
struct FlatBox
{
    Point2d low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Point2d high{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

    void add(const Point2d& place)
    {
        low = {std::min(low.x, place.x), std::min(low.y, place.y)};
        high = {std::max(high.x, place.x), std::max(high.y, place.y)};
    }

    FlatBox widened(double gap) const { return {{low.x - gap, low.y - gap}, {high.x + gap, high.y + gap}}; }
};

/// Whether the segment from `start` to `end` meets `box`: it is clipped to the box along each axis in turn.
bool meetsSegment(const FlatBox& box, const Point2d& start, const Point2d& end)
{
    double enter = 0.0;
    double leave = 1.0;
    const auto clip = [&](double from, double step, double low, double high) {
        if (step == 0.0)
            return from >= low && from <= high;
        double toLow = (low - from) / step;
        double toHigh = (high - from) / step;
        if (toLow > toHigh)
            std::swap(toLow, toHigh);
        enter = std::max(enter, toLow);
        leave = std::min(leave, toHigh);
        return enter <= leave;
    };
    return clip(start.x, end.x - start.x, box.low.x, box.high.x) &&
           clip(start.y, end.y - start.y, box.low.y, box.high.y);
}

/// How far `point` lies from the segment from `start` to `end`.
double distanceToSegment(const Point2d& point, const Point2d& start, const Point2d& end)
{
    const Point2d step = end - start;
    const double lengthSquared = step.lengthSquared();
    const double share =
        lengthSquared > 0.0 ? std::clamp((point - start) % step / lengthSquared, 0.0, 1.0) : 0.0;
    return (point - (start + step * share)).length();
}

/// Whether the segments from `start` to `end` and from `otherStart` to `otherEnd` come within `gap` of each
/// other, crossing or not.
bool areWithin(const Point2d& start, const Point2d& end, const Point2d& otherStart, const Point2d& otherEnd,
               double gap)
{
    const auto sideOf = [](const Point2d& from, const Point2d& to, const Point2d& point) {
        return (to - from).cross(point - from);
    };
    const double startSide = sideOf(otherStart, otherEnd, start);
    const double endSide = sideOf(otherStart, otherEnd, end);
    const double otherStartSide = sideOf(start, end, otherStart);
    const double otherEndSide = sideOf(start, end, otherEnd);
    if (((startSide > 0.0) != (endSide > 0.0)) && ((otherStartSide > 0.0) != (otherEndSide > 0.0)))
        return true;
    return distanceToSegment(start, otherStart, otherEnd) <= gap ||
           distanceToSegment(end, otherStart, otherEnd) <= gap ||
           distanceToSegment(otherStart, start, end) <= gap || distanceToSegment(otherEnd, start, end) <= gap;
}

/// The four corners of a path, laid out in the frame along the chord of the stretch: from the stretch's
/// end in, along the stretch and out to its start.
using FlatPath = std::array<Point2d, 4>;
constexpr std::size_t kPathSegments = 3;

class StretchFinder
{
public:
    StretchFinder(const ReachedBand& reached, const FarGroups& groups, const Body& tool, double clearance)
        : m_band(reached.band), m_nearFaces(reached.nearFaces), m_groups(groups), m_tool(tool),
          m_clearance(clearance), m_normal(m_band.holders[0]->plane().normal)
    {}

    std::optional<BandStretch> run()
    {
        if (m_nearFaces.empty())
            return std::nullopt;
        walkTopOutline();
        if (!coverNearFaces())
            return std::nullopt;
        for (std::size_t widening = 1; widening <= kMostClearFacesAtAnEnd; ++widening) {
            if (m_coverCount + 2 * widening >= m_outline.size())
                return std::nullopt;
            if (std::optional<BandStretch> stretch = widenedBy(widening))
                return stretch;
        }
        return std::nullopt;
    }

private:
    void walkTopOutline()
    {
        Edge* first = m_band.holders[0]->edgeLoop();
        Edge* edge = first;
        do {
            m_outline.push_back(edge);
            edge = nextPastBridges(edge);
        } while (edge != first);
    }

    /// Finds the shortest stretch of the top's outline that borders every face near the tool: the outline
    /// but for the longest run between the places where it borders one.
    bool coverNearFaces()
    {
        std::vector<int> near;
        for (const Face* face : m_nearFaces)
            near.push_back(Topology::indexOf(face));
        std::sort(near.begin(), near.end());
        std::vector<std::size_t> places;
        for (std::size_t place = 0; place < m_outline.size(); ++place) {
            const Edge* partner = m_outline[place]->partner();
            if (partner && std::binary_search(near.begin(), near.end(), Topology::indexOf(partner->face())))
                places.push_back(place);
        }
        if (places.empty())
            return false;
        const std::size_t count = m_outline.size();
        std::size_t longestGap = places.front() + count - places.back();
        m_first = places.front();
        m_last = places.back();
        for (std::size_t place = 1; place < places.size(); ++place) {
            if (places[place] - places[place - 1] > longestGap) {
                longestGap = places[place] - places[place - 1];
                m_first = places[place];
                m_last = places[place - 1];
            }
        }
        m_coverCount = count - longestGap + 1;
        return true;
    }

    Edge* outlineAt(std::size_t place, std::ptrdiff_t offset) const
    {
        const auto count = static_cast<std::ptrdiff_t>(m_outline.size());
        return m_outline[static_cast<std::size_t>(
            ((static_cast<std::ptrdiff_t>(place) + offset) % count + count) % count)];
    }

    bool isBottomOutline(const Edge* edge) const
    {
        return edge && edge->face() == m_band.holders[1] && !edge->isBridge() &&
               (*m_groups.holeOfEdge)[Topology::indexOf(edge)].isOutline();
    }

    /// Whether the upright from `top` down to `bottom` runs along the top's normal, to rounding.
    bool isUpright(const Point3d& top, const Point3d& bottom) const
    {
        const Vector3d down = bottom - top;
        return down.cross(m_normal).length() <= kUprightLean * down.length();
    }

    /// The stretch widened by `widening` faces at each end, where its ends stand as a slab's sides do and a
    /// path closes it.
    std::optional<BandStretch> widenedBy(std::size_t widening)
    {
        const auto offset = static_cast<std::ptrdiff_t>(widening);
        BandStretch stretch;
        stretch.firsts[0] = outlineAt(m_first, -offset);
        stretch.lasts[0] = outlineAt(m_last, offset);
        stretch.edgeCounts[0] = m_coverCount + 2 * widening;
        if (!findUprights(stretch, outlineAt(m_first, -offset - 1), outlineAt(m_last, offset + 1)) ||
            !walkBottomStretch(stretch) || !layPath(stretch) || !gatherFaces(stretch))
            return std::nullopt;
        return stretch;
    }

    /// Finds the uprights at the stretch's ends, each between a face in it and the face beyond, which the
    /// outline's half-edges `before` and `after` the stretch border, and the bottom's stretch between them.
    bool findUprights(BandStretch& stretch, const Edge* before, const Edge* after) const
    {
        const Edge* startAcross = stretch.firsts[0]->partner();
        const Edge* endAcross = stretch.lasts[0]->partner();
        if (!startAcross || !endAcross || !before->partner() || !after->partner())
            return false;
        Edge* down = startAcross->next();
        Edge* up = endAcross->prev();
        if (down == up || down->isBridge() || up->isBridge() || !down->partner() || !up->partner() ||
            down->partner()->face() != before->partner()->face() ||
            up->partner()->face() != after->partner()->face())
            return false;
        Edge* bottomAtStart = down->next()->partner();
        Edge* bottomAtEnd = up->prev()->partner();
        if (!isBottomOutline(bottomAtStart) || !isBottomOutline(bottomAtEnd) ||
            !isUpright(down->point(), down->next()->point()) || !isUpright(up->next()->point(), up->point()))
            return false;
        stretch.uprights = {down, up};
        stretch.firsts[1] = bottomAtEnd;
        stretch.lasts[1] = bottomAtStart;
        return true;
    }

    bool walkBottomStretch(BandStretch& stretch) const
    {
        std::size_t count = 1;
        for (const Edge* edge = stretch.firsts[1]; edge != stretch.lasts[1]; edge = nextPastBridges(edge)) {
            if (edge->face() != m_band.holders[1] || ++count > m_outline.size() * 2)
                return false;
        }
        stretch.edgeCounts[1] = count;
        return true;
    }

    /// Lays the path out in the frame along the chord from the top's stretch's start to its end, to whose
    /// left the top lies: from each end along the middle of the corner that the outline makes there, in
    /// to beyond the stretch and the tool, and along the chord between. Checks it.
    bool layPath(BandStretch& stretch)
    {
        const Point3d& start = stretch.firsts[0]->point();
        const Point3d& end = nextPastBridges(stretch.lasts[0])->point();
        const Plane& top = m_band.holders[0]->plane();
        PlaneFrame frame(top, start);
        const Vector3d along = top.project(end) - frame.origin;
        if (along.length() <= m_clearance)
            return false;
        frame.xAxis = along.normalize();
        frame.yAxis = m_normal.cross(frame.xAxis);
        m_frame = frame;
        const std::optional<Point2d> outOfEnd =
            inwardsAt(stretch.lasts[0], nextPastBridges(stretch.lasts[0]));
        const std::optional<Point2d> outOfStart =
            inwardsAt(previousOnContour(stretch.firsts[0]), stretch.firsts[0]);
        if (!outOfEnd || !outOfStart || !leavesSteeply(stretch, *outOfEnd, *outOfStart))
            return false;
        double depth = 0.0;
        forEachStretchPoint(stretch,
                            [&](const Point3d& point) { depth = std::max(depth, frame.flatten(point).y); });
        m_toolFlat = {};
        for (const Vertex* vertex = m_tool.vertexList(); vertex; vertex = vertex->next()) {
            m_toolFlat.add(frame.flatten(vertex->point()));
            depth = std::max(depth, frame.flatten(vertex->point()).y);
        }
        depth += kPathDepthClearances * m_clearance;
        const Point2d endPlace = frame.flatten(end);
        const Point2d startPlace = frame.flatten(start);
        const auto inTo = [depth](const Point2d& from, const Point2d& way) {
            return from + way * ((depth - from.y) / way.y);
        };
        const FlatPath path{endPlace, inTo(endPlace, *outOfEnd), inTo(startPlace, *outOfStart), startPlace};
        if (path[1].x - path[2].x <= 2.0 * m_clearance || !isClearOfOutlines(stretch, path) ||
            !isClearOfTool(path) || !isClearOfHoles(path))
            return false;
        layCorners(stretch, path);
        return true;
    }

    /// The way into the top from the corner where `into` ends and `outOf` starts, along the middle of the
    /// angle that the outline makes there, where it heads away from the chord by the least sine or more.
    std::optional<Point2d> inwardsAt(const Edge* into, const Edge* outOf) const
    {
        const auto leftOf = [&](const Edge* edge) {
            const Point2d step =
                m_frame->flatten(nextPastBridges(edge)->point()) - m_frame->flatten(edge->point());
            const double length = step.length();
            return length > 0.0 ? Point2d{-step.y / length, step.x / length} : Point2d{};
        };
        const Point2d sum = leftOf(into) + leftOf(outOf);
        const double length = sum.length();
        if (length < kLeastSine)
            return std::nullopt;
        const Point2d way = sum * (1.0 / length);
        return way.y >= kLeastSine ? std::optional(way) : std::nullopt;
    }

    template <class Visitor>
    void forEachStretchPoint(const BandStretch& stretch, Visitor visit) const
    {
        for (int holder = 0; holder < 2; ++holder) {
            const Edge* edge = stretch.firsts[holder];
            visit(edge->point());
            do {
                edge = nextPastBridges(edge);
                visit(edge->point());
            } while (edge != nextPastBridges(stretch.lasts[holder]));
        }
    }

    /// Whether the path leaves each end of the stretches steeply to the inside of both of the outline's
    /// edges there, `outOfEnd` at the top's end and `outOfStart` at its start: to their left on the top,
    /// and to their right on the bottom, which, seen from the top, runs the other way round.
    bool leavesSteeply(const BandStretch& stretch, const Point2d& outOfEnd, const Point2d& outOfStart) const
    {
        const auto isSteep = [&](const Edge* edge, const Point2d& way, double side) {
            const Point2d step =
                m_frame->flatten(nextPastBridges(edge)->point()) - m_frame->flatten(edge->point());
            const double length = step.length();
            return length > 0.0 && side * step.cross(way) >= kLeastSine * length;
        };
        const auto isSteepAt = [&](const Edge* into, const Edge* outOf, const Point2d& way, double side) {
            return isSteep(into, way, side) && isSteep(outOf, way, side);
        };
        return isSteepAt(previousOnContour(stretch.firsts[0]), stretch.firsts[0], outOfStart, 1.0) &&
               isSteepAt(stretch.lasts[0], nextPastBridges(stretch.lasts[0]), outOfEnd, 1.0) &&
               isSteepAt(previousOnContour(stretch.firsts[1]), stretch.firsts[1], outOfEnd, -1.0) &&
               isSteepAt(stretch.lasts[1], nextPastBridges(stretch.lasts[1]), outOfStart, -1.0);
    }

    /// The half-edge of the contour that ends where `edge` starts, past bridges.
    static const Edge* previousOnContour(const Edge* edge)
    {
        const Edge* previous = edge->prev();
        while (previous->isBridge())
            previous = previous->partner()->prev();
        return previous;
    }

    /// Whether no edge of either outline comes within the clearance of the path, but for those that meet
    /// it at its ends, which it leaves steeply.
    bool isClearOfOutlines(const BandStretch& stretch, const FlatPath& path) const
    {
        // Each edge of an outline borders a face of the band, whose box holds it.
        const OrientedBox box = pathBoxOf(path);
        const BandFaces& faces = *m_band.faces;
        for (std::size_t block = 0; block < faces.blockBoxes.size(); ++block) {
            if (faces.blockBoxes[block].isApartFrom(box, m_clearance))
                continue;
            const std::size_t end = std::min(faces.faces.size(), (block + 1) * kBandBlockFaces);
            for (std::size_t face = block * kBandBlockFaces; face < end; ++face) {
                if (!faces.boxes[face].isApartFrom(box, m_clearance) &&
                    !isClearOfOutlineAlong(m_band.face(face), stretch, path))
                    return false;
            }
        }
        return true;
    }

    /// Whether the edges of the holders' outlines that `face` of the band borders lie clear of the path, but
    /// for those that meet it at its ends, which it leaves steeply.
    bool isClearOfOutlineAlong(const Face& face, const BandStretch& stretch, const FlatPath& path) const
    {
        for (const Edge* across : EdgeLoop(face)) {
            const Edge* edge = across->partner();
            const std::optional<int> holder = edge ? m_band.holderNumberOf(edge->face()) : std::nullopt;
            if (!holder)
                continue;
            const Vertex* pathEnd =
                *holder == 0 ? nextPastBridges(stretch.lasts[0])->vertex() : stretch.firsts[1]->vertex();
            const Vertex* pathStart =
                *holder == 0 ? stretch.firsts[0]->vertex() : nextPastBridges(stretch.lasts[1])->vertex();
            const Edge* next = nextPastBridges(edge);
            const Point2d start = m_frame->flatten(edge->point());
            const Point2d end = m_frame->flatten(next->point());
            const bool meetsEnd = edge->vertex() == pathEnd || next->vertex() == pathEnd;
            const bool meetsStart = edge->vertex() == pathStart || next->vertex() == pathStart;
            if ((!meetsEnd && areWithin(path[0], path[1], start, end, m_clearance)) ||
                areWithin(path[1], path[2], start, end, m_clearance) ||
                (!meetsStart && areWithin(path[2], path[3], start, end, m_clearance)))
                return false;
        }
        return true;
    }

    /// The box in the world's frame round the path on the top and on the bottom.
    OrientedBox pathBoxOf(const FlatPath& path) const
    {
        OrientedBox box;
        for (const Point2d& corner : path) {
            const Point3d onTop = m_frame->lift(corner);
            box.add(onTop.asVector());
            box.add(belowOnBottom(onTop).asVector());
        }
        return box;
    }

    static bool meetsPath(const FlatBox& box, const FlatPath& path)
    {
        for (std::size_t segment = 0; segment < kPathSegments; ++segment) {
            if (meetsSegment(box, path[segment], path[segment + 1]))
                return true;
        }
        return false;
    }

    bool isClearOfTool(const FlatPath& path) const
    {
        return !meetsPath(m_toolFlat.widened(m_clearance), path);
    }

    /// Whether every hole of the holders lies clear of the path: its box in the world's frame apart from
    /// the path's, or its corners' box in the path's frame apart from each segment's.
    bool isClearOfHoles(const FlatPath& path) const
    {
        const OrientedBox pathBox = pathBoxOf(path);
        for (const FarGroups::Hole& hole : m_groups.holes) {
            if (hole.isGone() || !m_band.holderNumberOf(hole.hole.face) ||
                hole.box.isApartFrom(pathBox, m_clearance))
                continue;
            FlatBox flat;
            forEachEdgeOfContour(hole.hole.first,
                                 [&](const Edge* edge) { flat.add(m_frame->flatten(edge->point())); });
            if (meetsPath(flat.widened(m_clearance), path))
                return false;
        }
        return true;
    }

    Point3d belowOnBottom(const Point3d& onTop) const
    {
        const Plane& bottom = m_band.holders[1]->plane();
        return onTop - m_normal * (bottom.signedDistanceTo(onTop) / (bottom.normal % m_normal));
    }

    void layCorners(BandStretch& stretch, const FlatPath& path) const
    {
        for (int corner = 0; corner < kPathInnerCorners; ++corner) {
            const Point3d onTop = m_frame->lift(path[corner + 1]);
            stretch.pathCorners[0][corner] = onTop;
            stretch.pathCorners[1][corner] = belowOnBottom(onTop);
        }
    }

    /// Gathers the band's faces between the stretches, from those across the top's: each must be the band's,
    /// and reach the holders only along the stretches and the faces beyond only at the uprights. The faces
    /// across the bottom's stretch and every face near the tool must be among them.
    bool gatherFaces(BandStretch& stretch) const
    {
        const std::vector<int> stretchEdges = stretchEdgesOf(stretch);
        std::vector<int> gathered; // by index, sorted
        const auto gather = [&](Face* face) {
            const int index = Topology::indexOf(face);
            const auto place = std::lower_bound(gathered.begin(), gathered.end(), index);
            if (place != gathered.end() && *place == index)
                return true;
            if (!m_band.holds(face))
                return false;
            gathered.insert(place, index);
            stretch.faces.push_back(face);
            return true;
        };
        for (const Edge* edge = stretch.firsts[0];; edge = nextPastBridges(edge)) {
            if (!edge->partner() || !gather(edge->partner()->face()))
                return false;
            if (edge == stretch.lasts[0])
                break;
        }
        for (std::size_t next = 0; next < stretch.faces.size(); ++next) {
            if (!gatherAcross(*stretch.faces[next], stretch, stretchEdges, gather))
                return false;
        }
        const auto isGathered = [&](const Face* face) {
            return std::binary_search(gathered.begin(), gathered.end(), Topology::indexOf(face));
        };
        for (const Edge* edge = stretch.firsts[1];; edge = nextPastBridges(edge)) {
            if (!edge->partner() || !isGathered(edge->partner()->face()))
                return false;
            if (edge == stretch.lasts[1])
                break;
        }
        return std::all_of(m_nearFaces.begin(), m_nearFaces.end(), isGathered);
    }

    /// The indices of the half-edges of both stretches, sorted.
    static std::vector<int> stretchEdgesOf(const BandStretch& stretch)
    {
        std::vector<int> edges;
        for (int holder = 0; holder < 2; ++holder) {
            for (const Edge* edge = stretch.firsts[holder];; edge = nextPastBridges(edge)) {
                edges.push_back(Topology::indexOf(edge));
                if (edge == stretch.lasts[holder])
                    break;
            }
        }
        std::sort(edges.begin(), edges.end());
        return edges;
    }

    /// Calls `gather(face)` for each face across an edge of `face` but for the holders and the faces beyond
    /// the uprights: false where it does, or where `face` reaches a holder off the stretches
    /// (`stretchEdges`).
    template <class Gather>
    bool gatherAcross(const Face& face, const BandStretch& stretch, const std::vector<int>& stretchEdges,
                      Gather gather) const
    {
        for (const Edge* edge : EdgeLoop(face)) {
            if (edge == stretch.uprights[0] || edge == stretch.uprights[1])
                continue;
            const Edge* partner = edge->partner();
            if (!partner)
                return false;
            const bool isClear =
                m_band.holderNumberOf(partner->face())
                    ? std::binary_search(stretchEdges.begin(), stretchEdges.end(), Topology::indexOf(partner))
                    : gather(partner->face());
            if (!isClear)
                return false;
        }
        return true;
    }

    const OutlineBand& m_band;
    std::span<Face* const> m_nearFaces;
    const FarGroups& m_groups;
    const Body& m_tool;
    double m_clearance;
    Vector3d m_normal;            ///< The top's.
    std::vector<Edge*> m_outline; ///< The top's, from its first half-edge.
    /// The places in `m_outline` of the first and the last half-edge of the shortest stretch that borders
    /// every face near the tool, and how many it holds.
    std::size_t m_first = 0;
    std::size_t m_last = 0;
    std::size_t m_coverCount = 0;
    std::optional<PlaneFrame> m_frame; ///< Along the chord of the stretch tried.
    FlatBox m_toolFlat;                ///< The tool's points in it.
};

} // namespace

std::optional<BandStretch> bandStretchFor(const ReachedBand& reached, const FarGroups& groups,
                                          const Body& tool, double clearance)
{
    return StretchFinder(reached, groups, tool, clearance).run();
}

} // namespace Polykern
