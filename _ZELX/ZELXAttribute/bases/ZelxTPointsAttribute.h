/*
 * Stores a fixed number of points and offers them in two ways: as a whole array, or one by one
 * through the parameter interface with an index. Both ways work on the same array, which derived
 * classes can also reach directly. Indices run from 0 to `kCount` - 1.
 */
#pragma once

#include "ZelxIObjectAttribute.h"
#include "zelx_paramList.h"

#include <array>

/// The base of an attribute that is `kCount` points: the list parameter `ZELX_PAR_POINT`.
/// An index outside the list answers false and touches nothing.
template <int kCount>
class ZEL_INTERFACE ZelxTPointsAttribute : public ZelxIObjectAttribute
{
public:
    using Points = std::array<KvGePoint3d, kCount>;

    const Points& GetPoints() const { return m_points; }
    void SetPoints(const Points& points) { m_points = points; }

    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;

    bool GetParamNum(long par, int& count) const override
    {
        // The count is written even when the answer is false: other parameters are reported as
        // single values.
        count = par == ZELX_PAR_POINT ? kCount : kSingleValue;
        return par == ZELX_PAR_POINT;
    }

    bool GetValue(long par, KvGePoint3d& out, int index) const override
    {
        // Reading another parameter is left to the base class, whereas SetValue refuses it
        // outright.
        if (par != ZELX_PAR_POINT)
            return ZelxIObjectAttribute::GetValue(par, out, index);
        if (!HasPoint(index))
            return false;
        out = m_points[index];
        return true;
    }

    bool SetValue(long par, const KvGePoint3d& value, int index) override
    {
        if (par != ZELX_PAR_POINT || !HasPoint(index))
            return false;
        m_points[index] = value;
        return true;
    }

protected:
    Points m_points;

private:
    // Must be asked before each indexed access, as the array's own operator does not check its
    // range.
    static bool HasPoint(int index) { return index >= 0 && index < kCount; }
};
