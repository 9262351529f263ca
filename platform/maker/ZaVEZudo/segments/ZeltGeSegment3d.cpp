#include "ZeltGeEpsilon.h"
#include "ZeltGeSegments.h"

#include <limits>
#include <tuple>

namespace ZeltGe {
namespace {

constexpr double kRelativeRounding = 16 * std::numeric_limits<double>::epsilon();

std::array<double, 3> Rounded(const KvGePoint3d& point)
{
    const KvGePoint3d steps = point / g_eps.General();
    return {std::round(steps.x), std::round(steps.y), std::round(steps.z)};
}

auto SortKey(const Segment3d& segment)
{
    const KvGePoint3d& second =
        segment.IsLineSegment() ? KvGePoint3d::kOrigin : segment.GetCurveSecondPoint();
    return std::tuple(segment.GetSegmentType(), Rounded(segment.GetFirstPoint()),
                      Rounded(segment.GetCircleThirdPoint()), Rounded(second));
}

} // namespace

Segment3d& Segment3d::operator=(const Segment2d& segment)
{
    Set(segment.GetDefinitionType(), KvGe::to3d(segment.GetFirstPoint()),
        KvGe::to3d(segment.GetCurveSecondPoint()), KvGe::to3d(segment.GetCircleThirdPoint()));
    return *this;
}

bool Segment3d::SetArcSegment(const KvGePoint3d& start, const KvGePoint3d& end, const KvGeLine3d& axis,
                              double slack)
{
    const KvGePoint3d center = axis.closestPointTo(start);
    const double radius = center.distanceTo(start);
    if (axis.direction().isZeroLength() || radius < g_eps.Length())
        return false;

    const KvGeCircArc3d circle(center, axis.direction(), start - center, radius);
    const double rounding = kRelativeRounding * radius;
    if (circle.distanceTo(end) > g_eps.Length() + rounding + slack)
        return false;

    if (start.distanceTo(end) < g_eps.Length())
        Set(eCircle, start, circle.evalPoint(KvGe::kHalfPi), circle.evalPoint(KvGe::kPi));
    else
        Set(eArc, start, circle.evalPoint(circle.paramOf(end) / 2.0), end);
    return true;
}

bool Segment3d::operator<(const Segment3d& other) const
{
    return SortKey(*this) < SortKey(other);
}

bool SingleSegment3d::Extend(bool atStart, const KvGePlane& plane)
{
    const KvGeRay3d continuation =
        atStart ? KvGeRay3d(GetFirstPoint(), -AsVector()) : KvGeRay3d(GetLastPoint(), AsVector());
    KvGePoint3d reached;
    if (!IsLineSegment() || !plane.intersectWith(continuation, reached))
        return false;

    if (atStart)
        SetLineSegment(reached, GetLastPoint());
    else
        SetLineSegment(GetFirstPoint(), reached);
    return true;
}

} // namespace ZeltGe
