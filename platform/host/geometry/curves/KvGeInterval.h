#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// A range of parameters. A side without a bound is infinite, as both are at first.
class KvGeInterval
{
public:
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();
    static constexpr double kDefaultTolerance = 1e-12;

    explicit KvGeInterval(double tolerance = kDefaultTolerance) : m_tolerance(tolerance) {}
    KvGeInterval(double lower, double upper, double tolerance = kDefaultTolerance)
        : m_lower(lower), m_upper(upper), m_tolerance(tolerance)
    {}

    double lowerBound() const { return m_lower; }
    double upperBound() const { return m_upper; }
    double length() const { return m_upper - m_lower; }
    bool isBounded() const { return std::isfinite(length()); }
    bool contains(double value) const
    {
        return value >= m_lower - m_tolerance && value <= m_upper + m_tolerance;
    }
    /// The value of the range that is nearest to `value`.
    double clamp(double value) const { return std::max(m_lower, std::min(value, m_upper)); }

    /// Keeps the tolerance.
    void set(double lower, double upper) { *this = {lower, upper, m_tolerance}; }

private:
    double m_lower = -kUnbounded;
    double m_upper = kUnbounded;
    double m_tolerance;
};
