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
#include <optional>
#include <tuple>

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

/// The squared distance from `point` to `box`, computed so that it is no more than that to any point in the
/// box, as `lengthSquared` rounds it.
double lengthSquaredAtLeast(const Point3d& point, const OrientedBox& box)
{
    const auto gap = [](double place, double low, double high) {
        return std::max({0.0, low - place, place - high});
    };
    return Vector3d(gap(point.x, box.low.x, box.high.x), gap(point.y, box.low.y, box.high.y),
                    gap(point.z, box.low.z, box.high.z))
        .lengthSquared();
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

private:
    /// One of the face's own contours, and its box.
    struct Contour
    {
        Edge* first;
        OrientedBox box;
        int part;
    };

    /// A corner that a bridge may reach, and its part.
    struct Target
    {
        Edge* corner;
        int part;
    };

    /// The corners of one contour that lie in the window: a run of the targets, and their box.
    struct TargetContour
    {
        std::size_t first;
        std::size_t end;
        OrientedBox box;
    };

    /// What a window holds: the corners of the part searched from, and those of the others by contour.
    struct Gathering
    {
        std::vector<Edge*> sources;
        std::vector<Target> targets;
        std::vector<TargetContour> contours;
    };

    /// Which corners of a contour the search tries from a source.
    enum class Reach
    {
        nearest, ///< The nearest, which most often has a clear view.
        every,
    };

    /// A step of the search from a source: a bridge to a target, or a contour of the targets, until its
    /// corners are looked at, by a lower bound of the length of any bridge to it. Steps are taken shortest
    /// first, a contour before a bridge as long, and then by source, contour and target, so that ties go the
    /// same way on every run.
    struct Lead
    {
        double lengthSquared;
        bool isBridge;
        std::size_t source;
        std::size_t contour;
        std::size_t target; ///< Of a bridge.

        static bool comesAfter(const Lead& one, const Lead& other)
        {
            return std::tie(one.lengthSquared, one.isBridge, one.source, one.contour, one.target) >
                   std::tie(other.lengthSquared, other.isBridge, other.source, other.contour, other.target);
        }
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
        m_topology.connect(fromSlot, toSlot, true);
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
    /// another, both within `window`, trying the nearest corner of each contour from each corner first.
    bool joinWithin(int part, const OrientedBox& window)
    {
        const Gathering gathering = gather(part, window);
        return joinByShortest(part, gathering, Reach::nearest) ||
               joinByShortest(part, gathering, Reach::every);
    }

    /// The corners in `window`, and as obstacles whatever may block a bridge between two of them: the
    /// borders and bridges that reach into the window. Obstacles are gathered only where there is a bridge
    /// to look for.
    Gathering gather(int part, const OrientedBox& window)
    {
        const int root = m_parts.find(part);
        const OrientedBox reach = widened(window, kGatherMargin);
        Gathering gathering;
        m_obstacles.clear();
        const auto gatherContour = [&](Edge* first, const OrientedBox& box, int contourPart) {
            if (box.isApartFrom(reach, 0.0))
                return;
            const bool isSource = m_parts.find(contourPart) == root;
            TargetContour targets{gathering.targets.size(), 0, {}};
            forEachEdgeOfContour(first, [&](Edge* edge) {
                m_obstacles.push_back({flat(edge->point()), flat(nextPastBridges(edge)->point())});
                const Vector3d place = edge->point().asVector();
                if (OrientedBox{place, place}.isApartFrom(window, 0.0))
                    return;
                if (isSource) {
                    gathering.sources.push_back(edge);
                    return;
                }
                gathering.targets.push_back({edge, contourPart});
                targets.box.add(place);
            });
            targets.end = gathering.targets.size();
            if (targets.end > targets.first)
                gathering.contours.push_back(targets);
        };
        for (const Contour& contour : m_contours)
            gatherContour(contour.first, contour.box, contour.part);
        for (const HeldHole& hole : m_mending.holes)
            gatherContour(hole.first, hole.box, ownCount() + hole.piece);
        if (!gathering.sources.empty() && !gathering.contours.empty())
            gatherBridges(reach);
        return gathering;
    }

    /// Adds to the obstacles the bridges, kept and made here, whose boxes meet `reach`.
    void gatherBridges(const OrientedBox& reach)
    {
        const auto gatherBridge = [&](const std::array<Point3d, 2>& ends) {
            if (meet(ends, reach))
                m_obstacles.push_back({flat(ends[0]), flat(ends[1])});
        };
        std::for_each(m_mending.keptBridges.begin(), m_mending.keptBridges.end(), gatherBridge);
        std::for_each(m_bridges.begin(), m_bridges.end(), gatherBridge);
    }

    /// Makes the shortest bridge that has a clear view and a slot at both ends, from a source to the
    /// corners of each contour that `reach` tries. The corners of a contour are looked at only once the
    /// bound of its box comes up.
    bool joinByShortest(int part, const Gathering& gathering, Reach reach)
    {
        std::vector<Lead> leads;
        leads.reserve(gathering.sources.size() * gathering.contours.size());
        for (std::size_t source = 0; source < gathering.sources.size(); ++source) {
            const Point3d& from = gathering.sources[source]->point();
            for (std::size_t contour = 0; contour < gathering.contours.size(); ++contour)
                leads.push_back(
                    {lengthSquaredAtLeast(from, gathering.contours[contour].box), false, source, contour, 0});
        }
        std::make_heap(leads.begin(), leads.end(), Lead::comesAfter);
        while (!leads.empty()) {
            std::pop_heap(leads.begin(), leads.end(), Lead::comesAfter);
            const Lead lead = leads.back();
            leads.pop_back();
            if (!lead.isBridge) {
                addBridges(lead, gathering, reach, leads);
                continue;
            }
            Edge* from = gathering.sources[lead.source];
            const Target& to = gathering.targets[lead.target];
            if (!isBlocked(flat(from->point()), flat(to.corner->point())) &&
                connect(from, to.corner, part, to.part))
                return true;
        }
        return false;
    }

    /// Adds to the heap of `leads` the bridges from the source of `lead` to the corners of its contour that
    /// `reach` tries, none of no length: to each, or to the nearest, the first of those as near.
    static void addBridges(const Lead& lead, const Gathering& gathering, Reach reach,
                           std::vector<Lead>& leads)
    {
        const Point3d& from = gathering.sources[lead.source]->point();
        const TargetContour& contour = gathering.contours[lead.contour];
        std::optional<Lead> nearest;
        for (std::size_t target = contour.first; target < contour.end; ++target) {
            const double lengthSquared = (gathering.targets[target].corner->point() - from).lengthSquared();
            if (lengthSquared == 0.0)
                continue;
            const Lead bridge{lengthSquared, true, lead.source, lead.contour, target};
            if (reach == Reach::every)
                pushLead(bridge, leads);
            else if (!nearest || lengthSquared < nearest->lengthSquared)
                nearest = bridge;
        }
        if (nearest)
            pushLead(*nearest, leads);
    }

    static void pushLead(const Lead& lead, std::vector<Lead>& leads)
    {
        leads.push_back(lead);
        std::push_heap(leads.begin(), leads.end(), Lead::comesAfter);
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

bool mendLoop(Topology& topology, Face* face, const Mending& mending)
{
    return LoopMender(topology, face, mending).run();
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
