#pragma once

#include "ZelrData.h"
#include "ZelrPolygon.h"

/// In radians.
struct ZelrHookAngles
{
    double start = 0.0;
    double end = 0.0;
};

/// A bar as it lies in the world. That of a shape with sub-shapes nests one real bar for each.
class ZELRREINF_EXPORT ZelrRealBar final : public ZelrData
{
public:
    /// The index of the point at which the bar starts.
    static constexpr int kBasePoint = -1;

    ZelrRealBar() : ZelrRealBar(ZelrPolygon(), false, false) {}
    ZelrRealBar(const ZelrPolygon& polygon, bool hasStartHook, bool hasEndHook);

    std::unique_ptr<ZelrData> Clone() const override;

    /// The origin for an index out of range.
    KvGePoint3d GetPoint(int index) const;

    /// From the first point to the second; zero without them.
    KvGeVector3d GetDirection() const;

    /// The unit normal of the plane in which the bar is bent, on the side of `hint`. A straight bar is bent
    /// across `hint` when it has a hook; otherwise the answer is the zero vector.
    KvGeVector3d MakeDirection(const ZelrHookAngles& hooks, const KvGeVector3d& hint) const;

private:
    std::vector<KvGePoint3d> m_points;
};
