/*
 * Turns relative tolerances into absolute ones, so that equality and order both work from the
 * larger of a pair.
 */
#include "ZelxGeDoubleWithEps.h"

#include <algorithm>
#include <cmath>

namespace ZelxGe {
namespace {

double CommonEps(const DoubleWithEps& one, const DoubleWithEps& other)
{
    return std::max(one.GetAbsoluteEps(), other.GetAbsoluteEps());
}

} // namespace

void DoubleWithEps::SetEps(double eps, bool relative)
{
    m_dEps = eps;
    m_bRelativeEps = relative;
}

double DoubleWithEps::GetAbsoluteEps() const
{
    return m_bRelativeEps ? std::abs(m_dEps * m_dValue) : m_dEps;
}

bool DoubleWithEps::operator==(const DoubleWithEps& other) const
{
    return std::abs(m_dValue - other.m_dValue) <= CommonEps(*this, other);
}

bool DoubleWithEps::operator<(const DoubleWithEps& other) const
{
    // With 10 and 10.5 and a common tolerance of 1, neither 10 < 9.5 nor 10.5 < 9 holds, so
    // neither sorts first.
    return m_dValue < other.m_dValue - CommonEps(*this, other);
}

} // namespace ZelxGe
