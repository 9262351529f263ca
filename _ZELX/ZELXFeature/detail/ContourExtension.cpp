/*
 * Pushes the front of a closed contour forward and reconnects it to the segments behind.
 * `ExtendFront` visits the segments in turn, and `FrontMover` shifts those with both ends ahead of
 * the start, judging by a copy taken before anything moved. A front segment inside the front just
 * shifts, while one at its edge is cut off or lengthened where it meets its neighbour. Segments
 * that collapse stay in place as points until the loop is over, and are erased then.
 */
#include "detail/ContourExtension.h"

#include "ListIndex.h"
#include "ZelxEpsLength.h"

namespace {

/// Where `neighbour`, continued, meets `moved` nearest to its `end`; `end` when they don't meet.
KvGePoint2d MeetingPoint(const ZeltGe::SingleSegment2d& moved, const KvGePoint2d& end,
                         const ZeltGe::SingleSegment2d& neighbour)
{
    KvGePoint2d first;
    KvGePoint2d second;
    const int count = moved.IntersectWith(neighbour, first, second, true);
    if (count == 0)
        return end;
    // A curve can be met twice, and the farther point would drag the corner round to its other
    // side. `second` counts only when two points were found.
    return count > 1 && second.distanceTo(end) < first.distanceTo(end) ? second : first;
}

/// One end of a front segment.
struct End
{
    /// The segment beyond it; none where that is a front segment too, and moves by itself.
    std::optional<std::size_t> neighbour;
    KvGePoint2d before;
    KvGePoint2d after;
};

class FrontMover
{
public:
    FrontMover(ZelxContour& contour, const KvGePoint2d& start, const KvGeVector2d& shift)
        : m_contour(contour), m_unmoved(contour), m_start(start), m_shift(shift)
    {}

    bool IsFront(std::size_t index) const
    {
        // Take the rectangle (0,0), (10,0), (10,5), (0,5) with start (5,0) and shift (3,0). Only
        // the side from (10,0) to (10,5) has both ends ahead, and it moves to x = 13 while its
        // neighbours grow. A point level with the start is not ahead, so a zero shift moves
        // nothing.
        return StartsAhead(index) && StartsAhead(NextIndex(m_contour, index));
    }

    /// True when the segment collapses into a point.
    bool Move(std::size_t index)
    {
        ZelxASegment2d& segment = m_contour[index];
        if (IsFront(PreviousIndex(m_contour, index)) && IsFront(NextIndex(m_contour, index))) {
            segment.Move(m_shift, true, true, true);
            return false;
        }

        // Built from the unmoved copy, since an earlier step may already have changed points in
        // `m_contour`.
        ZelxASingleSegment2d moved = SingleSegmentOf(m_unmoved, index);
        moved.Move(m_shift, true, true, true);
        End start = EndOf(moved, moved.GetFirstPoint(), PreviousIndex(m_contour, index));
        End end = EndOf(moved, moved.GetLastPoint(), NextIndex(m_contour, index));

        const KvGeVector2d chord = end.after - start.after;
        // Neighbours that lean towards each other may cross before the shift is done, which turns
        // the chord round. A front from (-5,0) to (5,0) between 45 degree neighbours, shifted by
        // (0,6), would run from (1,6) to (-1,6). `CornerBetween` then gives (0,5), where the two
        // ways cross.
        const bool collapses = chord.length() < gZelxEpsLength || chord.dotProduct(moved.AsVector()) < 0.0;
        if (collapses) {
            start.after = end.after = CornerBetween(start, end);
            segment.SetLineSegment(start.after);
        } else {
            segment.Set(segment.GetDefinitionType(), start.after, moved.GetCurveSecondPoint(), end.after);
        }

        if (start.neighbour)
            m_contour[*start.neighbour].SetPoint(ZeltGe::eCircleThirdPoint, start.after);
        // A segment ends at the first point of the next one, so this also sets the end of the
        // segment just moved.
        if (end.neighbour)
            m_contour[*end.neighbour].SetPoint(ZeltGe::eFirstPoint, end.after);
        return collapses;
    }

private:
    bool StartsAhead(std::size_t index) const
    {
        return (m_unmoved[index].GetFirstPoint() - m_start).dotProduct(m_shift) > 0.0;
    }

    ZelxASingleSegment2d SingleSegmentOf(const ZelxContour& contour, std::size_t index) const
    {
        return {contour[index], contour[NextIndex(m_contour, index)].GetFirstPoint()};
    }

    End EndOf(const ZelxASingleSegment2d& moved, const KvGePoint2d& movedEnd, std::size_t neighbour) const
    {
        if (IsFront(neighbour))
            return {std::nullopt, movedEnd - m_shift, movedEnd};
        return {neighbour, movedEnd - m_shift,
                MeetingPoint(moved, movedEnd, SingleSegmentOf(m_contour, neighbour))};
    }

    /// Where the ways of the two ends cross.
    static KvGePoint2d CornerBetween(const End& start, const End& end)
    {
        KvGePoint2d corner;
        if (KvGeLine2d(start.before, start.after).intersectWith(KvGeLine2d(end.before, end.after), corner))
            return corner;
        // Parallel ways have no crossing, so the corner goes halfway between the two ends.
        return start.after + (end.after - start.after) / 2.0;
    }

    ZelxContour& m_contour;
    // Shares its indices with `m_contour`, so nothing may be erased or inserted while the mover is
    // at work.
    const ZelxContour m_unmoved;
    KvGePoint2d m_start;
    KvGeVector2d m_shift;
};

void RemoveSegmentsWithoutLength(ZelxContour& contour)
{
    for (auto segment = contour.begin(); segment != contour.end();) {
        const ZelxASegment2d& next = segment + 1 == contour.end() ? contour.front() : *(segment + 1);
        // The last segment is measured to the first point of the contour, which closes it. Any
        // segment shorter than the tolerance goes, not just those that collapsed.
        const bool hasLength = segment->GetFirstPoint().distanceTo(next.GetFirstPoint()) >= gZelxEpsLength;
        segment = hasLength ? segment + 1 : contour.erase(segment);
    }
}

} // namespace

void ExtendFront(ZelxContour& contour, const KvGePoint2d& start, const KvGeVector2d& shift)
{
    FrontMover mover(contour, start, shift);
    bool hasCollapsed = false;
    for (std::size_t index = 0; index < contour.size(); ++index) {
        if (mover.IsFront(index))
            hasCollapsed |= mover.Move(index);
    }
    if (hasCollapsed)
        RemoveSegmentsWithoutLength(contour);
}
