#pragma once

#include "kvge_export.h"

/// The distances below which two points, and two vectors, count as equal.
class KvGeTol
{
public:
    double equalPoint() const { return m_equalPoint; }
    double equalVector() const { return m_equalVector; }
    void setEqualPoint(double distance) { m_equalPoint = distance; }
    void setEqualVector(double distance) { m_equalVector = distance; }

private:
    double m_equalPoint = 1e-10;
    double m_equalVector = 1e-10;
};

struct KVGE_EXPORT KvGeContext
{
    /// The tolerance of every operation that is given no other.
    static KvGeTol gTol;
};
