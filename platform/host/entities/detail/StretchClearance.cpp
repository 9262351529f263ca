#include "StretchClearance.h"

#include <algorithm>
#include <cmath>

namespace Near {
namespace {

EdgeShape ShapeOf(const Loop& outline, std::size_t edge)
{
    const double bulge = outline[edge].bulge;
    return {outline[edge].point, outline[(edge + 1) % outline.size()].point, bulge,
            bulge == 0.0 ? 0.0 : ArcReachOf(outline, edge)};
}

} // namespace

Clearance::Clearance(const Loop& outline, const std::vector<std::size_t>& kept, const Box& reach)
    : m_count(outline.size()), m_reach(reach), m_all(reach)
{
    m_kept.reserve(kept.size());
    m_areas.reserve(kept.size() + 1);
    m_areas.push_back(reach);
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const std::size_t edge = kept[index];
        const Box box = BoxOfEdge(outline, edge);
        m_kept.push_back({edge, box, ShapeOf(outline, edge)});
        Add(m_all, box);
        if (index == 0 || kept[index - 1] + 1 != edge)
            m_areas.push_back(box);
        else
            Add(m_areas.back(), box);
    }
}

bool Clearance::isClearNear(const Loop& outline, const Stretch& stretch, std::size_t from,
                            std::size_t to) const
{
    const KvGePoint2d& start = outline[from].point;
    const KvGePoint2d& end = outline[to].point;
    const Box box = BoxOfChord(start, end);
    if (Overlap(box, m_reach))
        return false;
    const EdgeShape chord{start, end};
    const std::size_t before = (stretch.first + m_count - 1) % m_count;
    return std::ranges::none_of(m_kept, [&](const KeptEdge& kept) {
        const bool sharesCorner = (kept.edge == before && from == stretch.first) ||
                                  (kept.edge == stretch.last && to == stretch.last);
        return !sharesCorner && Overlap(box, kept.box) && !AreApart(chord, kept);
    });
}

bool Clearance::isClearArc(const Loop& outline, std::size_t edge) const
{
    const Box box = BoxOfEdge(outline, edge);
    if (isClear(box))
        return true;
    if (Overlap(box, m_reach))
        return false;
    const EdgeShape arc = ShapeOf(outline, edge);
    return std::ranges::none_of(
        m_kept, [&](const KeptEdge& kept) { return Overlap(box, kept.box) && !AreApart(arc, kept); });
}

bool Clearance::AreApart(const EdgeShape& edge, const KeptEdge& kept)
{
    const auto marginOf = [](const EdgeShape& shape) {
        const double size = std::max(
            {std::abs(shape.from.x), std::abs(shape.from.y), std::abs(shape.to.x), std::abs(shape.to.y)});
        return kOverlayReach + kRoundingShare * size;
    };
    return DistanceBetween(edge, kept.shape) > marginOf(edge) + marginOf(kept.shape);
}

} // namespace Near
