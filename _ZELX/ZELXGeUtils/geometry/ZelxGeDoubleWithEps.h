#pragma once

#include "ZELXGeUtils_export.h"

namespace ZelxGe {

/// A number with a tolerance, which is absolute or a factor of the number. Two compare within the larger
/// of their tolerances, so a sorted container takes close ones for one key: the first inserted.
class ZELXGEUTILS_EXPORT DoubleWithEps
{
public:
    DoubleWithEps() = default;
    DoubleWithEps(double value, double eps, bool relative)
        : m_dValue(value), m_dEps(eps), m_bRelativeEps(relative)
    {}

    double GetVal() const { return m_dValue; }
    void SetVal(double value) { m_dValue = value; }

    double GetEps() const { return m_dEps; }
    bool IsRelativeEps() const { return m_bRelativeEps; }
    void SetEps(double eps, bool relative);
    double GetAbsoluteEps() const;

    bool operator==(const DoubleWithEps& other) const;
    bool operator<(const DoubleWithEps& other) const;

private:
    double m_dValue = 0.0;
    double m_dEps = 0.0;
    bool m_bRelativeEps = false;
};

} // namespace ZelxGe
