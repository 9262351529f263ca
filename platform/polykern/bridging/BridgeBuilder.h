#pragma once

#include "bridging/Bridges.h"
#include "bridging/Slots.h"
#include "bridging/Ways.h"
#include "detail/CellGrid.h"
#include "detail/DisjointSets.h"
#include "detail/FlatBox.h"
#include "detail/PlaneFrame.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
#include <tuple>
#include <utility>
#include <vector>

// The builder of a face's bridges, whose parts lie in the files of this folder by topic.
namespace Polykern::bridging {

/// Lengths are compared in steps of this size, so that rounding doesn't choose among equal bridges.
inline constexpr double kLengthStep = 1.0 / 8192.0;

inline constexpr int kNoBridge = -1;

/// From this many contours on, the pairs of contours near each other are found by a sweep along x.
inline constexpr std::size_t kContoursWorthSweeping = 64;

/// Widens the windows of the sweep, so that rounding loses no pair.
inline constexpr double kSweepMargin = 1e-3;

/// Orders points by x, then y, then z: an order that holds whatever the order of the contours and their
/// first corners.
inline auto orderOf(const Point3d& point)
{
    return std::tie(point.x, point.y, point.z);
}

/// Joins contours like the points of a minimum spanning tree. A pair of contours enters the queue with a
/// lower bound of its distance, and its corners are searched only if that bound comes up.
class BridgeBuilder
{
public:
    /// Takes in the contours, each given by one half-edge.
    BridgeBuilder(Topology& topology, const Face& face, const std::vector<Edge*>& loops);

    /// Contours that touch along a sliver may not see each other; they get the shortest bridge all the same.
    void run();

private:
    struct Contour
    {
        int firstCorner = 0;
        int endCorner = 0;
        Point2d center;
        double radius = 0.0;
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

    /// Room for the half-edges of all the corners, not yet set, and for all the contours. Returns how many
    /// corners there are.
    std::size_t reserveRoom(const std::vector<Edge*>& loops);

    /// Takes in the half-edges of the corners of a contour, not yet flattened.
    void addContour(Edge* loop);

    /// Takes in where each of the `cornerCount` corners lies.
    void takePoints(std::size_t cornerCount);

    /// Parts the borders of each contour into runs, to be filed where there are enough of them.
    void makeRuns();

    /// Flattens the contours, and files their borders where there are runs of them.
    void flattenAll();

    /// Flattens the corners of a contour and makes its borders, its centre and radius.
    void flatten(Contour& contour);

    /// Files the runs of borders under the cells of a grid by what `reachOf` gives for their borders, and
    /// none of the bridges yet.
    void fileBorders();

    /// Whether the borders, and so the bridges, are filed in runs under the cells of `m_cells`; else there
    /// are few, and they are searched one by one.
    bool isFiled() const { return !m_borderRuns.empty(); }

    /// Calls `visit(from, to)`, `from` < `to`, with each pair of contours.
    template <class Visitor>
    void forEachPair(Visitor visit) const;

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

    /// The bounds that the queue starts with. A face searched pair by pair gets those of every pair. A swept
    /// face gets those of the pairs that lie near each other, up to `markerStepsOfNearBounds`, and a
    /// marker there behind which the bounds of the others wait, where there are others: few of them come
    /// up before all contours are joined, so they are made only when the marker does, by
    /// `pushLaterBounds`. Bounds of the same length may come up in any order, since each only lets the
    /// bridges of its own pair in.
    std::vector<Candidate> firstBounds() const;

    /// Pushes the bounds of the band beyond the marker at `markerSteps` of a swept face, and, while a pair
    /// may lie farther apart, a marker behind it. The band reaches up to twice the marker's gap and the
    /// width of the widest narrow ball. Most contours are joined by then, often all but the wide ones, whose
    /// pairs cost no sweep; the narrow pairs already joined are passed over.
    void pushLaterBounds(Queue& queue, double markerSteps, DisjointSets& joined) const;

    /// The bounds of the pairs not yet joined that have more than `markerSteps` and gaps up to `reach`.
    std::vector<Candidate> boundsBeyond(double markerSteps, double reach, DisjointSets& joined) const;

    /// The marker behind which the bounds of more than `steps` wait.
    static Candidate markerAt(double steps) { return {steps, 0, 0, 0, 0, Kind::marker}; }

    /// Whether the pairs near each other are found by a sweep; the contours are then sorted for it.
    bool isSwept() const { return m_contours.size() >= kContoursWorthSweeping; }

    /// Sorts the contours for the sweep: those with wide balls apart, the others by the x of their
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

    /// Whether the way between the points crosses or touches a border or a bridge.
    bool isBlocked(const Point2d& from, const Point2d& to) const;

    /// Whether `blocks` answers true for one of the borders from `first` to `end`, whose contours are flat.
    template <class Test>
    bool isBlockedByBorders(int first, int end, Test blocks) const;

    /// Whether `blocks` answers true for a bridge filed under a cell that `way` reaches into.
    template <class Test>
    bool isBlockedByFiledBridge(const FlatBox& way, Test blocks) const;

    /// Takes a bridge among the obstacles and files it under the cells that it reaches into, where the
    /// obstacles are filed.
    void addBridge(const Point2d& from, const Point2d& to);

    /// A candidate without a slot at a corner, or blocked where a clear view is needed, is turned down.
    bool tryToBuild(const Candidate& candidate, bool needsClearView);

    Topology& m_topology;
    PlaneFrame m_frame;
    Vector3d m_normal; ///< Of the face's plane, about which the bridges at a corner are ordered.
    /// The half-edge that leaves each corner, or the lone one there, all set as the builder is made.
    std::unique_ptr<Edge*[]> m_edges;
    std::size_t m_cornerCount = 0; ///< Of all the contours.
    // Each entry of the rows by corner below is set before it is read.
    std::unique_ptr<Point3d[]> m_points;     ///< Where each corner lies.
    std::unique_ptr<Point2d[]> m_flatPoints; ///< Where each corner lies in the face's plane.
    /// The gap of each corner, set once a search of its contour measures it: while `shortestAfter`
    /// searches a pair of contours, how far at least the corner lies from every corner of the other one.
    std::unique_ptr<double[]> m_gaps;
    std::vector<Contour> m_contours;
    /// The contours' edges, each at its first corner.
    std::unique_ptr<Obstacle[]> m_borders;
    /// Runs of borders, the first and the end of each, those of each contour one after the other.
    std::vector<std::pair<int, int>> m_borderRuns;
    CellGrid m_cells; ///< Holds the runs, where there are any.
    std::vector<Obstacle> m_bridges;
    /// The bridges under each cell of `m_cells`, the last filed first, as chains in one store: a cell of
    /// a long bridge costs no allocation of its own.
    std::vector<FiledBridge> m_filedBridges;
    std::vector<int> m_lastBridgeInCell; ///< The last of `m_filedBridges` in each cell, or `kNoBridge`.
    std::vector<int> m_narrowByX;        ///< The contours without wide balls, by the x of their centres.
    std::vector<int> m_wideContours;
    double m_narrowRadius = 0.0; ///< The largest radius of a narrow contour.
    /// The diagonal of the box of all the contours' centres, wide ones too: no two centres lie farther
    /// apart, so no gap between two balls is wider.
    double m_centerSpread = 0.0;
};

} // namespace Polykern::bridging
