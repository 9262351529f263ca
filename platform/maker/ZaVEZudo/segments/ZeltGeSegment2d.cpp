#include "ZeltGeSegments.h"

#include <algorithm>

namespace ZeltGe {
namespace {

std::unique_ptr<KvGeLinearEnt2d> LineOf(const SingleSegment2d& segment, bool extended)
{
    if (extended)
        return std::make_unique<KvGeLine2d>(segment.GetFirstPoint(), segment.GetLastPoint());
    return std::make_unique<KvGeLineSeg2d>(segment.GetFirstPoint(), segment.GetLastPoint());
}

} // namespace

KvGePoint2d SingleSegment2d::GetPointAt(double offset) const
{
    const auto curve = GetCurve();
    return curve->evalPoint(curve->paramAtLength(0.0, offset));
}

KvGePoint2d SingleSegment2d::GetClosestPoint(const KvGePoint2d& point, bool extended) const
{
    return GetPointAt(GetClosestPointOffset(point, extended));
}

double SingleSegment2d::GetClosestPointOffset(const KvGePoint2d& point, bool extended) const
{
    const auto curve = GetCurve();
    const double param = extended ? curve->paramOf(point) : curve->interval().clamp(curve->paramOf(point));
    return std::copysign(curve->length(0.0, param), param);
}

KvGeVector2d SingleSegment2d::GetTangent(const KvGePoint2d& point) const
{
    const auto curve = GetCurve();
    return curve->firstDerivative(curve->paramOf(point)).normal();
}

void SingleSegment2d::GetPerpVectors(KvGeVector2d& start, KvGeVector2d& middle, KvGeVector2d& end) const
{
    const auto curve = GetCurve();
    const auto leftAt = [&](double param) { return curve->firstDerivative(param).normal().perpVector(); };
    const double endParam = curve->interval().upperBound();
    start = leftAt(0.0);
    middle = leftAt(endParam / 2.0);
    end = leftAt(endParam);
}

int SingleSegment2d::IntersectWith(const SingleSegment2d& other, KvGePoint2d& first, KvGePoint2d& second,
                                   bool extended) const
{
    KvGeCircArc2d arc;
    KvGeCircArc2d otherArc;
    const bool isCurved = GetCircArcSegment(arc, extended);
    const bool otherIsCurved = other.GetCircArcSegment(otherArc, extended);

    int count = 0;
    if (isCurved && otherIsCurved)
        arc.intersectWith(otherArc, count, first, second);
    else if (isCurved)
        arc.intersectWith(*LineOf(other, extended), count, first, second);
    else if (otherIsCurved)
        otherArc.intersectWith(*LineOf(*this, extended), count, first, second);
    else if (LineOf(*this, extended)->intersectWith(*LineOf(other, extended), first))
        count = 1;
    return count;
}

std::vector<SingleSegment2d> SingleSegment2d::Divide(int count) const
{
    const double length = GetLength();
    std::vector<SingleSegment2d> pieces;
    pieces.reserve(std::max(count, 0));
    for (int index = 0; index < count; ++index)
        pieces.push_back(Piece(length * index / count, length * (index + 1) / count));
    return pieces;
}

bool SingleSegment2d::Extend(double atStart, double atEnd, bool mayClose)
{
    const double length = GetLength();
    KvGeCircArc2d circle;
    const bool reachesRound = GetCircArcSegment(circle, true) && atStart + length + atEnd >= circle.length();
    if (reachesRound && !mayClose)
        return false;

    if (reachesRound)
        SetDefinitionType(eCircle);
    else if (GetSegmentType() != eCircle)
        *this = Piece(-atStart, length + atEnd);
    return true;
}

SingleSegment2d SingleSegment2d::Piece(double fromOffset, double toOffset) const
{
    if (GetSegmentType() == eCircle && toOffset - fromOffset >= GetLength())
        return *this;

    SingleSegment2d piece;
    piece.Set(IsLineSegment() ? eLine : eArc, GetPointAt(fromOffset),
              GetPointAt((fromOffset + toOffset) / 2.0), GetPointAt(toOffset));
    return piece;
}

} // namespace ZeltGe
