#include "KvGeCurve.h"

#include "detail/Reach.h"

#include <algorithm>

namespace KvGe {

template <class Space>
void Curve<Space>::getInterval(KvGeInterval& range) const
{
    range.set(interval().lowerBound(), interval().upperBound());
}

template <class Space>
auto Curve<Space>::closestPointTo(const Point& point, const KvGeTol& tol) const -> Point
{
    return evalPoint(interval().clamp(paramOf(point, tol)));
}

template <class Space>
double Curve<Space>::distanceTo(const Point& point, const KvGeTol& tol) const
{
    return closestPointTo(point, tol).distanceTo(point);
}

template <class Space>
bool Curve<Space>::isOn(const Point& point, const KvGeTol& tol) const
{
    const double magnitude = point.asVector().length() + firstDerivative(0.0).length();
    return distanceTo(point, tol) <= Reach(tol, magnitude);
}

template <class Space>
bool Curve<Space>::isClosed(const KvGeTol& tol) const
{
    const KvGeInterval range = interval();
    if (!range.isBounded())
        return false;

    const Point start = evalPoint(range.lowerBound());
    const double reach = Reach(tol, start.asVector().length() + length());
    return length() > 2.0 * reach && start.distanceTo(evalPoint(range.upperBound())) <= reach;
}

template <class Space>
double Curve<Space>::length() const
{
    return length(interval().lowerBound(), interval().upperBound());
}

template <class Space>
double Curve<Space>::length(double fromParam, double toParam, double /*tolerance*/) const
{
    return std::abs(toParam - fromParam) * firstDerivative(0.0).length();
}

template <class Space>
double Curve<Space>::paramAtLength(double fromParam, double distance, bool forward,
                                   double /*tolerance*/) const
{
    const double speed = firstDerivative(fromParam).length();
    if (speed == 0.0)
        return fromParam;
    return fromParam + (forward ? distance : -distance) / speed;
}

template <class Space>
auto Curve<Space>::getSamplePoints(int count) const -> std::vector<Point>
{
    const KvGeInterval range = interval().isBounded() ? interval() : KvGeInterval(0.0, 1.0);
    const double step = range.length() / std::max(count - 1, 1);
    std::vector<Point> points;
    points.reserve(std::max(count, 0));
    for (int index = 0; index < count; ++index)
        points.push_back(evalPoint(range.lowerBound() + index * step));
    return points;
}

template class Curve<Space2d>;
template class Curve<Space3d>;

} // namespace KvGe
