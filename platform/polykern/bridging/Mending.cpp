#include "bridging/Mending.h"

#include "PolykernFaults.h"
#include "bridging/Bridges.h"
#include "bridging/CornerBlocks.h"
#include "bridging/CornersByPoint.h"
#include "bridging/KnownOutline.h"
#include "bridging/Slots.h"
#include "bridging/Ways.h"
#include "detail/DisjointSets.h"
#include "detail/EdgeLoop.h"
#include "detail/PlaneFrame.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

namespace Polykern::bridging {
namespace {

/// The search for a part's bridge looks first as far about where the part lost its bridges as that place
/// is wide, but never less than this share of the face's size, so that a place of no width still widens.
constexpr double kLeastMarginShare = 1.0 / 4096.0;

/// Each time that it finds no bridge, it looks so many times as far again where the window held corners
/// of other parts that had no clear view; and where it held none, which costs little to find, by less, so
/// that the first window to hold some reaches less far past them.
constexpr double kMarginGrowth = 2.0;
constexpr double kMarginGrowthPastNothing = 1.7;

/// Obstacles are gathered from a box this much wider than the window, so that rounding loses none.
constexpr double kGatherMargin = 1e-3;

double diagonalOf(const OrientedBox& box)
{
    return (box.high - box.low).length();
}

/// The square of the gap between the boxes, computed so that it is no more than the square of the distance
/// between any point of one and any point of the other, as `lengthSquared` rounds it.
double lengthSquaredAtLeast(const OrientedBox& one, const OrientedBox& other)
{
    const auto gap = [](double oneLow, double oneHigh, double otherLow, double otherHigh) {
        return std::max({0.0, otherLow - oneHigh, oneLow - otherHigh});
    };
    return Vector3d(gap(one.low.x, one.high.x, other.low.x, other.high.x),
                    gap(one.low.y, one.high.y, other.low.y, other.high.y),
                    gap(one.low.z, one.high.z, other.low.z, other.high.z))
        .lengthSquared();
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
        for (const int piece : m_mending.piecesOnOutline)
            m_parts.join(m_outline, ownCount() + piece);
        makeBridgesAgain();
        for (int part = 0; part < std::ssize(m_mending.contours) + std::ssize(m_mending.pieces); ++part) {
            while (m_parts.find(part) != m_parts.find(m_outline)) {
                if (!joinPart(part))
                    return false;
            }
        }
        Topology::setNamedLoop(m_face, m_mending.contours[m_outline]);
        return true;
    }

    /// The bridges made, each as its half that leads away from the outline: from the outline's part on,
    /// with the pieces that lie in its loop already, each bridge to a part not yet reached leads into it.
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
        for (const int piece : m_mending.piecesOnOutline) {
            partsToVisit.push_back(ownCount() + piece);
            isReached[ownCount() + piece] = true;
        }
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

    /// One of the face's own contours, its box and its corners in blocks: its own, or those kept of the
    /// outline.
    struct Contour
    {
        Edge* first;
        OrientedBox box;
        int part;
        std::optional<CornerBlocks> ownBlocks;
        const CornerBlocks* keptBlocks = nullptr;

        const CornerBlocks& blocks() const { return keptBlocks ? *keptBlocks : *ownBlocks; }
    };

    /// A corner that a bridge may reach, and its part.
    struct Target
    {
        Edge* corner;
        int part;
    };

    /// The corners of one contour that lie in the window, a run of the sources or of the targets, and their
    /// box.
    struct Run
    {
        std::size_t first;
        std::size_t end;
        OrientedBox box;
    };

    /// What a window holds: the corners of the part searched from, the sources, and those of the others,
    /// the targets, each in runs by contour.
    struct Gathering
    {
        std::vector<Edge*> sources;
        std::vector<int> sourceParts; ///< Of each source.
        std::vector<Target> targets;
        std::vector<Run> sourceRuns;
        std::vector<Run> targetRuns;
    };

    /// Which corners of a contour the search tries from a source.
    enum class Reach
    {
        nearest, ///< The nearest, which most often has a clear view.
        every,
    };

    /// What a lead of the search stands for, in the order in which leads as long are taken.
    enum class LeadKind : char
    {
        runs,   ///< A run of sources and a run of targets, whose corners are looked at once it comes up.
        source, ///< A source and a run of targets, likewise.
        bridge, ///< From a source to a target.
    };

    /// A step of the search, by the length of its bridge or a lower bound of the length of any bridge that
    /// it leads to. Leads are taken shortest first, then by kind, and then by source, run and target, so that
    /// ties go the same way on every run.
    struct Lead
    {
        double lengthSquared;
        LeadKind kind;
        std::uint32_t from; ///< The run of sources, or the source.
        std::uint32_t toRun;
        std::uint32_t to; ///< The target of a bridge.

        static bool comesAfter(const Lead& one, const Lead& other)
        {
            return std::tie(one.lengthSquared, one.kind, one.from, one.toRun, one.to) >
                   std::tie(other.lengthSquared, other.kind, other.from, other.toRun, other.to);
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

    /// The boxes of the face's own contours, the outline among the face's own, the largest about its normal
    /// unless the caller knows it, and the corners of the face's own contours by their points.
    void noteContours()
    {
        m_outline = static_cast<int>(outlineOf(m_mending, m_face->plane().normal));
        std::size_t cornerCount = 0;
        m_contours.reserve(ownCount());
        for (int contour = 0; contour < ownCount(); ++contour) {
            Contour& noted = m_contours.emplace_back(Contour{m_mending.contours[contour], {}, contour, {}});
            if (contour == m_outline)
                m_outlineKept = keptOutlineOf(noted.first, m_frame, m_mending);
            if (contour == m_outline && m_outlineKept)
                noted.keptBlocks = &m_outlineKept->blocks;
            else
                noted.ownBlocks.emplace(noted.first, m_frame);
            noted.box = noted.blocks().box();
            if (!noted.keptBlocks)
                cornerCount += noted.blocks().cornerCount();
            m_hasBlocks = m_hasBlocks || noted.blocks().hasBlocks();
        }
        m_ownCorners.emplace(m_mending.contours, m_outline, cornerCount,
                             m_outlineKept ? &m_outlineKept->corners : nullptr);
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
                    const std::optional<CornersByPoint::Corner> corner = m_ownCorners->find(bridge.ends[end]);
                    if (!corner)
                        break;
                    corners[end] = corner->edge;
                    parts[end] = corner->contour;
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
    /// its bridges, from one as wide again as that place up to one that holds the whole face: what lies
    /// near the part, not the size of the face, sets what the first search costs. False where even that
    /// one has no bridge with a clear view.
    bool joinPart(int part)
    {
        const OrientedBox seed = seedOf(part);
        const OrientedBox& faceBox = m_contours[m_outline].box;
        double margin = std::max(diagonalOf(seed), kLeastMarginShare * diagonalOf(faceBox));
        while (true) {
            const OrientedBox window = widened(seed, margin);
            const Search search = joinWithin(part, window);
            if (search == Search::joined)
                return true;
            if (margin >= diagonalOf(faceBox)) { // the window holds the face, as the face holds the seed
                faults::takesFallback(faults::Fallback::mendedLoop);
                return false;
            }
            margin *= search == Search::nothingToReach ? kMarginGrowthPastNothing : kMarginGrowth;
        }
    }

    /// How a search within a window ended.
    enum class Search
    {
        joined,
        nothingToReach, ///< The window held no corner of another part.
        blocked,        ///< None of those corners had a bridge with a clear view.
    };

    /// Makes the shortest bridge with a clear view from a corner of the part of `part` to a corner of
    /// another, both within `window`, trying the nearest corner of each contour from each corner first.
    Search joinWithin(int part, const OrientedBox& window)
    {
        // A test that arms the fallback makes every window come up blocked, up to the one that holds the
        // face.
        if (faults::isArmed(faults::Fallback::mendedLoop))
            return Search::blocked;
        const Gathering gathering = gather(part, window);
        if (gathering.targetRuns.empty())
            return Search::nothingToReach;
        if (joinByShortest(gathering, Reach::nearest) || joinByShortest(gathering, Reach::every))
            return Search::joined;
        return Search::blocked;
    }

    /// How one contour is gathered: the root of the part searched from, the window, the contour's part,
    /// and whether the bridges that leave its corners are obstacles too.
    struct ContourGathering
    {
        int root;
        const OrientedBox& window;
        int part;
        bool withBridges;
    };

    /// The corners in `window`, and as obstacles whatever may block a bridge between two of them: the
    /// borders and bridges that reach into the window, the bridges kept among those that leave the corners
    /// of the held holes there. Only where the other parts have corners there to reach is the rest gathered:
    /// the part searched from, the other parts' contours that only reach into the window, and the bridges
    /// made.
    Gathering gather(int part, const OrientedBox& window)
    {
        const int root = m_parts.find(part);
        Gathering gathering;
        m_obstacles.clear();
        if (m_hasBlocks)
            m_obstacleReach = flatBoundsOf(m_frame, widened(window, kGatherMargin));
        m_held.clear();
        m_mending.holes->holesMeeting(widened(window, kGatherMargin), m_held);
        gatherParts(gathering, {root, window}, Among::othersWithCorners);
        if (gathering.targetRuns.empty())
            return gathering;
        gatherParts(gathering, {root, window}, Among::othersReaching);
        gatherParts(gathering, {root, window}, Among::searchedFrom);
        if (!gathering.sourceRuns.empty())
            gatherBridgesMade(widened(window, kGatherMargin));
        return gathering;
    }

    /// The part searched from, by its root, and the window searched.
    struct Searched
    {
        int root;
        const OrientedBox& window;
    };

    /// Which contours a pass of the gathering takes.
    enum class Among
    {
        othersWithCorners, ///< Of the other parts, where their corners' boxes meet the window.
        othersReaching,    ///< Of the other parts, where only their borders or bridges may reach into it.
        searchedFrom,
    };

    /// Gathers the face's own contours that reach into the window and the held holes found for it that
    /// `among` takes.
    void gatherParts(Gathering& gathering, const Searched& search, Among among)
    {
        const OrientedBox reach = widened(search.window, kGatherMargin);
        const auto isTaken = [&](int part, const OrientedBox& box) {
            if (m_parts.find(part) == search.root)
                return among == Among::searchedFrom;
            const bool hasCornersThere = !box.isApartFrom(search.window, 0.0);
            return among == (hasCornersThere ? Among::othersWithCorners : Among::othersReaching);
        };
        for (const Contour& contour : m_contours) {
            if (!contour.box.isApartFrom(reach, 0.0) && isTaken(contour.part, contour.box))
                gatherContour(gathering, {search.root, search.window, contour.part, false}, [&](auto visit) {
                    contour.blocks().forEachNear(search.window, m_obstacleReach, visit);
                });
        }
        for (const HeldHole& hole : m_held) {
            const int part = ownCount() + hole.piece;
            if (isTaken(part, *hole.box))
                gatherContour(gathering, {search.root, search.window, part, true},
                              [&](auto visit) { forEachEdgeOfContour(hole.first, visit); });
        }
    }

    /// Adds the corners of a contour that lie in the window, as sources where it belongs to the part
    /// searched from and as targets otherwise, in one run, and its borders to the obstacles: those that
    /// `walkCorners(visit)` visits, which leaves out only corners and borders that can neither be reached
    /// nor block a way there.
    template <class CornerWalk>
    void gatherContour(Gathering& gathering, const ContourGathering& how, CornerWalk walkCorners)
    {
        const bool isSource = m_parts.find(how.part) == how.root;
        const auto cornerCount = [&] {
            return isSource ? gathering.sources.size() : gathering.targets.size();
        };
        Run run{cornerCount(), 0, {}};
        walkCorners([&](Edge* edge) {
            addObstaclesLeaving(edge, how.withBridges);
            const Vector3d place = edge->point().asVector();
            if (OrientedBox{place, place}.isApartFrom(how.window, 0.0))
                return;
            run.box.add(place);
            if (isSource) {
                gathering.sources.push_back(edge);
                gathering.sourceParts.push_back(how.part);
            } else {
                gathering.targets.push_back({edge, how.part});
            }
        });
        run.end = cornerCount();
        if (run.end > run.first)
            (isSource ? gathering.sourceRuns : gathering.targetRuns).push_back(run);
    }

    /// Adds to the obstacles the border that `edge` leads to from its corner, past the bridges that leave
    /// that corner, and those bridges too where `withBridges`.
    void addObstaclesLeaving(Edge* edge, bool withBridges)
    {
        Edge* next = edge->next();
        for (; next->isBridge(); next = next->partner()->next()) {
            if (withBridges)
                m_obstacles.push_back({flat(next->point()), flat(next->partner()->point())});
        }
        m_obstacles.push_back({flat(edge->point()), flat(next->point())});
    }

    /// Adds to the obstacles the bridges made here whose boxes meet `reach`.
    void gatherBridgesMade(const OrientedBox& reach)
    {
        for (const std::array<Point3d, 2>& ends : m_bridges) {
            if (!reach.isApartFromSegment(ends[0].asVector(), ends[1].asVector(), 0.0))
                m_obstacles.push_back({flat(ends[0]), flat(ends[1])});
        }
    }

    /// Makes the shortest bridge that has a clear view and a slot at both ends, from a source to the
    /// targets of each run that `reach` tries. The corners of a run are looked at only once the bound of its
    /// box comes up.
    bool joinByShortest(const Gathering& gathering, Reach reach)
    {
        std::vector<Lead> leads;
        leads.reserve(gathering.sourceRuns.size() * gathering.targetRuns.size());
        for (std::size_t from = 0; from < gathering.sourceRuns.size(); ++from) {
            for (std::size_t to = 0; to < gathering.targetRuns.size(); ++to) {
                const double bound =
                    lengthSquaredAtLeast(gathering.sourceRuns[from].box, gathering.targetRuns[to].box);
                leads.push_back({bound, LeadKind::runs, indexOf(from), indexOf(to), 0});
            }
        }
        std::make_heap(leads.begin(), leads.end(), Lead::comesAfter);
        while (!leads.empty()) {
            std::pop_heap(leads.begin(), leads.end(), Lead::comesAfter);
            const Lead lead = leads.back();
            leads.pop_back();
            if (lead.kind == LeadKind::runs) {
                addSources(lead, gathering, leads);
                continue;
            }
            if (lead.kind == LeadKind::source) {
                addBridges(lead, gathering, reach, leads);
                continue;
            }
            Edge* from = gathering.sources[lead.from];
            const Target& to = gathering.targets[lead.to];
            if (!isBlocked(flat(from->point()), flat(to.corner->point())) &&
                connect(from, to.corner, gathering.sourceParts[lead.from], to.part))
                return true;
        }
        return false;
    }

    /// Adds to the heap of `leads` a lead from each source of the run of sources of `lead` to its run of
    /// targets.
    static void addSources(const Lead& lead, const Gathering& gathering, std::vector<Lead>& leads)
    {
        const Run& sources = gathering.sourceRuns[lead.from];
        const OrientedBox& targets = gathering.targetRuns[lead.toRun].box;
        for (std::size_t source = sources.first; source < sources.end; ++source) {
            const Vector3d place = gathering.sources[source]->point().asVector();
            const double bound = lengthSquaredAtLeast({place, place}, targets);
            pushLead({bound, LeadKind::source, indexOf(source), lead.toRun, 0}, leads);
        }
    }

    /// Adds to the heap of `leads` the bridges from the source of `lead` to the corners of its run that
    /// `reach` tries, none of no length: to each, or to the nearest, the first of those as near.
    static void addBridges(const Lead& lead, const Gathering& gathering, Reach reach,
                           std::vector<Lead>& leads)
    {
        const Point3d& from = gathering.sources[lead.from]->point();
        const Run& targets = gathering.targetRuns[lead.toRun];
        std::optional<Lead> nearest;
        for (std::size_t target = targets.first; target < targets.end; ++target) {
            const double lengthSquared = (gathering.targets[target].corner->point() - from).lengthSquared();
            if (lengthSquared == 0.0)
                continue;
            const Lead bridge{lengthSquared, LeadKind::bridge, lead.from, lead.toRun, indexOf(target)};
            if (reach == Reach::every)
                pushLead(bridge, leads);
            else if (!nearest || lengthSquared < nearest->lengthSquared)
                nearest = bridge;
        }
        if (nearest)
            pushLead(*nearest, leads);
    }

    /// Leads hold their indices in 32 bits, so that the heap moves less: a window holds far fewer corners.
    static std::uint32_t indexOf(std::size_t index) { return static_cast<std::uint32_t>(index); }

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
    std::vector<Connection> m_made; ///< The bridges made, in order.
    PlaneFrame m_frame;
    DisjointSets m_parts; ///< The face's own contours, then the pieces.
    std::vector<Contour> m_contours;
    std::vector<std::array<Point3d, 2>> m_bridges; ///< Made here, by their ends.
    int m_outline = 0;
    std::shared_ptr<const KeptBlocks> m_outlineKept;      ///< The outline's blocks and corners, where kept.
    std::optional<OwnCorners> m_ownCorners;               ///< The corners of the face's own contours.
    std::vector<std::pair<Point2d, Point2d>> m_obstacles; ///< Those gathered for the window searched.
    std::vector<HeldHole> m_held;                         ///< Those found for the window searched.
    /// Where a border may block a way within that window, in the frame of the face's plane, where some of
    /// the face's own contours are in blocks.
    FlatBox m_obstacleReach;
    bool m_hasBlocks = false;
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

void takeBridgesOut(Topology& topology, const std::vector<Edge*>& contours)
{
    std::vector<std::vector<Edge*>> edges;
    edges.reserve(contours.size());
    for (Edge* first : contours) {
        std::vector<Edge*>& own = edges.emplace_back();
        forEachEdgeOfContour(first, [&](Edge* edge) {
            own.push_back(edge);
            // Each half of a bridge leaves a corner of one of the contours.
            for (Edge* bridge = edge->next(); bridge->isBridge(); bridge = bridge->partner()->next())
                topology.release(bridge);
        });
    }
    for (const std::vector<Edge*>& own : edges) {
        for (std::size_t index = 0; index < own.size(); ++index)
            Topology::link(own[index], own[(index + 1) % own.size()]);
    }
}

} // namespace Polykern::bridging
