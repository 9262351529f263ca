/*
 * Gathers at construction the boxes and shapes to keep clear of, then decides the cases that the
 * box tests of the header leave open. Such an edge is refused if its box meets the operand's, and
 * is otherwise held against each kept edge, by box first and by shape where the boxes meet.
 */
#include "StretchClearance.h"

#include <algorithm>
#include <cmath>

namespace Near {

Clearance::Clearance(const Loop& outline, const std::vector<std::size_t>& kept, const Box& reach)
    : m_count(outline.size()), m_reach(reach), m_all(reach)
{
    m_kept.reserve(kept.size());
    m_areas.reserve(kept.size() + 1);
    m_areas.push_back(reach);
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const std::size_t edge = kept[index];
        const Box box = BoxOfEdge(outline, edge);
        m_kept.push_back({edge, box, EdgeShapeOf(outline, edge)});
        Add(m_all, box);
        // The first kept edge has to open a new area, or it would widen the operand's box at the
        // front. Kept edges 3, 4 and 7 give three areas: the operand's, one round 3 and 4, and one
        // round 7.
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
    // Adding the count first keeps the unsigned index from wrapping below zero when the stretch
    // begins at edge 0.
    const std::size_t before = (stretch.first + m_count - 1) % m_count;
    return std::ranges::none_of(m_kept, [&](const KeptEdge& kept) {
        const bool sharesCorner = (kept.edge == before && from == stretch.first) ||
                                  (kept.edge == stretch.last && to == stretch.last);
        return !sharesCorner && Overlap(box, kept.box) && !LieApart(chord, kept.shape);
    });
}

bool Clearance::isClearArc(const Loop& outline, std::size_t edge) const
{
    const Box box = BoxOfEdge(outline, edge);
    if (isClear(box))
        return true;
    if (Overlap(box, m_reach))
        return false;
    const EdgeShape arc = EdgeShapeOf(outline, edge);
    return std::ranges::none_of(
        m_kept, [&](const KeptEdge& kept) { return Overlap(box, kept.box) && !LieApart(arc, kept.shape); });
}

} // namespace Near
