#pragma once

#include "ZelrHwIData.h"
#include "detail/Tangents.h"

#include <optional>
#include <vector>

/// Turns the corners of a bar into the axis of the bent bar. A circle is placed at every corner and at both
/// ends, the circles are joined by tangents, caps close the ends, and the axis is where these lines meet.
class ZelrBentAxis
{
public:
    /// Takes the real diameter and the hook angles from `bar`.
    ZelrBentAxis(ZelrHwIData bar, double bendDiameter, double endDiameter);

    /// The axis, at the level of the first point; empty for fewer than two points. Nothing when there are
    /// fewer values than points or two circles have no tangent.
    std::optional<std::vector<KvGePoint3d>> Build(const std::vector<KvGePoint3d>& points,
                                                  const std::vector<double>& values) const;

    static void WriteAxis(const std::vector<KvGePoint3d>& axis, ZelrHwIData bar);

private:
    std::vector<Circle> BendCircles(const std::vector<KvGePoint2d>& points,
                                    const std::vector<double>& values) const;
    std::optional<std::vector<KvGeLine2d>> TangentLines(const std::vector<Circle>& circles) const;
    KvGeLine2d Cap(const KvGeLine2d& line, const Circle& end, const Circle& neighbour) const;

    double m_halfBarValue;
    double m_halfInnerValue;
    double m_halfEndValue;
    double m_startAngle;
    double m_endAngle;
};
