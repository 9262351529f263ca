#pragma once

#include "model/detail/BoxTree.h"
#include "model/detail/BoxesByBottom.h"
#include "model/detail/Vertices.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace ZeltShape {

/// The square of how far `point` lies from the segment from `start` to `end`.
double SquaredDistanceToSegment(const KvGePoint2d& point, const KvGePoint2d& start, const KvGePoint2d& end);

/// The edges of a closed outline, to tell how they lie about a point or a segment.
///
/// The edges are tried one by one at first. Once so many were tried that it pays, their boxes are filed, and
/// only the edges whose boxes meet the place asked about are tried; the answers stay the same. They are
/// filed in a tree for places about a point or a segment, and in the order of their bottoms for rays.
class OutlineEdges
{
public:
    /// Borrows `outline`, closed by repetition, which must outlive this. Where there is a `slack` for each
    /// edge, an edge comes nearer to a point than a distance only where it comes nearer than the distance
    /// less its slack.
    explicit OutlineEdges(const Vertices& outline, std::vector<double> slack = {});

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
    /// Whether so many edges were tried one by one that they are filed from now on.
    bool areFiled() const { return m_triedOneByOne > kRoundsOneByOne * edgeCount(); }
    /// The boxes of the edges, grown by the point tolerance, and the box round them all, once filed.
    void measureBoxes();
    /// Whether the edges are filed, the outline ends exactly where it starts, and `point` lies farther than
    /// `distance`, and the rounding, to the left of all of them: then `liesClearOn` need not try them.
    bool liesWellLeftOfAll(const KvGePoint2d& point, double distance) const;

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
    /// Once filed, the boxes of the edges, the box round them all where none is wild or reaches to both
    /// ends of an axis, and the indexes, each made when first asked for.
    std::vector<SegmentBox> m_boxes;
    std::optional<SegmentBox> m_boxOfAll;
    std::optional<BoxTree> m_tree;
    std::optional<BoxesByBottom> m_byBottom;
    /// How many edges were tried one by one, before they were filed.
    std::int64_t m_triedOneByOne = 0;
};

} // namespace ZeltShape
