/*
 * Judges a transformation by where it sends the X and Y axes. Angles and footholds depend on
 * `IsMirror`, and under a mirror the turns from `TransformAxes` decide which axis is the flipped
 * one.
 */
#include "ZelxTransformUtil.h"

#include "ZelxGeCast.h"
#include "ZelxGeFunctions.h"
#include "detail/FootholdGrid.h"

using ZelxGe::detail::GridPlace;

bool ZelxTransformUtil::IsMirror() const
{
    // Negating x sends the axes to (-1, 0) and (0, 1), whose cross product has z = -1.
    return (m_transform * KvGeVector3d::kXAxis).crossProduct(m_transform * KvGeVector3d::kYAxis).z < 0.0;
}

bool ZelxTransformUtil::IsTranslation() const
{
    return m_transform == KvGeMatrix3d::translation(m_transform.translation());
}

void ZelxTransformUtil::TransformPoint(KvGePoint2d& point) const
{
    ZelxGe::TransformPoint2d(point, m_transform);
}

void ZelxTransformUtil::TransformAxes(double& xTurn, double& yTurn) const
{
    xTurn = ZelxGe::GetSignedAngle(KvGeVector3d::kXAxis, m_transform * KvGeVector3d::kXAxis);
    yTurn = ZelxGe::GetSignedAngle(KvGeVector3d::kYAxis, m_transform * KvGeVector3d::kYAxis);
}

void ZelxTransformUtil::TransformAngle(double& angle) const
{
    if (!IsMirror()) {
        angle +=
            ZelxGe::GetSignedAngle(KvGeVector2d::kXAxis, ZelxGe::CastXY(m_transform * KvGeVector3d::kXAxis));
        return;
    }

    double xTurn = 0.0;
    double yTurn = 0.0;
    TransformAxes(xTurn, yTurn);
    // When x is negated, X turns by π and Y by 0, so an angle of 30° becomes 0 - 30 = -30°.
    angle = (std::abs(xTurn) > std::abs(yTurn) ? yTurn : xTurn) - angle;
}

void ZelxTransformUtil::TransformFoothold(long& foothold) const
{
    std::optional<GridPlace> place = GridPlace::Of(foothold);
    if (!place || !IsMirror())
        return;

    double xTurn = 0.0;
    double yTurn = 0.0;
    TransformAxes(xTurn, yTurn);
    int& swapped = std::abs(xTurn) > std::abs(yTurn) ? place->column : place->row;
    // In that same mirror the column changes from 0 to 2, so top left becomes top right.
    swapped = GridPlace::kLast - swapped;
    foothold = place->Foothold();
}

void ZelxTransformUtil::TransformHorizontalFoothold(long& foothold) const
{
    // The middle is its own mirror image, and values outside the three places stay too.
    if (IsMirror() && (foothold == GridPlace::kFirst || foothold == GridPlace::kLast))
        foothold = GridPlace::kLast - foothold;
}
