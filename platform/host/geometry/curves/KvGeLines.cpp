#include "KvGeLines.h"

namespace KvGe {
namespace {

/// The multiple of `step` that leads from a point to the line along `otherStep` that is `gap` away.
double StepsToLine(const KvGeVector2d& step, const KvGeVector2d& gap, const KvGeVector2d& otherStep)
{
    return gap.crossProduct(otherStep) / step.crossProduct(otherStep);
}

double StepsToLine(const KvGeVector3d& step, const KvGeVector3d& gap, const KvGeVector3d& otherStep)
{
    const KvGeVector3d normal = step.crossProduct(otherStep);
    return gap.crossProduct(otherStep).dotProduct(normal) / normal.lengthSqrd();
}

} // namespace

template <class Space>
bool LinearEnt<Space>::isParallelTo(const LinearEnt& other, const KvGeTol& tol) const
{
    return m_step.isParallelTo(other.m_step, tol);
}

template <class Space>
bool LinearEnt<Space>::isColinearTo(const LinearEnt& other, const KvGeTol& tol) const
{
    return isParallelTo(other, tol) && Line<Space>(m_origin, m_step).isOn(other.m_origin, tol);
}

template <class Space>
bool LinearEnt<Space>::intersectWith(const LinearEnt& other, Point& point, const KvGeTol& tol) const
{
    if (m_step.isZeroLength(tol) || other.m_step.isZeroLength(tol) || isParallelTo(other, tol))
        return false;

    const double param = StepsToLine(m_step, other.m_origin - m_origin, other.m_step);
    const Point crossing = evalPoint(this->interval().clamp(param));
    if (other.isOn(crossing, tol)) {
        point = crossing;
        return true;
    }

    // At a flat angle the crossing is imprecise and may just miss an end of `other` that lies on this.
    const Point nearestOfOther = other.closestPointTo(crossing, tol);
    if (!this->isOn(nearestOfOther, tol))
        return false;
    point = nearestOfOther;
    return true;
}

template <class Space>
bool LinearEnt<Space>::overlap(const LinearEnt& other, LineSeg<Space>& shared, const KvGeTol& tol) const
{
    if (!isColinearTo(other, tol))
        return false;

    const double offset = paramOf(other.m_origin);
    const double ratio = other.m_step.dotProduct(m_step) / m_step.lengthSqrd();
    const double first = this->interval().clamp(offset + ratio * other.interval().lowerBound());
    const double last = this->interval().clamp(offset + ratio * other.interval().upperBound());
    if (!std::isfinite(last - first) || this->length(first, last) <= tol.equalPoint())
        return false;

    shared.set(evalPoint(std::min(first, last)), evalPoint(std::max(first, last)));
    return true;
}

template <class Space>
typename Space::Point LinearEnt<Space>::evalPoint(double param) const
{
    return m_origin + m_step * param;
}

template <class Space>
typename Space::Vector LinearEnt<Space>::firstDerivative(double /*param*/) const
{
    return m_step;
}

template <class Space>
double LinearEnt<Space>::paramOf(const Point& point, const KvGeTol& /*tol*/) const
{
    const double stepSquared = m_step.lengthSqrd();
    return stepSquared == 0.0 ? 0.0 : (point - m_origin).dotProduct(m_step) / stepSquared;
}

template <class Space>
void LinearEnt<Space>::transformBy(const typename Space::Matrix& matrix)
{
    m_origin.transformBy(matrix);
    m_step.transformBy(matrix).normalize();
}

template class LinearEnt<Space2d>;
template class LinearEnt<Space3d>;

} // namespace KvGe
