#include "bridging/Mending.h"

#include "PolykernFaults.h"
#include "bridging/Bridges.h"
#include "bridging/Slots.h"
#include "bridging/Ways.h"
#include "detail/DisjointSets.h"
#include "detail/EdgeLoop.h"
#include "detail/PlaneFrame.h"
#include "detail/PointsByBits.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace Polykern::bridging {
namespace {

/// The search for a part's bridge looks first within this share of the face's size about where the part
/// lost its bridges, and twice as far each time that it finds none.
constexpr double kFirstMarginShare = 1.0 / 64.0;

/// Obstacles are gathered from a box this much wider than the window, so that rounding loses none.
constexpr double kGatherMargin = 1e-3;

double diagonalOf(const OrientedBox& box)
{
    return (box.high - box.low).length();
}

OrientedBox widened(OrientedBox box, double margin)
{
    const Vector3d offset(margin, margin, margin);
    box.low = box.low - offset;
    box.high = box.high + offset;
    return box;
}

OrientedBox boxOfContour(Edge* first)
{
    OrientedBox box;
    forEachEdgeOfContour(first, [&](const Edge* edge) { box.add(edge->point().asVector()); });
    return box;
}

/// Whether the box of the segment meets `box`, touching counting.
bool meet(const std::array<Point3d, 2>& ends, const OrientedBox& box)
{
    const auto spans = [](double one, double other, double low, double high) {
        return std::max(one, other) >= low && std::min(one, other) <= high;
    };
    return spans(ends[0].x, ends[1].x, box.low.x, box.high.x) &&
           spans(ends[0].y, ends[1].y, box.low.y, box.high.y) &&
           spans(ends[0].z, ends[1].z, box.low.z, box.high.z);
}

/// Joins the parts of a face's loop: its own contours and the pieces that it takes back.
class LoopMender
{
public:
    LoopMender(Topology& topology, Face* face, const Mending& mending)
        : m_topology(topology), m_face(face), m_mending(mending),
          m_frame(face->plane(), mending.contours.front()->point()),
          m_parts(mending.contours.size() + mending.pieces.size())
    {}

    bool run()
    {
        nameFace();
        noteContours();
        makeBridgesAgain();
        for (int part = 0; part < std::ssize(m_mending.contours) + std::ssize(m_mending.pieces); ++part) {
            while (m_parts.find(part) != m_parts.find(m_outline)) {
                if (faults::takesFallback(faults::Fallback::mendedLoop) || !joinPart(part))
                    return false;
            }
        }
        Topology::setNamedLoop(m_face, m_mending.contours[m_outline]);
        return true;
    }

    /// The bridges made, each as its half that leads away from the outline: from the outline's part on,
    /// each bridge to a part not yet reached leads into it.
    std::vector<MadeBridge> madeBridges() const
    {
        std::vector<std::vector<int>> bridgesOfPart(m_mending.contours.size() + m_mending.pieces.size());
        for (int bridge = 0; bridge < std::ssize(m_made); ++bridge) {
            bridgesOfPart[m_made[bridge].fromPart].push_back(bridge);
            bridgesOfPart[m_made[bridge].toPart].push_back(bridge);
        }
        std::vector<char> isReached(bridgesOfPart.size(), false);
        std::vector<int> partsToVisit{m_outline};
        isReached[m_outline] = true;
        std::vector<MadeBridge> made;
        made.reserve(m_made.size());
        while (!partsToVisit.empty()) {
            const int part = partsToVisit.back();
            partsToVisit.pop_back();
            for (const int index : bridgesOfPart[part]) {
                const Connection& bridge = m_made[index];
                const bool isForth = bridge.fromPart == part;
                const int other = isForth ? bridge.toPart : bridge.fromPart;
                if (isReached[other])
                    continue;
                isReached[other] = true;
                partsToVisit.push_back(other);
                made.push_back(isForth ? MadeBridge{bridge.forth, bridge.from, bridge.to}
                                       : MadeBridge{bridge.forth->partner(), bridge.to, bridge.from});
            }
        }
        return made;
    }

private:
    /// A bridge made: its half from `from` to `to`, and the parts that it joins.
    struct Connection
    {
        const Edge* forth;
        const Edge* from;
        const Edge* to;
        int fromPart;
        int toPart;
    };

    /// A contour among which bridges are sought: one of the face's own, or a held hole.
    struct Contour
    {
        Edge* first;
        OrientedBox box;
        int part;
    };

    /// The contour of number `index`: the face's own first, then the held holes.
    Contour contourAt(std::size_t index) const
    {
        if (index < m_contours.size())
            return m_contours[index];
        const HeldHole& hole = m_mending.holes[index - m_contours.size()];
        return {hole.first, hole.box, ownCount() + hole.piece};
    }

    /// A corner that a bridge may leave or reach: its part, and its contour by its first half-edge.
    struct Target
    {
        Edge* corner;
        int part;
        const Edge* contour;
    };

    /// A bridge that the search may make.
    struct Candidate
    {
        double lengthSquared;
        Edge* from;
        Edge* to;
        int fromPart;
        int toPart;

        bool operator>(const Candidate& other) const { return lengthSquared > other.lengthSquared; }
    };

    int ownCount() const { return static_cast<int>(m_mending.contours.size()); }

    /// Makes every half-edge of the pieces name the face, so that the bridges made do too. The face's own
    /// contours were copied into it, and a piece whose holes the face took over in its very place names
    /// it already, as all the half-edges of a piece name the face that it lay in.
    void nameFace()
    {
        for (Edge* piece : m_mending.pieces) {
            if (piece->face() != m_face)
                forEachEdgeOfLoop(piece, [this](Edge* edge) { Topology::setFace(edge, m_face); });
        }
    }

    /// The boxes of the face's own contours, the outline among the face's own, the largest about its normal,
    /// and the corners of the face's own contours by their points.
    void noteContours()
    {
        m_outline = static_cast<int>(largestContour(m_mending.contours, m_face->plane().normal));
        std::size_t cornerCount = 0;
        for (int contour = 0; contour < ownCount(); ++contour) {
            Edge* first = m_mending.contours[contour];
            m_contours.push_back({first, boxOfContour(first), contour});
            forEachEdgeOfContour(first, [&](const Edge*) { ++cornerCount; });
        }
        m_ownCornerByPoint.emplace(cornerCount);
        for (int contour = 0; contour < ownCount(); ++contour) {
            forEachEdgeOfContour(m_mending.contours[contour], [&](Edge* edge) {
                if (m_ownCornerByPoint->file(edge->point(), static_cast<int>(m_ownCorners.size()))) {
                    m_ownCorners.push_back(edge);
                    m_ownCornerParts.push_back(contour);
                }
            });
        }
        m_bridges.reserve(m_mending.bridges.size() + m_mending.pieces.size() + m_mending.contours.size());
    }

    /// Makes again each bridge taken out whose ends both still stand and that joins parts not yet joined.
    void makeBridgesAgain()
    {
        for (const BridgeAgain& bridge : m_mending.bridges) {
            std::array<Edge*, 2> corners{};
            std::array<int, 2> parts{};
            for (int end = 0; end < 2; ++end) {
                corners[end] = bridge.corners[end];
                parts[end] = ownCount() + bridge.pieces[end];
                if (!corners[end]) {
                    const int corner = m_ownCornerByPoint->find(bridge.ends[end]);
                    if (corner == PointsByBits::kNone)
                        break;
                    corners[end] = m_ownCorners[corner];
                    parts[end] = m_ownCornerParts[corner];
                }
            }
            if (corners[0] && corners[1] && m_parts.find(parts[0]) != m_parts.find(parts[1]))
                connect(corners[0], corners[1], parts[0], parts[1]);
        }
    }

    /// Bridges the corners where both have a slot for it, and joins their parts.
    bool connect(Edge* from, Edge* to, int fromPart, int toPart)
    {
        const Vector3d& normal = m_face->plane().normal;
        Edge* fromSlot = slotTowards(from, to->point(), normal);
        Edge* toSlot = slotTowards(to, from->point(), normal);
        if (!fromSlot || !toSlot)
            return false;
        const std::array<Point3d, 2> ends{from->point(), to->point()};
        const Edge* forth = m_topology.connect(fromSlot, toSlot, true);
        m_made.push_back({forth, from, to, fromPart, toPart});
        m_parts.join(fromPart, toPart);
        m_bridges.push_back(ends);
        return true;
    }

    /// Where a part lost its bridges: its own box for a contour of the face, and otherwise the ends of
    /// the bridges that its piece had, or else the whole face.
    OrientedBox seedOf(int part) const
    {
        if (part < ownCount())
            return m_contours[part].box;
        const OrientedBox& seed = m_mending.pieceSeeds[part - ownCount()];
        return seed.low.x > seed.high.x ? m_contours[m_outline].box : seed;
    }

    /// Gives the part of `part` a bridge to another, searching ever wider windows about where it lost
    /// its bridges, up to one that holds the whole face.
    bool joinPart(int part)
    {
        const OrientedBox seed = seedOf(part);
        const OrientedBox& faceBox = m_contours[m_outline].box;
        double margin = std::max(diagonalOf(seed), kFirstMarginShare * diagonalOf(faceBox));
        while (true) {
            const OrientedBox window = widened(seed, margin);
            if (joinWithin(part, window))
                return true;
            if (margin >= diagonalOf(faceBox)) // the window holds the face, as the face holds the seed
                return false;
            margin *= 2.0;
        }
    }

    /// Makes the shortest bridge with a clear view from a corner of the part of `part` to a corner of
    /// another, both within `window`. Whatever may block such a bridge reaches into the window.
    bool joinWithin(int part, const OrientedBox& window)
    {
        const int root = m_parts.find(part);
        const OrientedBox gather = widened(window, kGatherMargin);
        std::vector<Target> sources;
        std::vector<Target> targets;
        m_obstacles.clear();
        for (std::size_t index = 0; index < m_contours.size() + m_mending.holes.size(); ++index) {
            const Contour contour = contourAt(index);
            if (contour.box.isApartFrom(gather, 0.0))
                continue;
            const int contourRoot = m_parts.find(contour.part);
            forEachEdgeOfContour(contour.first, [&](Edge* edge) {
                m_obstacles.push_back({flat(edge->point()), flat(nextPastBridges(edge)->point())});
                const Vector3d place = edge->point().asVector();
                if (OrientedBox{place, place}.isApartFrom(window, 0.0))
                    return;
                (contourRoot == root ? sources : targets).push_back({edge, contour.part, contour.first});
            });
        }
        const auto gatherBridge = [&](const std::array<Point3d, 2>& ends) {
            if (meet(ends, gather))
                m_obstacles.push_back({flat(ends[0]), flat(ends[1])});
        };
        std::for_each(m_mending.keptBridges.begin(), m_mending.keptBridges.end(), gatherBridge);
        std::for_each(m_bridges.begin(), m_bridges.end(), gatherBridge);
        return joinByNearest(sources, targets) || joinByAny(sources, targets);
    }

    /// Tries, shortest first, the bridge from each source to the nearest corner of each contour of the
    /// targets, which most often has a clear view.
    bool joinByNearest(const std::vector<Target>& sources, const std::vector<Target>& targets)
    {
        std::vector<Candidate> candidates;
        for (const Target& source : sources) {
            std::size_t first = 0;
            while (first < targets.size()) {
                std::size_t end = first;
                Candidate nearest{std::numeric_limits<double>::infinity(), source.corner, nullptr,
                                  source.part, 0};
                for (; end < targets.size() && targets[end].contour == targets[first].contour; ++end) {
                    const double lengthSquared =
                        (targets[end].corner->point() - source.corner->point()).lengthSquared();
                    if (lengthSquared > 0.0 && lengthSquared < nearest.lengthSquared)
                        nearest = {lengthSquared, source.corner, targets[end].corner, source.part,
                                   targets[end].part};
                }
                if (nearest.to)
                    candidates.push_back(nearest);
                first = end;
            }
        }
        return joinByShortestOf(std::move(candidates));
    }

    /// Tries every bridge from a source to a target, shortest first.
    bool joinByAny(const std::vector<Target>& sources, const std::vector<Target>& targets)
    {
        std::vector<Candidate> candidates;
        for (const Target& source : sources) {
            for (const Target& target : targets) {
                const double lengthSquared =
                    (target.corner->point() - source.corner->point()).lengthSquared();
                if (lengthSquared > 0.0)
                    candidates.push_back(
                        {lengthSquared, source.corner, target.corner, source.part, target.part});
            }
        }
        return joinByShortestOf(std::move(candidates));
    }

    /// Makes the shortest of `candidates` that has a clear view and a slot at both ends.
    bool joinByShortestOf(std::vector<Candidate> candidates)
    {
        std::make_heap(candidates.begin(), candidates.end(), std::greater<>());
        while (!candidates.empty()) {
            std::pop_heap(candidates.begin(), candidates.end(), std::greater<>());
            const Candidate candidate = candidates.back();
            candidates.pop_back();
            if (isBlocked(flat(candidate.from->point()), flat(candidate.to->point())))
                continue;
            if (connect(candidate.from, candidate.to, candidate.fromPart, candidate.toPart))
                return true;
        }
        return false;
    }

    Point2d flat(const Point3d& point) const { return m_frame.flatten(point); }

    /// Whether the way crosses or touches an obstacle gathered, but at its own ends.
    bool isBlocked(const Point2d& from, const Point2d& to) const
    {
        const FlatBox way = wayOf(from, to);
        return std::any_of(m_obstacles.begin(), m_obstacles.end(), [&](const auto& obstacle) {
            return blocksWay(from, to, way, obstacle.first, obstacle.second);
        });
    }

    Topology& m_topology;
    Face* m_face;
    const Mending& m_mending;
    std::vector<Connection> m_made; ///< The bridges made, in order.
    PlaneFrame m_frame;
    DisjointSets m_parts; ///< The face's own contours, then the pieces.
    std::vector<Contour> m_contours;
    std::vector<std::array<Point3d, 2>> m_bridges; ///< Made here, by their ends.
    int m_outline = 0;
    std::optional<PointsByBits> m_ownCornerByPoint;
    std::vector<Edge*> m_ownCorners;
    std::vector<int> m_ownCornerParts;
    std::vector<std::pair<Point2d, Point2d>> m_obstacles; ///< Those gathered for the window searched.
};

} // namespace

bool mendLoop(Topology& topology, Face* face, const Mending& mending, std::vector<MadeBridge>& made)
{
    LoopMender mender(topology, face, mending);
    if (!mender.run())
        return false;
    std::vector<MadeBridge> madeHere = mender.madeBridges();
    made.insert(made.end(), madeHere.begin(), madeHere.end());
    return true;
}

void takeBridgesOut(const std::vector<Edge*>& contours)
{
    std::vector<std::vector<Edge*>> edges;
    edges.reserve(contours.size());
    for (Edge* first : contours) {
        std::vector<Edge*>& own = edges.emplace_back();
        forEachEdgeOfContour(first, [&](Edge* edge) { own.push_back(edge); });
    }
    for (const std::vector<Edge*>& own : edges) {
        for (std::size_t index = 0; index < own.size(); ++index)
            Topology::link(own[index], own[(index + 1) % own.size()]);
    }
}

} // namespace Polykern::bridging
