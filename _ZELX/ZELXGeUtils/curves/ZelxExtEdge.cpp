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
double ParamOfEnd(const std::vector<Piece>& pieces, int end, const KvGeVector2d& axis)
{
    const Piece& piece = pieces[end / 2];
    return ParamOf(end % 2 == 0 ? piece.m_ptStart : piece.m_ptEnd, axis);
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
    std::erase_if(m_Pieces, [](const Piece& piece) {
        return piece.m_ptStart.distanceTo(piece.m_ptEnd) < gZelxEpsLength;
    });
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
    for (int index = 0; index < EdgesCount(); ++index) {
        const double start = ParamOf(m_Pieces[index].m_ptStart, axis);
        const double end = ParamOf(m_Pieces[index].m_ptEnd, axis);
        if (param == start || param == end)
            return {index, false};
        if (param > end)
            place = {index + 1, true};
        else if (param > start)
            place = {index, false};
    }
    return place;
}

/// `Locate` by halving, where the ends never fall along the axis. The first end that the parameter does
/// not exceed is then the first at the parameter if any is, and otherwise it follows the last end that
/// the parameter exceeds: after a start the point lies on its piece, after an end in the gap beyond.
ZelxExtEdge::Place ZelxExtEdge::Search(const KvGePoint2d& point, const KvGeVector2d& axis) const
{
    const double param = ParamOf(point, axis);
    int end = 0;
    for (int beyond = 2 * EdgesCount(); end < beyond;) {
        const int middle = end + (beyond - end) / 2;
        if (ParamOfEnd(m_Pieces, middle, axis) < param)
            end = middle + 1;
        else
            beyond = middle;
    }
    if (end < 2 * EdgesCount() && ParamOfEnd(m_Pieces, end, axis) == param)
        return {end / 2, false};
    return {end / 2, end % 2 == 0};
}

bool ZelxExtEdge::RiseAlong(const KvGeVector2d& axis) const
{
    for (int end = 1; end < 2 * EdgesCount(); ++end) {
        if (!(ParamOfEnd(m_Pieces, end - 1, axis) <= ParamOfEnd(m_Pieces, end, axis)))
            return false;
    }
    return true;
}

/// Forgets the rising axis unless the ends of `piece`, just set, keep the order with their neighbours'.
void ZelxExtEdge::KeepOrderAround(int piece)
{
    if (!m_risingAlong)
        return;

    const int firstEnd = std::max(2 * piece - 1, 0);
    const int lastEnd = std::min(2 * piece + 2, 2 * EdgesCount() - 1);
    for (int end = firstEnd + 1; end <= lastEnd; ++end) {
        if (!(ParamOfEnd(m_Pieces, end - 1, *m_risingAlong) <= ParamOfEnd(m_Pieces, end, *m_risingAlong))) {
            m_risingAlong.reset();
            return;
        }
    }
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
        m_risingAlong = RiseAlong(axis) ? std::optional(axis) : std::nullopt;

    const Piece::EndFlag endFlag = flag ? Piece::eFlagged : Piece::eUnflagged;
    const Piece edge{start, end, endFlag, endFlag};
    const Place startPlace = Locate(start, axis);
    const Place endPlace = Locate(end, axis);
    if (startPlace.isInGap && endPlace.isInGap && startPlace.piece == endPlace.piece) {
        m_Pieces.insert(m_Pieces.begin() + startPlace.piece, edge);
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
        m_Pieces.erase(m_Pieces.begin() + start.piece + 1, m_Pieces.begin() + lastCovered + 1);
}
