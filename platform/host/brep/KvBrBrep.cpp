#include "KvBrTopology.h"

#include "KvDbRegion.h"
#include "detail/BrepData.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

KvBr::faults::Damage gNextDamage = KvBr::faults::kNoDamage;

/// Gives `loop`, or its last edge, the damage.
void Damage(KvBr::LoopData& loop, KvBr::faults::Damage damage)
{
    if (damage == KvBr::faults::kUnclassifiedLoop) {
        loop.type = KvBr::kLoopUnclassified;
        return;
    }
    KvBr::EdgeData& edge = loop.parts.back();
    edge.damage = damage;
    if (damage == KvBr::faults::kPointCircle && edge.arc)
        edge.arc->set(edge.arc->center(), edge.arc->normal(), 0.0);
}

/// Whether a line's curve runs from `start` to `end`: a line's curve runs from its lesser end, by x, then
/// y, then z, to its greater one.
bool IsCurveDirection(const KvGePoint3d& start, const KvGePoint3d& end)
{
    return std::tie(start.x, start.y, start.z) < std::tie(end.x, end.y, end.z);
}

/// The edge of `segment`, which a loop of `type` walks from its start to its end. A hole's edges run
/// against their loop, the way round that the hole would run as an outline of its own.
KvBr::EdgeData EdgeOf(KvDbSegment segment, KvBr::LoopType type, const KvDbEntityPlane& plane)
{
    const bool runsWithLoop = type != KvBr::kLoopInterior;
    if (!runsWithLoop)
        segment = {segment.end, segment.start, -segment.bulge};

    KvBr::EdgeData edge{plane.toWorld(segment.start), plane.toWorld(segment.end), std::nullopt, true,
                        runsWithLoop};
    if (segment.isArc()) {
        edge.arc = segment.arcIn(plane);
    } else if (!IsCurveDirection(edge.start, edge.end)) {
        std::swap(edge.start, edge.end);
        edge.runsWithCurve = false;
    }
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
        edges.push_back(EdgeOf(KvDbSegment::leaving(loop, index), type, plane));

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
    if (gNextDamage != KvBr::faults::kNoDamage && !data->parts.empty())
        Damage(data->parts.back().parts.back(), std::exchange(gNextDamage, KvBr::faults::kNoDamage));
    m_data = std::move(data);
    return KvBr::eOk;
}

void KvBr::faults::damageNextBoundary(Damage damage)
{
    gNextDamage = damage;
}
