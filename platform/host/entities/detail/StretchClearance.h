#pragma once

#include "EdgeDistances.h"
#include "OutlineStretches.h"

#include <algorithm>
#include <cmath>

namespace Near {

/// What a stretch and its chords must keep clear of: the operand's box and the edges kept whole, but for
/// the kept edge that ends where the stretch begins, for what starts there, and the one that begins where
/// it ends, for what ends there: those share a corner with it. An edge keeps clear of a kept one where
/// their boxes don't meet, or where they lie farther apart than the overlay reaches from both.
class Clearance
{
public:
    Clearance(const Loop& outline, const std::vector<std::size_t>& kept, const Box& reach);

    /// Whether a straight chord from corner `from` to corner `to` of the stretch keeps clear.
    bool isClear(const Loop& outline, const Stretch& stretch, std::size_t from, std::size_t to) const
    {
        return !chordMeetsAreas(outline[from].point, outline[to].point) ||
               isClearNear(outline, stretch, from, to);
    }

    /// Whether the edge of the stretch that leaves the corner keeps clear: a straight one as its chord
    /// would, an arc also of the kept edges that share its corners.
    bool isClearEdge(const Loop& outline, const Stretch& stretch, std::size_t edge) const
    {
        if (outline[edge].bulge == 0.0)
            return isClear(outline, stretch, edge, (edge + 1) % m_count);
        return isClearArc(outline, edge);
    }

    /// Whether all chords from the point to the corners that the box holds keep clear: the box round both,
    /// widened as a chord's is, meets nothing to keep clear of.
    bool isClearFrom(const KvGePoint2d& point, const Box& box) const
    {
        Box round = box;
        Add(round, Box{point.x, point.y, point.x, point.y});
        const double size = std::max({-round[0], -round[1], round[2], round[3]});
        const double margin = kOverlayReach + kRoundingShare * size;
        if (std::isnan(margin))
            return false;
        return !meetsAreas({round[0] - margin, round[1] - margin, round[2] + margin, round[3] + margin});
    }

    /// The same of the point alone.
    bool isClearOf(const KvGePoint2d& point) const
    {
        return isClearFrom(point, {point.x, point.y, point.x, point.y});
    }

    /// Whether the box meets nothing to keep clear of.
    bool isClear(const Box& box) const { return !meetsAreas(box); }

private:
    struct KeptEdge
    {
        std::size_t edge;
        Box box;
        EdgeShape shape;
    };

    std::size_t m_count;
    Box m_reach;
    /// Round the operand's box and all kept edges.
    Box m_all;
    /// The operand's box, and the box round each run of kept edges that follow each other.
    std::vector<Box> m_areas;

    bool meetsAreas(const Box& box) const
    {
        return Overlap(box, m_all) &&
               std::ranges::any_of(m_areas, [&](const Box& area) { return Overlap(box, area); });
    }

    bool chordMeetsAreas(const KvGePoint2d& from, const KvGePoint2d& to) const
    {
        return ChordMeets(from, to, m_all) &&
               std::ranges::any_of(m_areas, [&](const Box& area) { return ChordMeets(from, to, area); });
    }
    std::vector<KeptEdge> m_kept;

    /// `isClear` of a chord whose box meets one round what to keep clear of.
    bool isClearNear(const Loop& outline, const Stretch& stretch, std::size_t from, std::size_t to) const;
    /// `isClearEdge` of an arc.
    bool isClearArc(const Loop& outline, std::size_t edge) const;
};

} // namespace Near
