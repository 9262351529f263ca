#pragma once

#include "KvGeCircArc3d.h"

/// The arc through three points.
class ReGeArc
{
public:
    ReGeArc(const KvGePoint3d& first, const KvGePoint3d& middle, const KvGePoint3d& last, double /*cover*/,
            long /*mode*/)
        : m_arc(first, middle, last)
    {}

    double GetLength() const { return m_arc.length(); }

private:
    KvGeCircArc3d m_arc;
};
