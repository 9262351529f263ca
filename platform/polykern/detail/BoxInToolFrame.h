#pragma once

#include "detail/BooleanOperands.h"
#include "detail/BoxFrame.h"

#include <algorithm>
#include <cmath>

namespace Polykern {

/// Boxes of a turned frame, such as the index's, measured against one box in the tool's frame. The box round
/// the corners of a box placed in the tool's frame one by one costs some two dozen products a corner; the
/// same box follows from the box's middle and half-widths through the one turn that takes the frame into
/// the tool's, to within rounding. So the turn tells first, with room for that rounding, where a box lies
/// clearly apart or clearly not, and only where it can't tell are the corners placed. It keeps the frames and
/// the box that it is given, which must outlive it.
class BoxInToolFrame
{
public:
    BoxInToolFrame(const BoxFrame& frame, const ToolFrame& tool, const OrientedBox& toolBox)
        : m_frame(frame), m_tool(tool),
          m_toolBox(toolBox), m_toolBoxLow{toolBox.low.x, toolBox.low.y, toolBox.low.z},
          m_toolBoxHigh{toolBox.high.x, toolBox.high.y, toolBox.high.z}
    {
        const Vector3d* toolAxes[3] = {&tool.along, &tool.across, &tool.normal};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                m_turn[row][column] = frame.axes[column] % *toolAxes[row];
                m_turnSizes[row][column] = std::abs(m_turn[row][column]);
            }
            m_shift[row] = -(tool.origin.asVector() % *toolAxes[row]);
        }
        m_fixedSize = sizeOf(tool.origin.asVector()) + sizeOf(toolBox.low) + sizeOf(toolBox.high);
    }

    /// Whether the box in the tool's frame round the corners of `box`, a box of the turned frame, each placed
    /// in the world and then in the tool's frame, lies apart from the tool's box as
    /// `OrientedBox::isApartFrom` tells with `gap`. Always what placing the corners gives.
    bool isApart(const OrientedBox& box, double gap) const
    {
        switch (apartByTurn(box, gap)) {
        case Tells::apart:
            return true;
        case Tells::near:
            return false;
        case Tells::nothing:
            break;
        }
        const auto inToolFrame = [this](const Point3d& point) { return m_tool.placeOf(point); };
        return boxRoundCorners(box, m_frame, inToolFrame).isApartFrom(m_toolBox, gap);
    }

private:
    enum class Tells
    {
        apart,
        near,
        nothing
    };

    /// The room left for rounding, as a share of the sizes of the coordinates met: each corner placed and
    /// the turn round the middle go through a few sums of products, each off by a few units in the last
    /// place of the largest term, far less than this.
    static constexpr double kRoundingShare = 1e-10;

    Tells apartByTurn(const OrientedBox& box, double gap) const
    {
        const double size = sizeOf(box.low) + sizeOf(box.high) + std::abs(gap) + m_fixedSize;
        // Where a coordinate is not finite, the comparisons below tell nothing sound.
        if (!std::isfinite(size))
            return Tells::nothing;
        const double room = kRoundingShare * size;
        const Vector3d middle = (box.low + box.high) / 2.0;
        const Vector3d half = (box.high - box.low) / 2.0;
        bool isClearlyNear = true;
        for (int row = 0; row < 3; ++row) {
            const double* turn = m_turn[row];
            const double* width = m_turnSizes[row];
            const double centre = turn[0] * middle.x + turn[1] * middle.y + turn[2] * middle.z + m_shift[row];
            const double reach = width[0] * half.x + width[1] * half.y + width[2] * half.z;
            const double above = m_toolBoxLow[row] - (centre + reach);
            const double below = (centre - reach) - m_toolBoxHigh[row];
            const double farther = std::max(above, below);
            if (farther > gap + room)
                return Tells::apart;
            if (farther > gap - room)
                isClearlyNear = false;
        }
        return isClearlyNear ? Tells::near : Tells::nothing;
    }

    static double sizeOf(const Vector3d& place)
    {
        return std::abs(place.x) + std::abs(place.y) + std::abs(place.z);
    }

    const BoxFrame& m_frame;
    const ToolFrame& m_tool;
    const OrientedBox& m_toolBox;
    double m_toolBoxLow[3];
    double m_toolBoxHigh[3];
    double m_turn[3][3];      ///< By the tool's axis and the frame's.
    double m_turnSizes[3][3]; ///< The sizes of those shares.
    double m_shift[3];        ///< Where the world's origin lies along the tool's axes.
    /// The sum of the sizes of the coordinates of the tool frame's origin and the tool's box.
    double m_fixedSize = 0.0;
};

} // namespace Polykern
