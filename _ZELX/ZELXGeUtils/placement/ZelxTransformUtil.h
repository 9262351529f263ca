#pragma once

#include "KvGe.h"
#include "ZELXGeUtils_export.h"

/// Tells how a transformation acts on what is drawn in the plan.
class ZELXGEUTILS_EXPORT ZelxTransformUtil
{
public:
    explicit ZelxTransformUtil(const KvGeMatrix3d& transform) : m_transform(transform) {}

    /// Whether the plan is turned over.
    bool IsMirror() const;
    /// The identity counts as one.
    bool IsTranslation() const;

    void TransformPoint(KvGePoint2d& point) const;
    /// The signed angles by which the X and the Y axis turn.
    void TransformAxes(double& xTurn, double& yTurn) const;
    /// Adds the turn of the X axis. A mirror negates the angle and adds the turn of the axis that turns less.
    void TransformAngle(double& angle) const;

    /// A mirror swaps left and right if it turns the X axis more than the Y axis, else top and bottom.
    /// A value that is no `ZelxPosition::ZelxFoothold` stays.
    void TransformFoothold(long& foothold) const;
    /// Any mirror swaps left (0) and right (2).
    void TransformHorizontalFoothold(long& foothold) const;
    void TransformAxisPosition(long& position) const { TransformHorizontalFoothold(position); }

private:
    KvGeMatrix3d m_transform;
};
