#pragma once

#include "model/detail/BoxTree.h"
#include "model/detail/BoxesByBottom.h"
#include "model/detail/FannedEdges.h"
#include "model/detail/Vertices.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ZeltShape {

/// The square of how far `point` lies from the segment from `start` to `end`.
double SquaredDistanceToSegment(const KvGePoint2d& point, const KvGePoint2d& start, const KvGePoint2d& end);

/// The edges of a closed outline, to tell how they lie about a point or a segment.
///
/// The edges are tried one by one at first. Once so many were tried that it pays, their boxes are filed, and
/// only the edges whose boxes meet the place asked about are tried; the answers stay the same. They are
/// filed in a tree for places about a point or a segment, and in the order of their bottoms for rays. Where
/// their boxes crowd, as those of long edges that fan out from one place do, they are also filed by the
/// angles at which they are seen from the median of their starts, or from a point given, and a point is told
/// within or outside by the ray from it straight away from there, which meets few of them: the answers stay
/// the same, as a point that no edge comes near lies within just where every ray from it crosses the edges
/// an odd number of times.
class OutlineEdges
{
public:
    /// Borrows `outline`, closed by repetition, which must outlive this. Where there is a `slack` for each
    /// edge, an edge comes nearer to a point than a distance only where it comes nearer than the distance
    /// less its slack. Where the edges are filed by angle, they are seen from `seenFrom` where there is one,
    /// as the edges of an outline drawn in from another fan out from where the other's do.
    explicit OutlineEdges(const Vertices& outline, std::vector<double> slack = {},
                          std::optional<KvGePoint2d> seenFrom = std::nullopt);

    /// The point the edges are seen from, where they were filed by angle; else none.
    std::optional<KvGePoint2d> seenFrom() const;

    /// Whether `point` lies within the outline, by how many of its edges a ray to its right crosses.
    bool encloses(const KvGePoint2d& point);

    /// Whether some edge lies less than `distance`, less its slack, from `point`.
    bool anyNearerThan(const KvGePoint2d& point, double distance);

    /// Whether `point` lies within the outline, as `encloses` tells, and no edge lies less than `distance`,
    /// which must not be negative, less its slack, from it: in one pass over the edges, those whose boxes
    /// keep above, below or aside of the point by more than `distance` passed over at once.
    bool liesClearWithin(const KvGePoint2d& point, double distance);

    /// Whether `point` lies outside the outline, as `encloses` tells, with no edge nearer than `distance`
    /// less its slack, as `anyNearerThan` tells. `distance` must not be negative. One pass, as in
    /// `liesClearWithin`.
    bool liesClearOutside(const KvGePoint2d& point, double distance);

    /// Whether some edge crosses the segment from `start` to `end`, or starts less than `distance` from it.
    bool anyCrossingOrStartingNearerThan(const KvGePoint2d& start, const KvGePoint2d& end, double distance);

    /// Calls `visit` with the number of each edge that may come within `distance` of `point`, and perhaps
    /// of others, each once, in no particular order.
    void forEachEdgeNear(const KvGePoint2d& point, double distance, const std::function<void(int)>& visit);

private:
    int edgeCount() const;
    KvGeLineSeg2d edge(int index) const;
    /// `distance` less the slack of edge `index`, but no less than nothing.
    double reachBeyondSlack(int index, double distance) const
    {
        return m_slack.empty() ? distance : std::max(distance - m_slack[index], 0.0);
    }
    /// Whether edge `index` lies less than `distance`, less its slack, from `point`.
    bool isNearerThan(int index, const KvGePoint2d& point, double distance) const;
    /// Whether `point` lies within the outline where `inside`, outside it where not, and no edge lies less
    /// than `distance` less its slack from it: one pass over the edges about the point and to its right,
    /// those above, below or aside of it by more than `distance` passed over at once.
    bool liesClearOn(const KvGePoint2d& point, double distance, bool inside);
    /// The answer of `liesClearOn` from the edges filed by angle; none where they are not so filed, or the
    /// point lies too near the middle they are seen from, or `distance` less the slack is too short for
    /// the ray from the point away from the middle to be sure to answer as the ray to its right does.
    std::optional<bool> liesClearByAngle(const KvGePoint2d& point, double distance, bool inside);
    /// Whether edge `index` reaches within `distance` of the height of `point` and of its place across,
    /// and lies less than `distance`, less its slack, from it.
    bool comesNearerThan(int index, const KvGePoint2d& point, double distance) const;
    /// The edges filed by angle, once filed in any case, where their boxes crowd and filing them by angle
    /// does not give up; else none.
    const FannedEdges* fannedOnceFiled();
    /// Whether the boxes of the edges, once measured, are expected to meet so many others each that they
    /// crowd.
    bool areCrowded() const;
    /// Whether so many edges were tried one by one that they are filed from now on.
    bool areFiled() const { return m_triedOneByOne > kRoundsOneByOne * edgeCount(); }
    /// The boxes of the edges, grown by the point tolerance, and the box round them all, once filed.
    void measureBoxes();
    /// Whether the edges are filed and `point` lies farther than `distance`, and the rounding, to the right
    /// of all of them, above or below all, or, where the outline ends exactly where it starts, to the left
    /// of all: then `liesClearOn` need not try them.
    bool liesWellOutsideAll(const KvGePoint2d& point, double distance) const;

    /// Whether `test` holds for some edge whose box may meet `box`, the edges tried in no particular order.
    template <typename Test>
    bool anyEdgeAbout(const SegmentBox& box, const Test& test);
    /// The same for `box`, that of a ray to the right.
    template <typename Test>
    bool anyEdgeAlongRay(const SegmentBox& box, const Test& test);
    /// The edges' boxes filed in `index`, which is made from them the first time it is asked for.
    template <typename Index>
    const Index& filedIn(std::optional<Index>& index);
    /// Whether `test` holds for some edge that `index` finds to meet `box`, none tried after the first
    /// that passes.
    template <typename Index, typename Test>
    static bool anyEdgeFound(const Index& index, const SegmentBox& box, const Test& test);
    /// The same for each edge, tried one by one, counted.
    template <typename Test>
    bool anyEdgeOneByOne(const Test& test);

    /// How many times over the edges are tried one by one before they are filed, which costs a few rounds
    /// of tries.
    static constexpr std::int64_t kRoundsOneByOne = 8;

    const Vertices& m_outline;
    std::vector<double> m_slack;
    std::optional<KvGePoint2d> m_seenFrom;
    /// Once filed, the boxes of the edges, the box round them all where none is wild or reaches to both
    /// ends of an axis, and the indexes, each made when first asked for.
    std::vector<SegmentBox> m_boxes;
    std::optional<SegmentBox> m_boxOfAll;
    std::optional<BoxTree> m_tree;
    std::optional<BoxesByBottom> m_byBottom;
    /// The edges filed by angle, once tried, and the most slack of any edge.
    std::optional<FannedEdges> m_fanned;
    bool m_fanTried = false;
    double m_mostSlack = 0.0;
    /// How many edges were tried one by one, before they were filed, and since, for rays that the edges
    /// filed by angle could not answer.
    std::int64_t m_triedOneByOne = 0;
    std::int64_t m_triedBesideAngles = 0;
};

} // namespace ZeltShape
