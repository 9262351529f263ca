#pragma once

#include "bridging/Bridges.h"
#include "bridging/Slots.h"
#include "detail/CellGrid.h"
#include "detail/DisjointSets.h"
#include "detail/FlatBox.h"
#include "detail/PairsAcrossGroups.h"
#include "detail/PlaneFrame.h"
#include "detail/PointsByBits.h"
#include "detail/UnsetRow.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

// The builder of a face's bridges, whose parts lie in the files of this folder by topic.
namespace Polykern::bridging {

/// Lengths are compared in steps of this size, so that rounding doesn't choose among equal bridges.
inline constexpr double kLengthStep = 1.0 / 8192.0;

inline constexpr int kNoBridge = -1;

/// An obstacle wholly farther than this to the side of a bridge can neither cross nor touch it: twice the
/// distance at which it touches, for rounding.
inline constexpr double kSideReach = 2.0 * gEpsAbs;

/// From this many contours on, the pairs of contours near each other are found by a sweep along x.
inline constexpr std::size_t kContoursWorthSweeping = 64;

/// Widens the windows of the sweep, so that rounding loses no pair.
inline constexpr double kSweepMargin = 1e-3;

inline constexpr int kNoContour = -1;

/// Orders points by x, then y, then z: an order that holds whatever the order of the contours and their
/// first corners.
inline auto orderOf(const Point3d& point)
{
    return std::tie(point.x, point.y, point.z);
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
/// over, not on its contours alone. A kept contour that begins at the corner that it began at in the
/// record is flattened only where a pair with a new contour needs its corners or the way of a bridge to
/// a new contour passes near it: its centre, radius, reach and area are the record's.
class BridgeBuilder
{
public:
    /// Takes in the contours, each given by one half-edge: the corners of those `untouched` names are taken
    /// from its record.
    BridgeBuilder(Topology& topology, const Face& face, const std::vector<Edge*>& loops,
                  const UntouchedContours& untouched = {});

    /// Takes over the areas of the contours of `record`, found at `kept`, that begin at the corner that
    /// they began at there: measuring them would give the very same.
    void takeAreas(const BridgeRecord& record, const std::vector<KeptContour>& kept);

    /// Measures the area about the face's normal of each contour whose area is not taken over. To be
    /// called before any bridge is made.
    void measureAreas(const Face& face);

    /// The contour of the largest area, the first of those that have it.
    int largestContour() const;

    /// Contours that touch along a sliver may not see each other; they get the shortest bridge all the same.
    void run();

    /// Bridges the contours, taking over the bridges of `record`, whose contours lie at `kept`, that are
    /// not blocked. Returns false where the contours can't all be joined so, with the contours as they
    /// came and the builder ready to `run`.
    bool runAfter(const BridgeRecord& record, const std::vector<KeptContour>& kept);

    /// The points of the corners of contour `contour`, from the half-edge that it was given by on.
    std::span<const Point3d> pointsOf(int contour) const;

    int contourCount() const { return static_cast<int>(m_contours.size()); }

    /// What a later bridging of these contours and more can take over, or null. It takes the points of
    /// the corners and the bridges away, so it is asked of a builder that is done with.
    std::shared_ptr<const BridgeRecord> record(const Plane& plane) &&;

    /// Measures each contour of `record` in its plane, as a builder of a face in that plane with those
    /// corners would, to the bit.
    static void measureContours(BridgeRecord& record);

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

    /// What a candidate stands for, in the order in which those of equal length come up.
    enum class Kind : char
    {
        /// Marks the place in the queue where the lower bounds of distant contours come in.
        marker,
        /// A lower bound of the bridges between a pair of contours, whose corners are searched once it
        /// comes up.
        bound,
        bridge,
    };

    /// A bridge between two corners, or the lower bound of a pair of contours, or the marker. Of equal
    /// length, the marker comes first, then the bounds, then the bridges by their ends: the lower of each,
    /// then the higher, in the order of points. Only bridges between the very same points fall back on
    /// the order of the corners.
    struct Candidate
    {
        double steps;
        int from; ///< The corners of a bridge; unset for the others.
        int to;
        int fromContour;
        int toContour;
        Kind kind;
        const Point3d* lowEnd = nullptr;
        const Point3d* highEnd = nullptr;

        bool operator>(const Candidate& other) const
        {
            return steps != other.steps ? steps > other.steps : comesAfterOfEqualLength(other);
        }

        bool comesAfterOfEqualLength(const Candidate& other) const
        {
            if (kind != Kind::bridge || other.kind != Kind::bridge)
                return kind > other.kind;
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

    bool joinAll(DisjointSets& joined, bool needsClearView);

    /// Where the face keeps the contours of `record`, found at `kept`: notes which record contour each is,
    /// and takes over the centre, radius and reach of those that begin at the corner that they began at
    /// there, which flattening them would give to the bit. Flattens the others, and the new contours,
    /// whose pairs are all searched.
    void placeContours(const BridgeRecord& record, const std::vector<KeptContour>& kept);

    bool isKept(int contour) const { return m_recordContourOf[contour] != kNoContour; }

    /// The bridges of `record`, whose contours lie at `kept`, as candidates between the face's corners,
    /// whose ends it flattens.
    std::vector<Candidate> keptBridges(const BridgeRecord& record, const std::vector<KeptContour>& kept);

    /// Plans the bridges of a face that takes over a record, but for their slots. The kept bridges, between
    /// kept contours, come first, in the record's order, each unless what is new here blocks it: they had a
    /// clear view of every contour of the record and of every bridge before them there. Then the pairs with
    /// a new contour are searched as `joinAll` searches them, with a clear view, until all contours are
    /// joined. Returns false where they can't be joined so.
    bool planAfter(const std::vector<Candidate>& kept);

    /// Plans a kept bridge unless it is blocked; its corners are noted where it is left out, as a bridge
    /// after it at either of them may then be the first there.
    void planKept(const Candidate& bridge, DisjointSets& joined);

    /// The steps of the longest of `bridges`; where there are none, more than any.
    static double stepsOfLongest(const std::vector<Candidate>& bridges);

    /// Whether a kept bridge is blocked. It had a clear view of every border of the record's contours,
    /// which the face has to the bit, and of every bridge made before it there, which are all the bridges
    /// planned before it, so only a new contour can block it.
    bool isBlockedAfter(const Candidate& bridge);

    /// `shortestAfter`, flattening the candidate's contours first.
    std::optional<Candidate> shortestAfterFlattening(const Candidate& previous);

    /// Calls `visit(from, to)`, `from` < `to`, with each pair of contours of which one at least is not kept.
    template <class Visitor>
    void forEachOpenPair(Visitor visit) const;

    /// Makes the planned bridges in their order. Returns false where one of them finds no slot.
    bool connectPlanned();

    /// Where a planned bridge from `corner` to `other` leaves `corner`, or null. A kept bridge, made in the
    /// order of the record, that is the first at a corner that no kept bridge left out meets leaves it from
    /// the corner itself: it was the first there in the record too, as every bridge of the record before
    /// it at that corner is made again, and so opened towards its other end at the very same corner, which
    /// has the same neighbours, in the same plane.
    Edge* plannedSlot(int corner, int other, bool isKeptInOrder) const;

    /// Forgets the bridges planned or made, as obstacles too.
    void forgetBridges();

    /// Links the corners of each contour again as they came, leaving the bridges made unused.
    void takeOutBridges();

    /// Room for the half-edges of all the corners, not yet set, and for all the contours. Returns how many
    /// corners there are.
    std::size_t reserveRoom(const std::vector<Edge*>& loops, const UntouchedContours& untouched);

    /// Takes in the half-edges of the corners of a contour, not yet flattened: from `record`, where the
    /// contour is its contour `recordContour` still, and else from a walk.
    void addContour(Edge* loop, int recordContour, const BridgeRecord* record);

    /// Takes in where each of the `cornerCount` corners lies: from the record for the contours that
    /// `untouched` names, and else from their half-edges.
    void takePoints(std::size_t cornerCount, const UntouchedContours& untouched);

    /// Parts the borders of each contour into runs, to be filed where there are enough of them.
    void makeRuns();

    /// Flattens the contours not yet flat, and files their borders where there are runs of them.
    void flattenAll();

    /// Flattens a contour unless it is flat already.
    void makeFlat(int contour);

    void flattenCorner(int corner) { m_flatPoints[corner] = m_frame.flatten(m_points[corner]); }

    /// Flattens the corners of a contour and makes its borders, its centre and radius, and where the
    /// borders come in runs, the reaches of its runs and of itself.
    void flatten(int index);

    /// The reaches of the runs of a flat contour, and its own.
    void measureReaches(Contour& contour);

    static int runCountOf(const Contour& contour);

    /// Calls `visit` with the lower bound of the distance of each pair of contours.
    template <class Visitor>
    void forEachBound(Visitor visit) const;

    Candidate boundOf(int from, int to) const;

    /// The steps of the lower bound of the bridges across a gap of `gap` between two balls: a step short,
    /// for rounding.
    static double boundStepsOf(double gap) { return gap / kLengthStep - 1.0; }

    /// The widest gap whose bound has at most `steps`: the inverse of `boundStepsOf`.
    static double gapOfBoundSteps(double steps) { return (steps + 1.0) * kLengthStep; }

    /// The gap between the balls of two contours, `from` < `to`; negative where they overlap.
    double gapBetween(int from, int to) const;

    /// The bound, in steps, up to which a pair of contours lies near: twice the largest gap from a contour
    /// to its nearest neighbour. Contours that overlap the ball of another, as holes overlap that of the
    /// outline, are not counted as neighbours.
    double markerStepsOfNearBounds() const;

    /// Whether `bound` has at most `steps`: the bounds that a marker at `steps` lets in have more.
    static bool isWithin(const Candidate& bound, double steps) { return bound.steps <= steps; }

    /// The lower bounds of the pairs of contours that lie near each other, with a marker behind which the
    /// bounds of the others wait: few of them come up before all contours are joined, so they are made
    /// only when the marker does, by `pushLaterBounds`. Bounds of the same length may come up in any order,
    /// since each only lets the bridges of its own pair in.
    std::vector<Candidate> nearBounds(double markerSteps) const;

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
    void pushLaterBounds(Queue& queue, double markerSteps, DisjointSets& joined) const;

    static bool isFewerSteps(const Candidate& one, const Candidate& other) { return one.steps < other.steps; }

    /// The bounds of the pairs not yet joined that have more than `markerSteps` and gaps up to `reach`.
    std::vector<Candidate> boundsBeyond(double markerSteps, double reach, DisjointSets& joined,
                                        const PairsAcrossGroups& components) const;

    /// The narrow contours, as members of their components, to pair those of different ones.
    PairsAcrossGroups narrowComponents(DisjointSets& joined) const;

    /// The steps of the bound of a gap as wide as the longest bridge between the contours of `bound` can be.
    double stepsOfLongestBridge(const Candidate& bound) const;

    /// The marker behind which the bounds of more than `steps` wait.
    static Candidate markerAt(double steps) { return {steps, 0, 0, 0, 0, Kind::marker}; }

    /// Whether the pairs near each other are found by a sweep; the contours are then sorted for it.
    bool isSwept() const { return m_contours.size() >= kContoursWorthSweeping; }

    /// Sorts the contours for the sweep, once: those with wide balls apart, the others by the x of their
    /// centres. Measures the spread of all the centres, up to which the bands of later bounds reach.
    void sortForSweep();

    /// Calls `visit(from, to)`, `from` < `to`, with each pair of contours of which one at least is wide.
    template <class Visitor>
    void forEachWidePair(Visitor visit) const;

    /// How far apart along x and along y the centres of two narrow contours may lie whose gap is at most
    /// `reach`.
    double windowOf(double reach) const { return reach + 2.0 * m_narrowRadius + kSweepMargin; }

    /// Calls `visit(from, to)`, `from` < `to`, with each pair of narrow contours whose gap may be at most
    /// `reach`, and some more.
    template <class Visitor>
    void sweepWithin(double reach, Visitor visit) const;

    /// Calls `visit(from, to)`, `from` < `to`, with the pairs of narrow contours that may bring a contour
    /// its nearest gap among those in `nearestGaps`, which the visits make smaller. Each contour looks to
    /// both sides until the gap along x alone exceeds the nearest that it has.
    template <class Visitor>
    void sweepForNearest(const std::vector<double>& nearestGaps, Visitor visit) const;

    /// The next longer bridge between the same two contours. Which pairs of corners are looked at first
    /// doesn't matter, as the candidates are strictly ordered; the corner of the first contour nearest the
    /// second comes first, so that the bound on the length soon passes over the corners that lie farther.
    std::optional<Candidate> shortestAfter(const Candidate& previous);

    /// Looks for the next bridge among those from corner `from` to `toContour`.
    void searchFrom(int from, const Contour& toContour, NextBridge& next) const;

    /// The corner of `contour` with the least gap.
    int nearestCorner(const Contour& contour) const;

    /// Sets the gap of each corner of `contour` to how far at least it lies from every corner of `other`,
    /// less a margin for rounding; negative where it lies in the other's ball.
    void measureGaps(const Contour& contour, const Contour& other);

    /// Whether what is at least `gap` away lies farther than the root of `limitSquared`.
    static bool isBeyond(double gap, double limitSquared) { return gap > 0.0 && gap * gap > limitSquared; }

    /// The bridge of so many steps between corners `from` of contour `fromContour` and `to` of `toContour`.
    Candidate candidateBetween(int from, int to, double steps, int fromContour, int toContour) const;

    static double stepsOf(double lengthSquared);

    /// The square of a length beyond which no bridge rounds to `steps`, with a margin for rounding.
    static double longestSquaredOf(double steps);

    /// The box of an obstacle, taller by `gEpsAbs` above and below: an obstacle that lies wholly farther
    /// above or below a way can neither cross nor touch it, so it may block the way only where this box
    /// overlaps `wayOf`'s.
    static FlatBox reachOf(const Obstacle& obstacle);

    /// Files the contours under the cells of a grid by their reaches, as they may not be flat yet, and the
    /// bridges made so far that are not filed apart.
    void fileContours();

    /// Files the runs of borders or the contours, as `m_filing` says, under the cells of a grid by
    /// `reaches`, and none of the bridges yet.
    void fileObstacles(std::vector<FlatBox> reaches);

    /// The box of the way between the points, wider by `kSideReach` to either side.
    static FlatBox wayOf(const Point2d& from, const Point2d& to);

    /// The test whether an obstacle crosses or touches the way between the points, whose box is `way`. It
    /// holds the references that it is given.
    static auto blockingTest(const Point2d& from, const Point2d& to, const FlatBox& way);

    /// Whether the way between the points crosses or touches a border or a bridge. Where the contours are
    /// filed whole, those near the way are flattened. Bridges are filed apart as taken over only where the
    /// contours are filed whole, so the runs' filing has them all in one chain.
    bool isBlocked(const Point2d& from, const Point2d& to);

    /// `isBlocked` before the contours are filed: the way is tested against each bridge and contour.
    template <class Test>
    bool isBlockedByUnfiled(const FlatBox& way, Test blocks);

    /// Whether the way between the points crosses or touches a border of a contour that is not kept.
    bool isBlockedByNewContours(const Point2d& from, const Point2d& to);

    /// Whether `blocks` answers true for a border of contour `index` in a run whose reach overlaps `way`,
    /// flattening the contour first where it is not yet.
    template <class Test>
    bool isBlockedByContour(int index, const FlatBox& way, Test blocks);

    template <class Test>
    bool isBlockedByRun(int run, Test blocks) const;

    /// Whether `blocks` answers true for one of the borders from `first` to `end`, whose contours are flat.
    template <class Test>
    bool isBlockedByBorders(int first, int end, Test blocks) const;

    /// Whether `blocks` answers true for a bridge filed, in the chains that `lastInCell` begins, under a
    /// cell that `way` reaches into.
    template <class Test>
    bool isBlockedByFiledBridge(const FlatBox& way, Test blocks, const std::vector<int>& lastInCell) const;

    /// Takes a bridge among the obstacles and files it under the cells that it reaches into, in the chains
    /// that `m_lastBridgeInCell` begins, or where the contours are to be filed later, among those to file
    /// then.
    void addBridge(const Point2d& from, const Point2d& to);

    /// Files a bridge under the cells that it reaches, in the chains that `lastInCell` begins.
    void fileBridge(int bridge, std::vector<int>& lastInCell);

    /// A candidate without a slot at a corner is turned down; unless it is blocked too, more contours
    /// might not turn it down, and the bridges are not recorded.
    bool tryToBuild(const Candidate& candidate, bool needsClearView);

    /// Counts the bridge of `candidate` among those made, and files it as an obstacle.
    void takeBridge(const Candidate& candidate);

    void noteMade(const Candidate& candidate);

    /// Whether `blocks` answers true for one of `bridges`, given by their places in `m_bridges`.
    template <class Test>
    bool isBlockedByAnyOf(const std::vector<int>& bridges, Test blocks) const;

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
    /// Of `m_bridges`, those made before the contours were filed.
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

/// What bridging the contours of a face gives: the outline, and what a later bridging may take over.
struct Bridging
{
    Edge* outline;
    std::shared_ptr<const BridgeRecord> record;
};

/// Bridges the contours of `face`, taking over what `earlier` records where it can, as `bridgeContours`
/// describes.
Bridging bridgeAll(Topology& topology, const Face& face, const std::vector<Edge*>& contours,
                   const BridgeRecord* earlier, std::size_t firstUntouched);

} // namespace Polykern::bridging
