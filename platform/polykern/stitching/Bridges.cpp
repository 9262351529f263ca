#include "detail/Bridges.h"

#include "PolykernFaults.h"

#include "detail/CellGrid.h"
#include "detail/CircleGeometry.h"
#include "detail/DisjointSets.h"
#include "detail/EdgeLoop.h"
#include "detail/PairsAcrossGroups.h"
#include "detail/PlanarGeometry.h"
#include "detail/PlaneFrame.h"
#include "detail/PointsByBits.h"
#include "detail/SameBits.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <span>
#include <tuple>
#include <utility>

namespace Polykern {

namespace {

/// Lengths are compared in steps of this size, so that rounding doesn't choose among equal bridges.
constexpr double kLengthStep = 1.0 / 8192.0;

constexpr int kNoCorner = -1;

constexpr int kNoBridge = -1;

/// Marks the place in the queue of bridges where the lower bounds of distant contours come in. It sorts
/// before the bounds of the same length.
constexpr int kLaterBounds = -2;

/// An obstacle wholly farther than this to the side of a bridge can neither cross nor touch it: twice the
/// distance at which it touches, for rounding.
constexpr double kSideReach = 2.0 * gEpsAbs;

/// Below this many edges of its contours, a face's edges are searched one by one.
constexpr std::size_t kBordersWorthFiling = 64;

/// The edges of a contour are filed in runs of this many that follow each other, under the box of each run.
constexpr int kBordersPerRun = 16;

/// From this many contours on, the pairs of contours near each other are found by a sweep along x.
constexpr std::size_t kContoursWorthSweeping = 64;

/// A contour whose ball is this many times as wide as the middle one, as the outline's is, is paired with
/// every other one and not swept.
constexpr double kWideBallFactor = 4.0;

/// The share of a band of later bounds that its first part reaches; the parts grow twice as far each.
constexpr double kFirstPartOfBand = 1.0 / 4.0;

/// Widens the windows of the sweep, so that rounding loses no pair.
constexpr double kSweepMargin = 1e-3;

/// Of a square of a length: how far rounding may have moved it.
constexpr double kLengthRounding = 1e-12;

/// After this many ways tested one by one against the kept bridges taken over as recorded, those are filed
/// in the grid.
constexpr int kTestsBeforeFilingApart = 8;

/// After this many ways tested one by one against every contour of a face that takes over a record, its
/// contours are filed in a grid: most such faces test few.
constexpr int kWaysBeforeFilingContours = 16;

/// From this many contours on, a face keeps a record of its bridges for the next face that continues it.
constexpr std::size_t kContoursWorthRecording = 64;

/// A face that continues a recorded one and has more contours than this besides bridges them afresh: the
/// pairs with a new contour are all searched.
constexpr std::size_t kMostAddedContours = 16;

constexpr int kNoContour = -1;

bool isLone(const Edge* corner)
{
    return corner->next() == corner;
}

/// Orders points by x, then y, then z: an order that holds whatever the order of the contours and their
/// first corners.
auto orderOf(const Point3d& point)
{
    return std::tie(point.x, point.y, point.z);
}

/// `opensTowards` in a face whose plane has `normal`, which the half-edges need not name yet.
bool opensTowardsAbout(const Edge* corner, const Point3d& target, const Vector3d& normal)
{
    if (isLone(corner) || corner->prev()->vertex() == corner->next()->vertex())
        return true;
    return turnAbout(corner->vector(), target - corner->point(), normal) <
           turnAbout(corner->vector(), -corner->prev()->vector(), normal);
}

/// Among `corner` and the bridges that leave its start, the one before which a bridge to `target` belongs,
/// in a face whose plane has `normal`.
Edge* slotTowards(Edge* corner, const Point3d& target, const Vector3d& normal)
{
    Edge* slot = corner;
    while (!opensTowardsAbout(slot, target, normal)) {
        if (!slot->prev()->isBridge() || slot->prev()->partner() == corner)
            return nullptr;
        slot = slot->prev()->partner();
    }
    return slot;
}

/// Where a face has a contour of a record: which of its contours, and how many corners on from its first
/// the record's first lies.
struct KeptContour
{
    int contour;
    int rotation;
};

/// The contours of a face that are, on the caller's word, contours of a record still, from the same first
/// half-edge on: for each contour of the face, its number in the record, or `kNoContour`.
struct UntouchedContours
{
    const BridgeRecord* record = nullptr;
    std::vector<int> recordContours;

    int recordContourOf(int contour) const { return record ? recordContours[contour] : kNoContour; }
};

/// Joins contours like the points of a minimum spanning tree. A pair of contours enters the queue with a
/// lower bound of its distance, and its corners are searched only if that bound comes up.
///
/// Where the face keeps the contours of a record and gains others, the record's bridges are taken over
/// but for those that a new contour blocks, and only the pairs with a new contour are searched, so a
/// face with many contours pays for what is new in it. The bridges then depend on those the face took
/// over, not on its contours alone. A kept
/// contour that begins at the corner that it began at in the record is flattened only where a pair with
/// a new contour needs its corners or the way of a bridge to a new contour passes near it: its centre,
/// radius, reach and area are the record's.
class BridgeBuilder
{
public:
    /// Takes in the contours, each given by one half-edge: the corners of those `untouched` names are taken
    /// from its record.
    BridgeBuilder(Topology& topology, const Face& face, const std::vector<Edge*>& loops,
                  const UntouchedContours& untouched = {})
        : m_topology(topology), m_frame(face.plane(), Point3d()), m_normal(face.plane().normal)
    {
        const std::size_t cornerCount = reserveRoom(loops, untouched);
        for (int contour = 0; contour < std::ssize(loops); ++contour)
            addContour(loops[contour], untouched.recordContourOf(contour), untouched.record);
        takePoints(cornerCount, untouched);
        m_flatPoints = UnsetRow<Point2d>(cornerCount);
        m_gaps = UnsetRow<double>(cornerCount);
        m_borders = UnsetRow<Obstacle>(cornerCount);
        if (m_borders.size() >= kBordersWorthFiling)
            makeRuns();
        m_made.reserve(m_contours.size());
        m_madeContours.reserve(m_contours.size());
        m_bridges.reserve(m_contours.size());
        m_isRecordable = m_contours.size() >= kContoursWorthRecording && !m_hasLone;
    }

    /// Takes over the areas of the contours of `record`, found at `kept`, that begin at the corner that
    /// they began at there: measuring them would give the very same.
    void takeAreas(const BridgeRecord& record, const std::vector<KeptContour>& kept)
    {
        for (int recordContour = 0; recordContour < std::ssize(kept); ++recordContour) {
            const KeptContour& place = kept[recordContour];
            if (place.rotation == 0)
                m_contours[place.contour].area = record.contourMeasures[recordContour].area;
        }
    }

    /// Measures the area about the face's normal of each contour whose area is not taken over. To be
    /// called before any bridge is made.
    void measureAreas(const Face& face)
    {
        for (Contour& contour : m_contours) {
            if (!contour.area)
                contour.area = areaVector(m_edges[contour.firstCorner]) % face.plane().normal;
        }
    }

    /// The contour of the largest area, the first of those that have it.
    int largestContour() const
    {
        int largest = 0;
        for (int contour = 1; contour < std::ssize(m_contours); ++contour) {
            if (*m_contours[contour].area > *m_contours[largest].area)
                largest = contour;
        }
        return largest;
    }

    /// Contours that touch along a sliver may not see each other; they get the shortest bridge all the same.
    void run()
    {
        flattenAll();
        DisjointSets joined(m_contours.size());
        if (!faults::takesFallback(faults::Fallback::clearView) && joinAll(joined, true))
            return;
        m_isRecordable = false;
        if (!joinAll(joined, false))
            throw eInconsistentGeometry;
    }

    /// Bridges the contours, taking over the bridges of `record`, whose contours lie at `kept`, that are
    /// not blocked. Returns false where the contours can't all be joined so, with the contours as they
    /// came and the builder ready to `run`.
    bool runAfter(const BridgeRecord& record, const std::vector<KeptContour>& kept)
    {
        if (m_hasLone || m_borderRuns.empty())
            return false;
        placeContours(record, kept);
        m_filing = Filing::contoursLater;
        m_isKeptMade.reserve(m_contours.size());
        m_unfiledApart.reserve(m_contours.size());
        const bool isPlanned = planAfter(keptBridges(record, kept));
        if (isPlanned && connectPlanned()) {
            m_takenOverCount =
                static_cast<std::size_t>(std::count(m_isKeptMade.begin(), m_isKeptMade.end(), true));
            return true;
        }
        if (isPlanned)
            takeOutBridges();
        forgetBridges();
        return false;
    }

    /// The points of the corners of contour `contour`, from the half-edge that it was given by on.
    std::span<const Point3d> pointsOf(int contour) const
    {
        const Contour& own = m_contours[contour];
        return m_points.values().subspan(own.firstCorner, own.endCorner - own.firstCorner);
    }

    int contourCount() const { return static_cast<int>(m_contours.size()); }

    /// What a later bridging of these contours and more can take over, or null. It takes the points of
    /// the corners and the bridges away, so it is asked of a builder that is done with.
    std::shared_ptr<const BridgeRecord> record(const Plane& plane) &&
    {
        if (!m_isRecordable)
            return nullptr;
        auto record = std::make_shared<BridgeRecord>();
        record->plane = plane;
        record->corners = std::move(m_points);
        record->cornerEdges = std::move(m_edges);
        record->topologySerial = m_topology.serial();
        record->contourEnds.reserve(m_contours.size());
        record->contourMeasures.reserve(m_contours.size());
        for (const Contour& contour : m_contours) {
            record->contourEnds.push_back(contour.endCorner);
            record->contourMeasures.push_back({contour.center, contour.radius, contour.reach, *contour.area});
        }
        record->bridges = std::move(m_made);
        record->bridgeContours = std::move(m_madeContours);
        record->takenOverCount = m_takenOverCount;
        return record;
    }

private:
    struct Contour
    {
        int firstCorner = 0;
        int endCorner = 0;
        int firstRun = 0; ///< The first of `m_borderRuns` that holds its borders, where there are runs.
        Point2d center;
        double radius = 0.0;
        FlatBox reach;              ///< What `reachOf` gives for all its borders.
        std::optional<double> area; ///< Once measured or taken over.
        /// Whether its corners are flattened and its borders made; its centre, radius, reach and area may
        /// be taken over from a record before.
        bool isFlat = false;
    };

    /// A bridge between two corners, or the lower bound of a pair of contours, or the marker. Of equal
    /// length, the marker comes first, then the bounds, then the bridges by their ends: the lower of each,
    /// then the higher, in the order of points. Only bridges between the very same points fall back on
    /// the order of the corners.
    struct Candidate
    {
        double steps;
        int from;
        int to;
        int fromContour;
        int toContour;
        const Point3d* lowEnd = nullptr;
        const Point3d* highEnd = nullptr;

        bool operator>(const Candidate& other) const
        {
            if (steps != other.steps)
                return steps > other.steps;
            if (from < 0 || other.from < 0)
                return from > other.from;
            return std::tuple_cat(orderOf(*lowEnd), orderOf(*highEnd), std::tie(from, to)) >
                   std::tuple_cat(orderOf(*other.lowEnd), orderOf(*other.highEnd),
                                  std::tie(other.from, other.to));
        }
    };

    /// A border or a bridge, by its ends in the face's plane, as it may block the way of another bridge.
    struct Obstacle
    {
        Obstacle() = default;
        Obstacle(const Point2d& from, const Point2d& to) : first(from), second(to) {}

        Point2d first;
        Point2d second;
    };

    /// A bridge filed under a cell, and the one filed there before it.
    struct FiledBridge
    {
        int bridge;
        int before;
    };

    using Queue = std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>>;

    /// What a search for the next longer bridge after `previous` has found so far.
    struct NextBridge
    {
        explicit NextBridge(const Candidate& after) : previous(after) {}

        const Candidate& previous;
        std::optional<Candidate> shortest;
        /// The square of a length beyond which no bridge can come before `shortest`.
        double limitSquared = std::numeric_limits<double>::infinity();
    };

    bool joinAll(DisjointSets& joined, bool needsClearView)
    {
        if (isSwept())
            sortForSweep();
        const double markerSteps = markerStepsOfNearBounds();
        Queue queue(std::greater<>(), nearBounds(markerSteps));
        while (m_made.size() + 1 < m_contours.size()) {
            if (queue.empty())
                return false;
            const Candidate candidate = queue.top();
            queue.pop();
            if (candidate.from == kLaterBounds) {
                pushLaterBounds(queue, candidate.steps, joined);
                continue;
            }
            if (joined.find(candidate.fromContour) == joined.find(candidate.toContour))
                continue;
            if (candidate.from != kNoCorner && tryToBuild(candidate, needsClearView))
                joined.join(candidate.fromContour, candidate.toContour);
            else if (const std::optional<Candidate> next = shortestAfter(candidate))
                queue.push(*next);
        }
        return true;
    }

    /// Where the face keeps the contours of `record`, found at `kept`: notes which record contour each is,
    /// and takes over the centre, radius and reach of those that begin at the corner that they began at
    /// there, which flattening them would give to the bit. Flattens the others, and the new contours,
    /// whose pairs are all searched.
    void placeContours(const BridgeRecord& record, const std::vector<KeptContour>& kept)
    {
        m_recordContourOf.assign(m_contours.size(), kNoContour);
        for (int recordContour = 0; recordContour < std::ssize(kept); ++recordContour) {
            const KeptContour& place = kept[recordContour];
            m_recordContourOf[place.contour] = recordContour;
            if (place.rotation != 0) {
                flatten(place.contour);
                continue;
            }
            Contour& contour = m_contours[place.contour];
            const BridgeRecord::ContourMeasures& measures = record.contourMeasures[recordContour];
            contour.center = measures.center;
            contour.radius = measures.radius;
            contour.reach = measures.reach;
        }
        m_newContours.clear();
        for (int contour = 0; contour < std::ssize(m_contours); ++contour) {
            if (!isKept(contour)) {
                m_newContours.push_back(contour);
                flatten(contour);
            }
        }
    }

    bool isKept(int contour) const { return m_recordContourOf[contour] != kNoContour; }

    /// The bridges of `record`, whose contours lie at `kept`, as candidates between the face's corners,
    /// whose ends it flattens.
    std::vector<Candidate> keptBridges(const BridgeRecord& record, const std::vector<KeptContour>& kept)
    {
        const auto placeOf = [&](int recordCorner, int recordContour) {
            const KeptContour& place = kept[recordContour];
            const Contour& own = m_contours[place.contour];
            const int count = own.endCorner - own.firstCorner;
            const int corner = own.firstCorner +
                               (recordCorner - record.firstCornerOf(recordContour) + place.rotation) % count;
            flattenCorner(corner);
            return std::pair(corner, place.contour);
        };
        std::vector<Candidate> bridges;
        bridges.reserve(record.bridges.size());
        for (std::size_t bridge = 0; bridge < record.bridges.size(); ++bridge) {
            const auto [recordFrom, recordTo] = record.bridges[bridge];
            const auto [recordFromContour, recordToContour] = record.bridgeContours[bridge];
            auto [from, fromContour] = placeOf(recordFrom, recordFromContour);
            auto [to, toContour] = placeOf(recordTo, recordToContour);
            if (fromContour > toContour) {
                std::swap(from, to);
                std::swap(fromContour, toContour);
            }
            const double lengthSquared = (m_flatPoints[to] - m_flatPoints[from]).lengthSquared();
            bridges.push_back(candidateBetween(from, to, stepsOf(lengthSquared), fromContour, toContour));
        }
        return bridges;
    }

    /// Plans the bridges of a face that takes over a record, but for their slots. The kept bridges, between
    /// kept contours, come first, in the record's order, each unless what is new here blocks it: they had a
    /// clear view of every contour of the record and of every bridge before them there. Then the pairs with
    /// a new contour are searched as `joinAll` searches them, with a clear view, until all contours are
    /// joined. Returns false where they can't be joined so.
    bool planAfter(const std::vector<Candidate>& kept)
    {
        DisjointSets joined(m_contours.size());
        for (const Candidate& bridge : kept)
            planKept(bridge, joined);
        // The new contours seldom lie farther from their nearest ones than twice the longest kept bridge,
        // so the bounds beyond that wait behind a marker.
        const double markerSteps = 2.0 * stepsOfLongest(kept);
        const auto forEachOpenBound = [this](const auto& visit) {
            forEachOpenPair([&](int from, int to) { visit(boundOf(from, to)); });
        };
        Queue queue(std::greater<>(), boundsWithin(forEachOpenBound, markerSteps));
        while (m_made.size() + 1 < m_contours.size()) {
            if (queue.empty())
                return false;
            const Candidate candidate = queue.top();
            queue.pop();
            if (candidate.from == kLaterBounds) {
                pushBoundsBeyond(forEachOpenBound, markerSteps, queue);
                continue;
            }
            const int fromGroup = joined.find(candidate.fromContour);
            const int toGroup = joined.find(candidate.toContour);
            if (fromGroup == toGroup)
                continue;
            if (candidate.from != kNoCorner &&
                !isBlocked(m_flatPoints[candidate.from], m_flatPoints[candidate.to])) {
                joined.join(fromGroup, toGroup);
                takeBridge(candidate);
                m_isKeptMade.push_back(false);
            } else if (const std::optional<Candidate> next = shortestAfterFlattening(candidate)) {
                queue.push(*next);
            }
        }
        return true;
    }

    /// Plans a kept bridge unless it is blocked; its corners are noted where it is left out, as a bridge
    /// after it at either of them may then be the first there.
    void planKept(const Candidate& bridge, DisjointSets& joined)
    {
        const bool isTakenAsRecorded = isAsRecorded(bridge);
        if (isBlockedAfter(bridge, isTakenAsRecorded)) {
            m_droppedCorners.insert(m_droppedCorners.end(), {bridge.from, bridge.to});
            return;
        }
        joined.join(bridge.fromContour, bridge.toContour);
        if (isTakenAsRecorded)
            takeBridgeFiledApart(bridge);
        else
            takeBridge(bridge);
        m_isKeptMade.push_back(true);
    }

    /// The steps of the longest of `bridges`; where there are none, more than any.
    static double stepsOfLongest(const std::vector<Candidate>& bridges)
    {
        if (bridges.empty())
            return std::numeric_limits<double>::infinity();
        return std::max_element(bridges.begin(), bridges.end(), isFewerSteps)->steps;
    }

    /// Whether a candidate is blocked, where the face takes over a record. A kept bridge had a clear view
    /// of every border of the record's contours, which the face has to the bit, and of every bridge made
    /// before it there, so it can only be blocked by a new contour or by a bridge that is not one of
    /// those: as the kept bridges come in the record's order, those taken over as the record has them
    /// are filed apart and passed over. That holds for the way as it was tested, from the contour that
    /// came first in the record; where the face gives the two contours the other way round, the way is
    /// tested the other way, which rounding may decide otherwise, and so against all obstacles.
    /// `isTakenAsRecorded` is what `isAsRecorded` gives for the candidate.
    bool isBlockedAfter(const Candidate& candidate, bool isTakenAsRecorded)
    {
        const Point2d& from = m_flatPoints[candidate.from];
        const Point2d& to = m_flatPoints[candidate.to];
        if (isTakenAsRecorded)
            return isBlockedByNew(from, to);
        return isBlocked(from, to);
    }

    /// Whether a candidate is a kept bridge given as the record gives it, from the contour that came first
    /// there: its way, and its ends as an obstacle, are those that the record's bridging tested.
    bool isAsRecorded(const Candidate& candidate) const
    {
        return m_recordContourOf[candidate.fromContour] < m_recordContourOf[candidate.toContour];
    }

    /// `shortestAfter`, flattening the candidate's contours first.
    std::optional<Candidate> shortestAfterFlattening(const Candidate& previous)
    {
        makeFlat(previous.fromContour);
        makeFlat(previous.toContour);
        return shortestAfter(previous);
    }

    /// Calls `visit(from, to)`, `from` < `to`, with each pair of contours of which one at least is not kept.
    template <class Visitor>
    void forEachOpenPair(Visitor visit) const
    {
        for (const int open : m_newContours) {
            for (int other = 0; other < std::ssize(m_contours); ++other) {
                if (other != open && (isKept(other) || other > open))
                    visit(std::min(open, other), std::max(open, other));
            }
        }
    }

    /// Makes the planned bridges in their order. Returns false where one of them finds no slot.
    bool connectPlanned()
    {
        std::sort(m_droppedCorners.begin(), m_droppedCorners.end());
        // Where a kept bridge is left out, another may be the first at its corners where it was not before.
        const auto isMetByDropped = [&](int corner) {
            return std::binary_search(m_droppedCorners.begin(), m_droppedCorners.end(), corner);
        };
        for (std::size_t bridge = 0; bridge < m_made.size(); ++bridge) {
            const auto [from, to] = m_made[bridge];
            const bool isKept = m_isKeptMade[bridge];
            Edge* fromSlot = plannedSlot(from, to, isKept && !isMetByDropped(from));
            Edge* toSlot = plannedSlot(to, from, isKept && !isMetByDropped(to));
            if (!fromSlot || !toSlot)
                return false;
            connectCorners(m_topology, fromSlot, toSlot, true);
        }
        return true;
    }

    /// Where a planned bridge from `corner` to `other` leaves `corner`, or null. A kept bridge, made in the
    /// order of the record, that is the first at a corner that no kept bridge left out meets leaves it from
    /// the corner itself: it was the first there in the record too, as every bridge of the record before
    /// it at that corner is made again, and so opened towards its other end at the very same corner, which
    /// has the same neighbours, in the same plane.
    Edge* plannedSlot(int corner, int other, bool isKeptInOrder) const
    {
        Edge* edge = m_edges[corner];
        if (isKeptInOrder && !edge->prev()->isBridge())
            return edge;
        return slotTowards(edge, m_edges[other]->point(), m_normal);
    }

    /// Forgets the bridges planned or made, as obstacles too.
    void forgetBridges()
    {
        m_made.clear();
        m_madeContours.clear();
        m_isKeptMade.clear();
        m_droppedCorners.clear();
        m_bridges.clear();
        m_filedBridges.clear();
        std::fill(m_lastBridgeInCell.begin(), m_lastBridgeInCell.end(), kNoBridge);
        m_reachOfFiled = FlatBox();
        std::fill(m_lastTakenOverInCell.begin(), m_lastTakenOverInCell.end(), kNoBridge);
        m_unfiledApart.clear();
        m_testsOfUnfiledApart = 0;
        m_unfiledBridges.clear();
        m_waysTestedOneByOne = 0;
    }

    /// Links the corners of each contour again as they came, leaving the bridges made unused.
    void takeOutBridges()
    {
        for (const Contour& contour : m_contours) {
            for (int corner = contour.firstCorner; corner < contour.endCorner; ++corner) {
                const int next = corner + 1 < contour.endCorner ? corner + 1 : contour.firstCorner;
                Topology::link(m_edges[corner], m_edges[next]);
            }
        }
    }

    /// Room for the half-edges of all the corners, not yet set, and for all the contours. Returns how many
    /// corners there are.
    std::size_t reserveRoom(const std::vector<Edge*>& loops, const UntouchedContours& untouched)
    {
        std::size_t cornerCount = 0;
        for (int contour = 0; contour < std::ssize(loops); ++contour) {
            const int recordContour = untouched.recordContourOf(contour);
            if (recordContour != kNoContour)
                cornerCount += untouched.record->cornerCountOf(recordContour);
            else
                forEachEdgeOfLoop(loops[contour], [&](const Edge* /*edge*/) { ++cornerCount; });
        }
        m_edges = std::make_unique_for_overwrite<Edge*[]>(cornerCount);
        m_contours.reserve(loops.size());
        return cornerCount;
    }

    /// Takes in the half-edges of the corners of a contour, not yet flattened: from `record`, where the
    /// contour is its contour `recordContour` still, and else from a walk.
    void addContour(Edge* loop, int recordContour, const BridgeRecord* record)
    {
        const int first = m_contours.empty() ? 0 : m_contours.back().endCorner;
        m_hasLone = m_hasLone || isLone(loop);
        int end = first;
        if (recordContour != kNoContour) {
            Edge* const* recorded = record->cornerEdges.get() + record->firstCornerOf(recordContour);
            end += record->cornerCountOf(recordContour);
            std::copy(recorded, recorded + (end - first), m_edges.get() + first);
        } else {
            forEachEdgeOfLoop(loop, [&](Edge* edge) {
                m_edges[end] = edge;
                ++end;
            });
        }
        Contour& contour = m_contours.emplace_back();
        contour.firstCorner = first;
        contour.endCorner = end;
    }

    /// Takes in where each of the `cornerCount` corners lies: from the record for the contours that
    /// `untouched` names, and else from their half-edges.
    void takePoints(std::size_t cornerCount, const UntouchedContours& untouched)
    {
        m_points = UnsetRow<Point3d>(cornerCount);
        for (int contour = 0; contour < std::ssize(m_contours); ++contour) {
            const int first = m_contours[contour].firstCorner;
            const int end = m_contours[contour].endCorner;
            const int recordContour = untouched.recordContourOf(contour);
            if (recordContour == kNoContour) {
                for (int corner = first; corner < end; ++corner)
                    m_points[corner] = m_edges[corner]->point();
                continue;
            }
            const Point3d* recorded =
                untouched.record->corners.data() + untouched.record->firstCornerOf(recordContour);
            std::copy(recorded, recorded + (end - first), m_points.data() + first);
        }
    }

    /// Parts the borders of each contour into runs, to be filed where there are enough of them.
    void makeRuns()
    {
        for (Contour& contour : m_contours) {
            contour.firstRun = static_cast<int>(m_borderRuns.size());
            for (int run = contour.firstCorner; run < contour.endCorner; run += kBordersPerRun)
                m_borderRuns.emplace_back(run, std::min(run + kBordersPerRun, contour.endCorner));
        }
        m_runReaches.resize(m_borderRuns.size());
    }

    /// Flattens the contours not yet flat, and files their borders where there are runs of them.
    void flattenAll()
    {
        for (int contour = 0; contour < std::ssize(m_contours); ++contour)
            makeFlat(contour);
        m_filing = m_borderRuns.empty() ? Filing::none : Filing::runs;
        if (m_filing == Filing::runs)
            fileObstacles(m_runReaches);
    }

    /// Flattens a contour unless it is flat already.
    void makeFlat(int contour)
    {
        if (!m_contours[contour].isFlat)
            flatten(contour);
    }

    void flattenCorner(int corner) { m_flatPoints[corner] = m_frame.flatten(m_points[corner]); }

    /// Flattens the corners of a contour and makes its borders, its centre and radius, and where the
    /// borders come in runs, the reaches of its runs and of itself.
    void flatten(int index)
    {
        Contour& contour = m_contours[index];
        const int first = contour.firstCorner;
        const int end = contour.endCorner;
        Point2d sum;
        for (int corner = first; corner < end; ++corner) {
            flattenCorner(corner);
            sum = sum + m_flatPoints[corner];
        }
        const Point2d center = sum * (1.0 / (end - first));
        double radiusSquared = 0.0;
        for (int corner = first; corner < end; ++corner) {
            const int next = corner + 1 < end ? corner + 1 : first;
            m_borders[corner] = {m_flatPoints[corner], m_flatPoints[next]};
            radiusSquared = std::max(radiusSquared, (m_flatPoints[corner] - center).lengthSquared());
        }
        contour.center = center;
        contour.radius = std::sqrt(radiusSquared);
        contour.isFlat = true;
        if (!m_borderRuns.empty())
            measureReaches(contour);
    }

    /// The reaches of the runs of a flat contour, and its own.
    void measureReaches(Contour& contour)
    {
        contour.reach = FlatBox();
        for (int run = contour.firstRun; run < contour.firstRun + runCountOf(contour); ++run) {
            const auto [firstBorder, endBorder] = m_borderRuns[run];
            FlatBox& reach = m_runReaches[run];
            reach = FlatBox();
            for (int border = firstBorder; border < endBorder; ++border)
                reach.add(reachOf(m_borders[border]));
            contour.reach.add(reach);
        }
    }

    static int runCountOf(const Contour& contour)
    {
        return (contour.endCorner - contour.firstCorner + kBordersPerRun - 1) / kBordersPerRun;
    }

    /// Calls `visit` with the lower bound of the distance of each pair of contours.
    template <class Visitor>
    void forEachBound(Visitor visit) const
    {
        const int count = static_cast<int>(m_contours.size());
        for (int to = 1; to < count; ++to) {
            for (int from = 0; from < to; ++from)
                visit(boundOf(from, to));
        }
    }

    Candidate boundOf(int from, int to) const
    {
        return {boundStepsOf(gapBetween(from, to)), kNoCorner, kNoCorner, from, to};
    }

    /// The steps of the lower bound of the bridges across a gap of `gap` between two balls: a step short,
    /// for rounding.
    static double boundStepsOf(double gap) { return gap / kLengthStep - 1.0; }

    /// The widest gap whose bound has at most `steps`: the inverse of `boundStepsOf`.
    static double gapOfBoundSteps(double steps) { return (steps + 1.0) * kLengthStep; }

    /// The gap between the balls of two contours, `from` < `to`; negative where they overlap.
    double gapBetween(int from, int to) const
    {
        return (m_contours[to].center - m_contours[from].center).length() - m_contours[to].radius -
               m_contours[from].radius;
    }

    /// The bound, in steps, up to which a pair of contours lies near: twice the largest gap from a contour
    /// to its nearest neighbour. Contours that overlap the ball of another, as holes overlap that of the
    /// outline, are not counted as neighbours.
    double markerStepsOfNearBounds() const
    {
        std::vector<double> nearestGaps(m_contours.size(), std::numeric_limits<double>::infinity());
        const auto takeGap = [&](int from, int to) {
            if (const double gap = gapBetween(from, to); gap >= 0.0) {
                nearestGaps[from] = std::min(nearestGaps[from], gap);
                nearestGaps[to] = std::min(nearestGaps[to], gap);
            }
        };
        if (isSwept()) {
            forEachWidePair(takeGap);
            sweepForNearest(nearestGaps, takeGap);
        } else {
            forEachBound([&](const Candidate& bound) { takeGap(bound.fromContour, bound.toContour); });
        }
        double largestGap = 0.0;
        for (const double gap : nearestGaps) {
            if (std::isfinite(gap))
                largestGap = std::max(largestGap, gap);
        }
        return boundStepsOf(2.0 * largestGap);
    }

    /// Whether `bound` has at most `steps`: the bounds that a marker at `steps` lets in have more.
    static bool isWithin(const Candidate& bound, double steps) { return bound.steps <= steps; }

    /// The lower bounds of the pairs of contours that lie near each other, with a marker behind which the
    /// bounds of the others wait: few of them come up before all contours are joined, so they are made
    /// only when the marker does, by `pushLaterBounds`. Bounds of the same length may come up in any order,
    /// since each only lets the bridges of its own pair in.
    std::vector<Candidate> nearBounds(double markerSteps) const
    {
        if (!isSwept())
            return boundsWithin([this](const auto& visit) { forEachBound(visit); }, markerSteps);
        std::vector<Candidate> bounds;
        const auto takeBound = [&](int from, int to) {
            const Candidate bound = boundOf(from, to);
            if (isWithin(bound, markerSteps))
                bounds.push_back(bound);
        };
        forEachWidePair(takeBound);
        sweepWithin(gapOfBoundSteps(markerSteps), takeBound);
        const std::size_t count = m_contours.size();
        if (bounds.size() < count * (count - 1) / 2)
            bounds.push_back(markerAt(markerSteps));
        return bounds;
    }

    /// Of the bounds that `forEach(visit)` gives, those that have at most `markerSteps`, with a marker at
    /// `markerSteps` where some have more: `pushBoundsBeyond` lets those in once the marker comes up.
    template <class BoundWalk>
    static std::vector<Candidate> boundsWithin(const BoundWalk& forEach, double markerSteps)
    {
        std::vector<Candidate> bounds;
        bool hasLater = false;
        forEach([&](const Candidate& bound) {
            if (isWithin(bound, markerSteps))
                bounds.push_back(bound);
            else
                hasLater = true;
        });
        if (hasLater)
            bounds.push_back(markerAt(markerSteps));
        return bounds;
    }

    /// Pushes the bounds that `forEach(visit)` gives that have more than `markerSteps`.
    template <class BoundWalk, class AnyQueue>
    static void pushBoundsBeyond(const BoundWalk& forEach, double markerSteps, AnyQueue& queue)
    {
        forEach([&](const Candidate& bound) {
            if (!isWithin(bound, markerSteps))
                queue.push(bound);
        });
    }

    /// Pushes bounds beyond the marker at `markerSteps`. A face searched pair by pair gets them all. A
    /// swept face gets a part of the band beyond the marker, and, while a pair may lie farther apart, a
    /// marker behind it. The band reaches up to twice the marker's gap and the width of the widest narrow
    /// ball. Most contours are joined by then, often all but the wide ones, whose pairs cost no sweep; of
    /// the narrow pairs, only those across components are swept, so that the pairs within large groups of
    /// contours long joined cost nothing however far the band reaches.
    ///
    /// Where groups of contours lie far apart, the band that reaches across the gap holds most pairs
    /// across them, but few come up before the shortest bridge between the groups joins them. So the
    /// band is swept in growing parts, from a quarter of it on, up to the first that holds a pair not yet
    /// joined, and let in only up to the bound of the longest bridge of the nearest such pair, or that
    /// first quarter: bounds beyond come up after that pair's shortest bridge, or where it is turned down.
    void pushLaterBounds(Queue& queue, double markerSteps, DisjointSets& joined) const
    {
        if (!isSwept()) {
            pushBoundsBeyond([this](const auto& visit) { forEachBound(visit); }, markerSteps, queue);
            return;
        }
        const double markerGap = gapOfBoundSteps(markerSteps);
        const double bandReach = 2.0 * markerGap + 2.0 * m_narrowRadius + kSweepMargin;
        const auto reachOfShare = [&](double share) { return markerGap + share * (bandReach - markerGap); };
        const PairsAcrossGroups components = narrowComponents(joined);
        std::vector<Candidate> bounds;
        double reach = markerGap;
        for (double share = kFirstPartOfBand; bounds.empty() && share <= 1.0; share *= 2.0) {
            reach = reachOfShare(share);
            bounds = boundsBeyond(markerSteps, reach, joined, components);
        }
        double partSteps = boundStepsOf(reach);
        if (!bounds.empty()) {
            const Candidate& nearest = *std::min_element(bounds.begin(), bounds.end(), isFewerSteps);
            partSteps = std::min(partSteps, std::max(boundStepsOf(reachOfShare(kFirstPartOfBand)),
                                                     stepsOfLongestBridge(nearest)));
        }
        for (const Candidate& bound : bounds) {
            if (isWithin(bound, partSteps))
                queue.push(bound);
        }
        if (partSteps < boundStepsOf(bandReach) || bandReach < m_centerSpread)
            queue.push(markerAt(partSteps));
    }

    static bool isFewerSteps(const Candidate& one, const Candidate& other) { return one.steps < other.steps; }

    /// The bounds of the pairs not yet joined that have more than `markerSteps` and gaps up to `reach`.
    std::vector<Candidate> boundsBeyond(double markerSteps, double reach, DisjointSets& joined,
                                        const PairsAcrossGroups& components) const
    {
        const double reachSteps = boundStepsOf(reach);
        std::vector<Candidate> bounds;
        const auto takeBound = [&](int from, int to) {
            if (joined.find(from) == joined.find(to))
                return;
            const Candidate bound = boundOf(from, to);
            if (!isWithin(bound, markerSteps) && isWithin(bound, reachSteps))
                bounds.push_back(bound);
        };
        forEachWidePair(takeBound);
        components.forEachPairWithin(windowOf(reach), takeBound);
        return bounds;
    }

    /// The narrow contours, as members of their components, to pair those of different ones.
    PairsAcrossGroups narrowComponents(DisjointSets& joined) const
    {
        std::vector<int> componentOf(m_contours.size(), kNoContour);
        for (const int contour : m_narrowByX)
            componentOf[contour] = joined.find(contour);
        return PairsAcrossGroups(m_narrowByX, componentOf,
                                 [&](int contour) { return m_contours[contour].center; });
    }

    /// The steps of the bound of a gap as wide as the longest bridge between the contours of `bound` can be.
    double stepsOfLongestBridge(const Candidate& bound) const
    {
        const Contour& from = m_contours[bound.fromContour];
        const Contour& to = m_contours[bound.toContour];
        return boundStepsOf((to.center - from.center).length() + from.radius + to.radius);
    }

    /// The marker behind which the bounds of more than `steps` wait.
    static Candidate markerAt(double steps) { return {steps, kLaterBounds, kLaterBounds, 0, 0}; }

    /// Whether the pairs near each other are found by a sweep; the contours are then sorted for it.
    bool isSwept() const { return m_contours.size() >= kContoursWorthSweeping; }

    /// Sorts the contours for the sweep, once: those with wide balls apart, the others by the x of their
    /// centres. Measures the spread of all the centres, up to which the bands of later bounds reach.
    void sortForSweep()
    {
        if (!m_narrowByX.empty() || !m_wideContours.empty())
            return;
        std::vector<double> radii;
        radii.reserve(m_contours.size());
        for (const Contour& contour : m_contours)
            radii.push_back(contour.radius);
        const auto middle = radii.begin() + static_cast<std::ptrdiff_t>(radii.size() / 2);
        std::nth_element(radii.begin(), middle, radii.end());
        const double wideRadius = kWideBallFactor * *middle;
        FlatBox centers;
        for (int contour = 0; contour < std::ssize(m_contours); ++contour) {
            centers.add(m_contours[contour].center);
            if (m_contours[contour].radius > wideRadius) {
                m_wideContours.push_back(contour);
            } else {
                m_narrowByX.push_back(contour);
                m_narrowRadius = std::max(m_narrowRadius, m_contours[contour].radius);
            }
        }
        std::sort(m_narrowByX.begin(), m_narrowByX.end(),
                  [&](int one, int other) { return m_contours[one].center.x < m_contours[other].center.x; });
        m_centerSpread = (centers.high - centers.low).length();
    }

    /// Calls `visit(from, to)`, `from` < `to`, with each pair of contours of which one at least is wide.
    template <class Visitor>
    void forEachWidePair(Visitor visit) const
    {
        std::vector<char> isWide(m_contours.size(), false);
        for (const int wide : m_wideContours)
            isWide[wide] = true;
        for (const int wide : m_wideContours) {
            for (int other = 0; other < std::ssize(m_contours); ++other) {
                if (other != wide && !(isWide[other] && other < wide))
                    visit(std::min(wide, other), std::max(wide, other));
            }
        }
    }

    /// How far apart along x and along y the centres of two narrow contours may lie whose gap is at most
    /// `reach`.
    double windowOf(double reach) const { return reach + 2.0 * m_narrowRadius + kSweepMargin; }

    /// Calls `visit(from, to)`, `from` < `to`, with each pair of narrow contours whose gap may be at most
    /// `reach`, and some more.
    template <class Visitor>
    void sweepWithin(double reach, Visitor visit) const
    {
        const double window = windowOf(reach);
        for (std::size_t first = 0; first < m_narrowByX.size(); ++first) {
            const int one = m_narrowByX[first];
            const Point2d& center = m_contours[one].center;
            for (std::size_t second = first + 1; second < m_narrowByX.size(); ++second) {
                const int other = m_narrowByX[second];
                const Point2d& otherCenter = m_contours[other].center;
                if (otherCenter.x - center.x > window)
                    break;
                if (std::abs(otherCenter.y - center.y) <= window)
                    visit(std::min(one, other), std::max(one, other));
            }
        }
    }

    /// Calls `visit(from, to)`, `from` < `to`, with the pairs of narrow contours that may bring a contour
    /// its nearest gap among those in `nearestGaps`, which the visits make smaller. Each contour looks to
    /// both sides until the gap along x alone exceeds the nearest that it has.
    template <class Visitor>
    void sweepForNearest(const std::vector<double>& nearestGaps, Visitor visit) const
    {
        // Along x and along y, the least gap that `other`'s ball may leave to `one`'s.
        const auto leastGaps = [&](int one, int other) {
            const Point2d offset = m_contours[other].center - m_contours[one].center;
            const double reach = m_contours[one].radius + m_narrowRadius + kSweepMargin;
            return Point2d{std::abs(offset.x) - reach, std::abs(offset.y) - reach};
        };
        const int count = static_cast<int>(m_narrowByX.size());
        for (int first = 0; first < count; ++first) {
            const int one = m_narrowByX[first];
            for (const int step : {1, -1}) {
                for (int second = first + step; second >= 0 && second < count; second += step) {
                    const int other = m_narrowByX[second];
                    const Point2d gaps = leastGaps(one, other);
                    if (gaps.x > nearestGaps[one])
                        break;
                    if (gaps.y <= nearestGaps[one])
                        visit(std::min(one, other), std::max(one, other));
                }
            }
        }
    }

    /// The next longer bridge between the same two contours. Which pairs of corners are looked at first
    /// doesn't matter, as the candidates are strictly ordered; the corner of the first contour nearest the
    /// second comes first, so that the bound on the length soon passes over the corners that lie farther.
    std::optional<Candidate> shortestAfter(const Candidate& previous)
    {
        const Contour& fromContour = m_contours[previous.fromContour];
        const Contour& toContour = m_contours[previous.toContour];
        measureGaps(fromContour, toContour);
        measureGaps(toContour, fromContour);
        NextBridge next(previous);
        const int nearest = nearestCorner(fromContour);
        searchFrom(nearest, toContour, next);
        for (int from = fromContour.firstCorner; from < fromContour.endCorner; ++from) {
            if (from != nearest)
                searchFrom(from, toContour, next);
        }
        return next.shortest;
    }

    /// Looks for the next bridge among those from corner `from` to `toContour`.
    void searchFrom(int from, const Contour& toContour, NextBridge& next) const
    {
        if (isBeyond(m_gaps[from], next.limitSquared))
            return;
        for (int to = toContour.firstCorner; to < toContour.endCorner; ++to) {
            if (isBeyond(m_gaps[to], next.limitSquared))
                continue;
            const double lengthSquared = (m_flatPoints[to] - m_flatPoints[from]).lengthSquared();
            if (lengthSquared > next.limitSquared || lengthSquared == 0.0)
                continue;
            const double steps = stepsOf(lengthSquared);
            if (steps < next.previous.steps || (next.shortest && steps > next.shortest->steps))
                continue;
            const Candidate candidate =
                candidateBetween(from, to, steps, next.previous.fromContour, next.previous.toContour);
            if (candidate > next.previous && (!next.shortest || *next.shortest > candidate)) {
                next.shortest = candidate;
                next.limitSquared = longestSquaredOf(candidate.steps);
            }
        }
    }

    /// The corner of `contour` with the least gap.
    int nearestCorner(const Contour& contour) const
    {
        int nearest = contour.firstCorner;
        for (int corner = contour.firstCorner + 1; corner < contour.endCorner; ++corner) {
            if (m_gaps[corner] < m_gaps[nearest])
                nearest = corner;
        }
        return nearest;
    }

    /// Sets the gap of each corner of `contour` to how far at least it lies from every corner of `other`,
    /// less a margin for rounding; negative where it lies in the other's ball.
    void measureGaps(const Contour& contour, const Contour& other)
    {
        for (int corner = contour.firstCorner; corner < contour.endCorner; ++corner)
            m_gaps[corner] = (m_flatPoints[corner] - other.center).length() - other.radius - gEpsAbs;
    }

    /// Whether what is at least `gap` away lies farther than the root of `limitSquared`.
    static bool isBeyond(double gap, double limitSquared) { return gap > 0.0 && gap * gap > limitSquared; }

    /// The bridge of so many steps between corners `from` of contour `fromContour` and `to` of `toContour`.
    Candidate candidateBetween(int from, int to, double steps, int fromContour, int toContour) const
    {
        const Point3d* fromPoint = &m_edges[from]->point();
        const Point3d* toPoint = &m_edges[to]->point();
        if (orderOf(*toPoint) < orderOf(*fromPoint))
            std::swap(fromPoint, toPoint);
        return {steps, from, to, fromContour, toContour, fromPoint, toPoint};
    }

    static double stepsOf(double lengthSquared)
    {
        return std::floor(std::sqrt(lengthSquared) / kLengthStep + 0.5);
    }

    /// The square of a length beyond which no bridge rounds to `steps`, with a margin for rounding.
    static double longestSquaredOf(double steps)
    {
        const double longest = (steps + 0.5) * kLengthStep;
        return longest * longest * (1.0 + kLengthRounding);
    }

    /// The box of an obstacle, taller by `gEpsAbs` above and below: an obstacle that lies wholly farther
    /// above or below a way can neither cross nor touch it, so it may block the way only where this box
    /// overlaps `wayOf`'s.
    static FlatBox reachOf(const Obstacle& obstacle)
    {
        FlatBox box;
        box.add(obstacle.first);
        box.add(obstacle.second);
        box.low.y -= gEpsAbs;
        box.high.y += gEpsAbs;
        return box;
    }

    /// Files the contours under the cells of a grid by their reaches, as they may not be flat yet, and the
    /// bridges made so far that are not filed apart.
    void fileContours()
    {
        std::vector<FlatBox> reaches;
        reaches.reserve(m_contours.size());
        for (const Contour& contour : m_contours)
            reaches.push_back(contour.reach);
        m_filing = Filing::contours;
        fileObstacles(std::move(reaches));
        for (const int bridge : m_unfiledBridges)
            fileBridge(bridge, m_lastBridgeInCell);
        m_unfiledBridges.clear();
    }

    /// Files the runs of borders or the contours, as `m_filing` says, under the cells of a grid by
    /// `reaches`, and none of the bridges yet.
    void fileObstacles(std::vector<FlatBox> reaches)
    {
        m_cells = CellGrid(std::move(reaches));
        m_lastBridgeInCell.assign(m_cells.cellCount(), kNoBridge);
        m_lastTakenOverInCell.assign(m_cells.cellCount(), kNoBridge);
    }

    /// The box of the way between the points, wider by `kSideReach` to either side.
    static FlatBox wayOf(const Point2d& from, const Point2d& to)
    {
        FlatBox way;
        way.add(from);
        way.add(to);
        way.low.x -= kSideReach;
        way.high.x += kSideReach;
        return way;
    }

    /// The test whether an obstacle crosses or touches the way between the points, whose box is `way`. It
    /// holds the references that it is given.
    static auto blockingTest(const Point2d& from, const Point2d& to, const FlatBox& way)
    {
        return [&from, &to, &way](const Obstacle& obstacle) {
            if (std::max(obstacle.first.x, obstacle.second.x) < way.low.x ||
                std::min(obstacle.first.x, obstacle.second.x) > way.high.x)
                return false;
            return crossingFraction(from, to, obstacle.first, obstacle.second, gEpsAbs) ||
                   fractionOnSegment(from, to, obstacle.first, gEpsAbs);
        };
    }

    /// Whether the way between the points crosses or touches a border or a bridge. Where the contours are
    /// filed whole, those near the way are flattened. Bridges are filed apart as taken over only where the
    /// contours are filed whole, so the runs' filing has them all in one chain.
    bool isBlocked(const Point2d& from, const Point2d& to)
    {
        const FlatBox way = wayOf(from, to);
        const auto blocks = blockingTest(from, to, way);
        switch (m_filing) {
        case Filing::none:
            return std::any_of(m_bridges.begin(), m_bridges.end(), blocks) ||
                   isBlockedByBorders(0, static_cast<int>(m_borders.size()), blocks);
        case Filing::runs:
            return isBlockedByFiledBridge(way, blocks, m_lastBridgeInCell) ||
                   m_cells.anyIn(way, [&](int run) { return isBlockedByRun(run, blocks); });
        case Filing::contoursLater:
            if (++m_waysTestedOneByOne <= kWaysBeforeFilingContours)
                return isBlockedByUnfiled(way, blocks);
            fileContours();
            [[fallthrough]];
        case Filing::contours:
            return isBlockedByFiledBridge(way, blocks, m_lastBridgeInCell) ||
                   isBlockedByBridgeApart(way, blocks) ||
                   m_cells.anyIn(way, [&](int contour) { return isBlockedByContour(contour, way, blocks); });
        }
        return true;
    }

    /// `isBlocked` before the contours are filed: the way is tested against each bridge and contour.
    template <class Test>
    bool isBlockedByUnfiled(const FlatBox& way, Test blocks)
    {
        if (isBlockedByAnyOf(m_unfiledBridges, blocks) || isBlockedByAnyOf(m_unfiledApart, blocks))
            return true;
        for (int contour = 0; contour < std::ssize(m_contours); ++contour) {
            if (m_contours[contour].reach.overlaps(way) && isBlockedByContour(contour, way, blocks))
                return true;
        }
        return false;
    }

    /// Whether the way between the points crosses or touches a bridge that is not filed apart as taken
    /// over, or a border of a contour that is not kept, where the contours are filed whole.
    bool isBlockedByNew(const Point2d& from, const Point2d& to)
    {
        const FlatBox way = wayOf(from, to);
        const auto blocks = blockingTest(from, to, way);
        // The new contours are flat, so their reaches, which hold those of their runs, are known. Where
        // no bridge that is not filed apart reaches the way, none of them can block it.
        return (m_reachOfFiled.overlaps(way) && isBlockedByBridgeNotApart(way, blocks)) ||
               std::any_of(m_newContours.begin(), m_newContours.end(), [&](int contour) {
                   return m_contours[contour].reach.overlaps(way) && isBlockedByContour(contour, way, blocks);
               });
    }

    /// Whether `blocks` answers true for a border of contour `index` in a run whose reach overlaps `way`,
    /// flattening the contour first where it is not yet.
    template <class Test>
    bool isBlockedByContour(int index, const FlatBox& way, Test blocks)
    {
        makeFlat(index);
        const Contour& contour = m_contours[index];
        for (int run = contour.firstRun; run < contour.firstRun + runCountOf(contour); ++run) {
            if (m_runReaches[run].overlaps(way) && isBlockedByRun(run, blocks))
                return true;
        }
        return false;
    }

    template <class Test>
    bool isBlockedByRun(int run, Test blocks) const
    {
        const auto [first, end] = m_borderRuns[run];
        return isBlockedByBorders(first, end, blocks);
    }

    /// Whether `blocks` answers true for one of the borders from `first` to `end`, whose contours are flat.
    template <class Test>
    bool isBlockedByBorders(int first, int end, Test blocks) const
    {
        return std::any_of(m_borders.data() + first, m_borders.data() + end, blocks);
    }

    /// Whether `blocks` answers true for a bridge filed, in the chains that `lastInCell` begins, under a
    /// cell that `way` reaches into.
    template <class Test>
    bool isBlockedByFiledBridge(const FlatBox& way, Test blocks, const std::vector<int>& lastInCell) const
    {
        return m_cells.anyCell(m_cells.cellsOf(way), [&](int cell) {
            for (int filed = lastInCell[cell]; filed != kNoBridge; filed = m_filedBridges[filed].before) {
                if (blocks(m_bridges[m_filedBridges[filed].bridge]))
                    return true;
            }
            return false;
        });
    }

    /// Takes a bridge among the obstacles and files it under the cells that it reaches into, in the chains
    /// that `m_lastBridgeInCell` begins, or where the contours are to be filed later, among those to file
    /// then.
    void addBridge(const Point2d& from, const Point2d& to)
    {
        m_bridges.emplace_back(from, to);
        m_reachOfFiled.add(reachOf(m_bridges.back()));
        const int bridge = static_cast<int>(m_bridges.size()) - 1;
        if (m_filing == Filing::contoursLater)
            m_unfiledBridges.push_back(bridge);
        else if (m_filing != Filing::none)
            fileBridge(bridge, m_lastBridgeInCell);
    }

    /// Files a bridge under the cells that it reaches, in the chains that `lastInCell` begins.
    void fileBridge(int bridge, std::vector<int>& lastInCell)
    {
        m_cells.forEachCell(m_cells.cellsOf(reachOf(m_bridges[bridge])), [&](int cell) {
            m_filedBridges.push_back({bridge, lastInCell[cell]});
            lastInCell[cell] = static_cast<int>(m_filedBridges.size()) - 1;
        });
    }

    /// A candidate without a slot at a corner is turned down; unless it is blocked too, more contours
    /// might not turn it down, and the bridges are not recorded.
    bool tryToBuild(const Candidate& candidate, bool needsClearView)
    {
        // Where a corner is a lone vertex, connecting writes the bridge that leaves it into its slot of the
        // row, so the slots are taken by reference.
        Edge*& fromEdge = m_edges[candidate.from];
        Edge*& toEdge = m_edges[candidate.to];
        const Point2d& from = m_flatPoints[candidate.from];
        const Point2d& to = m_flatPoints[candidate.to];
        Edge* fromSlot = needsClearView ? slotTowards(fromEdge, toEdge->point(), m_normal) : fromEdge;
        Edge* toSlot = needsClearView ? slotTowards(toEdge, fromEdge->point(), m_normal) : toEdge;
        if (!fromSlot || !toSlot) {
            m_isRecordable = m_isRecordable && isBlocked(from, to);
            return false;
        }
        if (needsClearView && isBlocked(from, to))
            return false;
        connectCorners(m_topology, isLone(fromEdge) ? fromEdge : fromSlot, isLone(toEdge) ? toEdge : toSlot,
                       true);
        takeBridge(candidate);
        return true;
    }

    /// Counts the bridge of `candidate` among those made, and files it as an obstacle.
    void takeBridge(const Candidate& candidate)
    {
        addBridge(m_flatPoints[candidate.from], m_flatPoints[candidate.to]);
        noteMade(candidate);
    }

    /// `takeBridge` for a kept bridge taken over as the record has it, in its order. It is filed apart
    /// only once many tests need the bridges so filed.
    void takeBridgeFiledApart(const Candidate& candidate)
    {
        m_unfiledApart.push_back(static_cast<int>(m_bridges.size()));
        m_bridges.emplace_back(m_flatPoints[candidate.from], m_flatPoints[candidate.to]);
        noteMade(candidate);
    }

    void noteMade(const Candidate& candidate)
    {
        m_made.emplace_back(candidate.from, candidate.to);
        m_madeContours.emplace_back(candidate.fromContour, candidate.toContour);
    }

    /// Whether a bridge that is not filed apart as taken over blocks a way.
    template <class Test>
    bool isBlockedByBridgeNotApart(const FlatBox& way, Test blocks) const
    {
        if (m_filing != Filing::contoursLater)
            return isBlockedByFiledBridge(way, blocks, m_lastBridgeInCell);
        return isBlockedByAnyOf(m_unfiledBridges, blocks);
    }

    /// Whether a bridge taken over as the record has it blocks a way. Those not filed yet are tried one by
    /// one: a face tests few ways against them, most often. After so many tests they are filed.
    template <class Test>
    bool isBlockedByBridgeApart(const FlatBox& way, Test blocks)
    {
        if (++m_testsOfUnfiledApart > kTestsBeforeFilingApart) {
            for (const int bridge : m_unfiledApart)
                fileBridge(bridge, m_lastTakenOverInCell);
            m_unfiledApart.clear();
            m_testsOfUnfiledApart = 0;
        }
        return isBlockedByFiledBridge(way, blocks, m_lastTakenOverInCell) ||
               isBlockedByAnyOf(m_unfiledApart, blocks);
    }

    /// Whether `blocks` answers true for one of `bridges`, given by their places in `m_bridges`.
    template <class Test>
    bool isBlockedByAnyOf(const std::vector<int>& bridges, Test blocks) const
    {
        return std::any_of(bridges.begin(), bridges.end(),
                           [&](int bridge) { return blocks(m_bridges[bridge]); });
    }

    /// How the obstacles are filed: not at all, where there are few; the runs of borders, where all
    /// contours are flat; or the contours, by their reaches, where they are flattened as needed.
    enum class Filing
    {
        none,
        runs,
        contours,
        /// The contours are to be filed whole, once enough ways have been tested against each one by one.
        contoursLater,
    };

    Topology& m_topology;
    PlaneFrame m_frame;
    Vector3d m_normal; ///< Of the face's plane, about which the bridges at a corner are ordered.
    /// The half-edge that leaves each corner, or the lone one there, all set as the builder is made.
    std::unique_ptr<Edge*[]> m_edges;
    UnsetRow<Point3d> m_points; ///< Where each corner lies.
    /// Where each corner lies in the face's plane, set once it is flattened: most contours of a face that
    /// takes over a record never are, nor searched.
    UnsetRow<Point2d> m_flatPoints;
    /// The gap of each corner, set once a search of its contour measures it: while `shortestAfter`
    /// searches a pair of contours, how far at least the corner lies from every corner of the other one.
    UnsetRow<double> m_gaps;
    std::vector<Contour> m_contours;
    /// The contours' edges, each at its first corner; those of a contour are set once it is flat.
    UnsetRow<Obstacle> m_borders;
    /// Runs of borders, the first and the end of each, those of each contour one after the other.
    std::vector<std::pair<int, int>> m_borderRuns;
    std::vector<FlatBox> m_runReaches; ///< What `reachOf` gives for all the borders of each run.
    Filing m_filing = Filing::none;
    CellGrid m_cells; ///< Holds the runs or the contours, as `m_filing` says.
    std::vector<Obstacle> m_bridges;
    /// The bridges under each cell of `m_cells`, the last filed first, as chains in one store: a cell of
    /// a long bridge costs no allocation of its own.
    std::vector<FiledBridge> m_filedBridges;
    std::vector<int> m_lastBridgeInCell; ///< The last of `m_filedBridges` in each cell, or `kNoBridge`.
    FlatBox m_reachOfFiled; ///< What `reachOf` gives for all the bridges not filed apart, filed yet or not.
    /// The same for the kept bridges taken over as the record has them, in its order, which the others
    /// taken over so need not be tested against.
    std::vector<int> m_lastTakenOverInCell;
    std::vector<int> m_unfiledApart; ///< Of `m_bridges`, those taken over as recorded and not filed yet.
    int m_testsOfUnfiledApart = 0;   ///< How many ways were tested against them one by one.
    /// Of `m_bridges`, those not filed apart that were made before the contours were filed.
    std::vector<int> m_unfiledBridges;
    int m_waysTestedOneByOne = 0;            ///< Before the contours were filed.
    std::vector<std::pair<int, int>> m_made; ///< The corners that the bridges join, in the order made.
    std::vector<std::pair<int, int>> m_madeContours; ///< The contours of the corners of each of `m_made`.
    bool m_hasLone = false;
    /// Whether what `m_made` holds is worth keeping and may be taken over by a later bridging: see
    /// `BridgeRecord`.
    bool m_isRecordable = false;
    /// For each contour, its place in the record whose bridges are taken over, or `kNoContour` where it
    /// is new.
    std::vector<int> m_recordContourOf;
    std::vector<int> m_newContours;    ///< The contours that are not kept, whose pairs are all searched.
    std::vector<char> m_isKeptMade;    ///< For each bridge planned, whether it is taken over.
    std::vector<int> m_droppedCorners; ///< The corners of the kept bridges left out of the plan.
    std::size_t m_takenOverCount = 0;  ///< How many bridges of a record were taken over; none where searched.
    std::vector<int> m_narrowByX;      ///< The contours without wide balls, by the x of their centres.
    std::vector<int> m_wideContours;
    double m_narrowRadius = 0.0; ///< The largest radius of a narrow contour.
    /// The diagonal of the box of all the contours' centres, wide ones too: no two centres lie farther
    /// apart, so no gap between two balls is wider.
    double m_centerSpread = 0.0;
};

/// The record's contours by their first corners, or nothing where two contours begin at the same point.
std::optional<PointsByBits> firstCornersOf(const BridgeRecord& record)
{
    PointsByBits firstCorners(record.contourEnds.size());
    for (int contour = 0; contour < std::ssize(record.contourEnds); ++contour) {
        if (!firstCorners.file(record.corners[record.firstCornerOf(contour)], contour))
            return std::nullopt;
    }
    return firstCorners;
}

/// Whether `points`, from place `rotation` on and round, are the corners of contour `contour` of the
/// record, to the bit.
bool isRecordedContour(std::span<const Point3d> points, std::size_t rotation, const BridgeRecord& record,
                       int contour)
{
    const std::span<const Point3d> recorded =
        record.corners.values().subspan(record.firstCornerOf(contour), record.cornerCountOf(contour));
    if (recorded.size() != points.size())
        return false;
    const std::size_t fromRotation = points.size() - rotation;
    return isSameBits(points.subspan(rotation), recorded.first(fromRotation)) &&
           isSameBits(points.first(rotation), recorded.subspan(fromRotation));
}

/// Whether a face of `contourCount` contours may keep the contours of `record`: all of them, and a few
/// more at most.
bool mayKeep(const BridgeRecord& record, std::size_t contourCount)
{
    const std::size_t count = record.contourEnds.size();
    return contourCount >= count && contourCount <= count + kMostAddedContours;
}

/// The contours from `firstUntouched` on that begin at the half-edge at which a contour of `record`
/// began, where the record was made in `topology`: on the caller's word, they are those contours still.
/// `firstCorners` are the record's.
UntouchedContours untouchedContours(const Topology& topology, const BridgeRecord& record,
                                    const PointsByBits& firstCorners, const std::vector<Edge*>& contours,
                                    std::size_t firstUntouched)
{
    UntouchedContours untouched;
    if (firstUntouched >= contours.size() || !record.cornerEdges ||
        record.topologySerial != topology.serial())
        return untouched;
    untouched.record = &record;
    untouched.recordContours.assign(contours.size(), kNoContour);
    for (std::size_t contour = firstUntouched; contour < contours.size(); ++contour) {
        const Edge* first = contours[contour];
        const int recordContour = firstCorners.find(first->point());
        if (recordContour != PointsByBits::kNone &&
            record.cornerEdges[record.firstCornerOf(recordContour)] == first)
            untouched.recordContours[contour] = recordContour;
    }
    return untouched;
}

/// Where the builder has each contour of the record, each found by its first corner, whose contours
/// `firstCorners` holds. A contour that `untouched` names is the record's from its first corner on, as
/// a search of its corners would find. Nothing unless the builder has them all, to the bit.
std::optional<std::vector<KeptContour>> findKept(const BridgeRecord& record, const PointsByBits& firstCorners,
                                                 const BridgeBuilder& builder,
                                                 const UntouchedContours& untouched)
{
    std::vector<KeptContour> kept(record.contourEnds.size(), {kNoContour, 0});
    std::size_t found = 0;
    for (int contour = 0; contour < builder.contourCount(); ++contour) {
        const int untouchedContour = untouched.recordContourOf(contour);
        if (untouchedContour != kNoContour) {
            KeptContour& place = kept[untouchedContour];
            if (place.contour == kNoContour) {
                place = {contour, 0};
                ++found;
            }
            continue;
        }
        const std::span<const Point3d> points = builder.pointsOf(contour);
        for (std::size_t rotation = 0; rotation < points.size(); ++rotation) {
            const int recordContour = firstCorners.find(points[rotation]);
            if (recordContour != PointsByBits::kNone) {
                KeptContour& place = kept[recordContour];
                if (place.contour == kNoContour &&
                    isRecordedContour(points, rotation, record, recordContour)) {
                    place = {contour, static_cast<int>(rotation)};
                    ++found;
                }
                break;
            }
        }
    }
    if (found < kept.size())
        return std::nullopt;
    return kept;
}

/// What bridging the contours of a face gives: the outline, and what a later bridging may take over.
struct Bridging
{
    Edge* outline;
    std::shared_ptr<const BridgeRecord> record;
};

/// Bridges the contours, taking over what `earlier` records where it can.
Bridging bridgeAll(Topology& topology, const Face& face, const std::vector<Edge*>& contours,
                   const BridgeRecord* earlier, std::size_t firstUntouched)
{
    std::optional<PointsByBits> firstCorners;
    if (earlier && isSameBits(earlier->plane, face.plane()) && mayKeep(*earlier, contours.size()))
        firstCorners = firstCornersOf(*earlier);
    UntouchedContours untouched;
    if (firstCorners)
        untouched = untouchedContours(topology, *earlier, *firstCorners, contours, firstUntouched);
    BridgeBuilder builder(topology, face, contours, untouched);
    std::optional<std::vector<KeptContour>> kept;
    if (firstCorners)
        kept = findKept(*earlier, *firstCorners, builder, untouched);
    if (kept)
        builder.takeAreas(*earlier, *kept);
    builder.measureAreas(face);
    Edge* outline = contours[builder.largestContour()];
    if (!kept || !builder.runAfter(*earlier, *kept))
        builder.run();
    return {outline, std::move(builder).record(face.plane())};
}

} // namespace

bool opensTowards(const Edge* corner, const Point3d& target)
{
    return opensTowardsAbout(corner, target, corner->plane().normal);
}

Edge* connectCorners(Topology& topology, Edge*& from, Edge*& to, bool isBridge)
{
    const bool isFromLone = isLone(from);
    const bool isToLone = isLone(to);
    Edge* forth = topology.connect(from, to, isBridge);
    const auto skip = [](Edge*& lone) {
        Topology::link(lone->prev(), lone->next());
        lone = lone->next();
    };
    if (isFromLone)
        skip(from);
    if (isToLone)
        skip(to);
    return forth;
}

void bridgeContours(Topology& topology, Face* face, const std::vector<Edge*>& contours, const Face* earlier,
                    std::size_t firstUntouched)
{
    if (contours.size() == 1) {
        Topology::setBridgeRecord(face, nullptr);
        Topology::setLoop(face, contours.front());
        return;
    }
    const BridgeRecord* record = earlier ? Topology::bridgeRecordOf(earlier) : nullptr;
    Bridging bridging = bridgeAll(topology, *face, contours, record, firstUntouched);
    Topology::setBridgeRecord(face, std::move(bridging.record));
    Topology::setLoop(face, bridging.outline);
}

std::vector<Edge*> unbridge(Topology& topology, const Face* face)
{
    const std::vector<Edge*> edges = face->edges();
    std::vector<Edge*> loops;
    std::set<const Vertex*> held;
    for (const std::vector<Edge*>& contour : face->contours()) {
        Edge* previous = contour.back();
        for (Edge* edge : contour) {
            Topology::link(std::exchange(previous, edge), edge);
            held.insert(edge->vertex());
        }
        loops.push_back(contour.front());
    }
    for (const Edge* edge : edges) {
        if (held.insert(edge->vertex()).second)
            loops.push_back(topology.addEdge(edge->vertex(), edge->face()));
    }
    return loops;
}

} // namespace Polykern
