#pragma once

// What the closed chains of the plane and of space have in common.

#include "ListIndex.h"
#include "ZelxASegment3d.h"

#include <vector>

/// The vertex to which segment `index` leads.
template <class Segment>
const auto& NextVertex(const std::vector<Segment>& chain, std::size_t index)
{
    return chain[NextIndex(chain, index)].GetFirstPoint();
}

/// The chord from vertex `index` to the next.
template <class Segment>
auto EdgeVector(const std::vector<Segment>& chain, std::size_t index)
{
    return NextVertex(chain, index) - chain[index].GetFirstPoint();
}

template <class Segment>
void AppendLine(std::vector<Segment>& chain, typename Segment::Point start)
{
    chain.emplace_back().SetLineSegment(start);
}

template <class Segment>
bool IsCurve(const Segment& segment)
{
    const long type = segment.GetSegmentType();
    return type == ZeltGe::eArc || type == ZeltGe::eCircle;
}

template <class Segment>
double ChainLength(const std::vector<Segment>& chain)
{
    double length = 0.0;
    for (std::size_t index = 0; index < chain.size(); ++index)
        length += chain[index].GetLength(chain[NextIndex(chain, index)]);
    return length;
}

/// Adds a line's first point, or the three points of what is stored as a curve.
void AddDefiningPoints(KvDbExtents& extents, const ZelxASegment3d& segment);

/// The same, and all of the curve if the three points span one.
void AddWholeSegment(KvDbExtents& extents, const ZelxASegment3d& segment);

/// Replaces `extents` by the box of the first vertex and of what `add` adds for each segment.
/// Segments of the plane lie at height 0.
template <class Segment, class Add>
bool ChainExtents(const std::vector<Segment>& chain, KvDbExtents& extents, Add add)
{
    if (chain.empty())
        return false;

    const KvGePoint3d start = ZelxASegment3d(chain.front()).GetFirstPoint();
    extents.set(start, start);
    for (const Segment& segment : chain)
        add(extents, segment);
    return true;
}
