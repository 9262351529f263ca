#include "ZelxExtEdge.h"

#include "KvGe.h"
#include "ZelxEpsLength.h"

#include <algorithm>

namespace {

using Piece = ZelxExtEdgePiece;

double ParamOf(const KvGePoint2d& point, const KvGeVector2d& axis)
{
    return point.asVector().dotProduct(axis);
}

KvGeLineSeg2d LineOf(const Piece& piece)
{
    return {piece.m_ptStart, piece.m_ptEnd};
}

/// The flag of an end after an edge's end with the flag `mover` has taken its place.
Piece::EndFlag FlagAfterMove(Piece::EndFlag flag, Piece::EndFlag mover)
{
    return flag == Piece::eFlagged && mover == Piece::eUnflagged ? Piece::eMoved : mover;
}

GeoAttr AttrOfEnd(GeoAttr attr, Piece::EndFlag flag)
{
    return flag == Piece::eFlagged ? attr : attr | ZelxDirPoint::kMovedEnd;
}

/// Exactly the same, where the host's comparison of vectors would allow for its tolerance.
bool IsSameAxis(const KvGeVector2d& axis, const KvGeVector2d& other)
{
    return axis.x == other.x && axis.y == other.y;
}

/// The parameter of end `end` of the pieces, counting the start of each piece and then its end.
double ParamOfEnd(const ZelxExtEdgeBlocks& pieces, int end, const KvGeVector2d& axis)
{
    const Piece& piece = pieces[end / 2];
    return ParamOf(end % 2 == 0 ? piece.m_ptStart : piece.m_ptEnd, axis);
}

/// Whether the ends of the pieces from `first` up to `beyond`, each start and then its end, never fall
/// along the axis.
bool EndsRiseAlong(ZelxExtEdgeBlocks::const_iterator first, ZelxExtEdgeBlocks::const_iterator beyond,
                   const KvGeVector2d& axis)
{
    if (first == beyond)
        return true;
    double previous = ParamOf(first->m_ptStart, axis);
    for (; first != beyond; ++first) {
        const double start = ParamOf(first->m_ptStart, axis);
        const double end = ParamOf(first->m_ptEnd, axis);
        if (!(previous <= start && start <= end))
            return false;
        previous = end;
    }
    return true;
}

} // namespace

/// On a piece, its ends included, or else in the gap before it. The last gap lies before no piece.
struct ZelxExtEdge::Place
{
    int piece = 0;
    bool isInGap = true;
};

bool ZelxExtEdge::ExtendEdge(const KvGePoint2d& start, const KvGePoint2d& end, bool flag,
                             const KvGeVector2d& direction)
{
    if (start == end)
        return true;

    const KvGeVector2d axis = direction.normal();
    if (!m_Pieces.empty() && ParamOf(start, axis) == ParamOf(end, axis))
        AddEdge(start, end, false, (end - start).normal());
    else
        AddEdge(start, end, flag, axis);
    return true;
}

void ZelxExtEdge::RemoveNullEdges()
{
    m_Pieces.EraseIf(
        [](const Piece& piece) { return piece.m_ptStart.distanceTo(piece.m_ptEnd) < gZelxEpsLength; });
}

void ZelxExtEdge::GetPoints(std::vector<ZelxDirPoint>& points, GeoAttr attr) const
{
    for (const Piece& piece : m_Pieces) {
        if (piece.m_nStartFlag == Piece::eUnflagged || piece.m_nEndFlag == Piece::eUnflagged)
            continue;
        const KvGeVector2d direction = LineOf(piece).direction();
        points.emplace_back(KvGe::to3d(piece.m_ptStart), AttrOfEnd(attr, piece.m_nStartFlag), direction);
        points.emplace_back(KvGe::to3d(piece.m_ptEnd), AttrOfEnd(attr, piece.m_nEndFlag), direction);
    }
}

void ZelxExtEdge::GetIntersectionPoints(const ZelxExtEdge& other, std::vector<ZelxDirPoint>& points,
                                        GeoAttr attr) const
{
    for (const Piece& piece : m_Pieces) {
        const KvGeLineSeg2d line = LineOf(piece);
        for (const Piece& otherPiece : other.m_Pieces) {
            const KvGeLineSeg2d otherLine = LineOf(otherPiece);
            KvGePoint2d crossing;
            if (!line.intersectWith(otherLine, crossing))
                continue;
            points.emplace_back(KvGe::to3d(crossing), attr, otherLine.direction());
            points.emplace_back(KvGe::to3d(crossing), attr, line.direction());
        }
    }
}

/// The first piece with an end at the point's parameter, else the last piece or gap beyond whose start the
/// point lies.
ZelxExtEdge::Place ZelxExtEdge::Locate(const KvGePoint2d& point, const KvGeVector2d& axis) const
{
    if (m_risingAlong && IsSameAxis(*m_risingAlong, axis))
        return Search(point, axis);

    const double param = ParamOf(point, axis);
    Place place;
    int index = 0;
    for (const Piece& piece : m_Pieces) {
        const double start = ParamOf(piece.m_ptStart, axis);
        const double end = ParamOf(piece.m_ptEnd, axis);
        if (param == start || param == end)
            return {index, false};
        if (param > end)
            place = {index + 1, true};
        else if (param > start)
            place = {index, false};
        ++index;
    }
    return place;
}

/// `Locate` by halving, where the ends never fall along the axis. The first end that the parameter does
/// not exceed is then the first at the parameter if any is, and otherwise it follows the last end that
/// the parameter exceeds: after a start the point lies on its piece, after an end in the gap beyond.
ZelxExtEdge::Place ZelxExtEdge::Search(const KvGePoint2d& point, const KvGeVector2d& axis) const
{
    const double param = ParamOf(point, axis);
    const int end = m_Pieces.PartitionPointOfEnds(
        [&axis, param](const KvGePoint2d& pieceEnd) { return ParamOf(pieceEnd, axis) < param; });
    if (end < 2 * EdgesCount() && ParamOfEnd(m_Pieces, end, axis) == param)
        return {end / 2, false};
    return {end / 2, end % 2 == 0};
}

/// Forgets the rising axis unless the ends of `piece`, just set, keep the order with their neighbours'.
void ZelxExtEdge::KeepOrderAround(int piece)
{
    if (!m_risingAlong)
        return;

    const int first = std::max(piece - 1, 0);
    const int beyond = std::min(piece + 2, EdgesCount());
    if (!EndsRiseAlong(m_Pieces.IteratorAt(first), m_Pieces.IteratorAt(beyond), *m_risingAlong))
        m_risingAlong.reset();
}

void ZelxExtEdge::AddEdge(KvGePoint2d start, KvGePoint2d end, bool flag, KvGeVector2d axis)
{
    const bool piecesRunBackwards = !m_Pieces.empty() && ParamOf(m_Pieces.front().m_ptStart, axis) >
                                                             ParamOf(m_Pieces.back().m_ptEnd, axis);
    if (piecesRunBackwards)
        axis.negate();
    if (ParamOf(start, axis) > ParamOf(end, axis))
        std::swap(start, end);

    if (!m_risingAlong || !IsSameAxis(*m_risingAlong, axis))
        m_risingAlong =
            EndsRiseAlong(m_Pieces.begin(), m_Pieces.end(), axis) ? std::optional(axis) : std::nullopt;

    const Piece::EndFlag endFlag = flag ? Piece::eFlagged : Piece::eUnflagged;
    const Piece edge{start, end, endFlag, endFlag};
    const Place startPlace = Locate(start, axis);
    const Place endPlace = Locate(end, axis);
    if (startPlace.isInGap && endPlace.isInGap && startPlace.piece == endPlace.piece) {
        m_Pieces.Insert(startPlace.piece, edge);
        KeepOrderAround(startPlace.piece);
    } else if (startPlace.piece < EdgesCount()) {
        MergeEdge(edge, startPlace, endPlace);
        KeepOrderAround(startPlace.piece);
    }
}

void ZelxExtEdge::MergeEdge(const Piece& edge, Place start, Place end)
{
    Piece& merged = m_Pieces[start.piece];
    if (start.isInGap && merged.m_ptStart.distanceTo(edge.m_ptStart) > gZelxEpsLength) {
        merged.m_ptStart = edge.m_ptStart;
        merged.m_nStartFlag = FlagAfterMove(merged.m_nStartFlag, edge.m_nStartFlag);
    }

    if (end.isInGap) {
        merged.m_ptEnd = edge.m_ptEnd;
        merged.m_nEndFlag = FlagAfterMove(merged.m_nEndFlag, edge.m_nEndFlag);
    } else {
        merged.m_ptEnd = m_Pieces[end.piece].m_ptEnd;
        merged.m_nEndFlag = m_Pieces[end.piece].m_nEndFlag;
    }

    const int lastCovered = end.isInGap ? end.piece - 1 : end.piece;
    if (lastCovered > start.piece)
        m_Pieces.Erase(start.piece + 1, lastCovered + 1);
}
