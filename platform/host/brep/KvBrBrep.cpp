#include "KvBrTopology.h"

#include "KvDbRegion.h"
#include "detail/BrepData.h"

#include <algorithm>

namespace {

KvBr::EdgeData EdgeOf(const KvDbSegment& segment, const KvDbEntityPlane& plane)
{
    KvBr::EdgeData edge{plane.toWorld(segment.start), plane.toWorld(segment.end), std::nullopt};
    if (segment.isArc())
        edge.arc = segment.arcIn(plane);
    return edge;
}

bool AreOnOneCircle(const KvBr::EdgeData& edge, const KvBr::EdgeData& other)
{
    return edge.arc && other.arc &&
           edge.arc->center().distanceTo(other.arc->center()) <= KvDbRegion::kTolerance &&
           edge.arc->normal().isCodirectionalTo(other.arc->normal());
}

/// The whole circle of an arc, from its start to its start.
KvBr::EdgeData CircleOf(KvBr::EdgeData edge)
{
    edge.end = edge.start;
    KvGeCircArc3d& arc = edge.arc.value();
    arc.setAngles(arc.startAng(), arc.startAng() + KvGe::kTwoPi);
    return edge;
}

KvBr::LoopData LoopOf(const KvDbRegion::Loop& loop, KvBr::LoopType type, const KvDbEntityPlane& plane)
{
    std::vector<KvBr::EdgeData> edges;
    for (std::size_t index = 0; index < loop.size(); ++index)
        edges.push_back(EdgeOf(KvDbSegment::leaving(loop, index), plane));

    const KvBr::EdgeData first = edges.front();
    if (std::ranges::all_of(edges, [&](const KvBr::EdgeData& edge) { return AreOnOneCircle(first, edge); }))
        edges = {CircleOf(first)};
    return {type, std::move(edges)};
}

KvBr::FaceData FaceOf(const KvDbRegion::Face& face, const KvDbEntityPlane& plane)
{
    KvBr::FaceData data{{LoopOf(face.outline, KvBr::kLoopExterior, plane)}};
    for (const KvDbRegion::Loop& hole : face.holes)
        data.parts.push_back(LoopOf(hole, KvBr::kLoopInterior, plane));
    return data;
}

} // namespace

KvBr::ErrorStatus KvBrBrep::set(const KvDbRegion& region)
{
    auto data = std::make_shared<KvBr::BrepData>();
    for (const KvDbRegion::Face& face : region.faces())
        data->parts.push_back(FaceOf(face, region.entityPlane()));
    m_data = std::move(data);
    return KvBr::eOk;
}
