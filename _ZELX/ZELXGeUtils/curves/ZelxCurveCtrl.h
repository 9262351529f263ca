#pragma once

#include "KvDbHatch.h"
#include "KvGe.h"
#include "ZELXGeUtils_export.h"

/// Operations on the host's line segments and arcs. Unless said otherwise, any other curve and a null
/// pointer answer false or null. The caller owns what is created.
class ZELXGEUTILS_EXPORT ZelxCurveCtrl
{
public:
    static bool GetStartPoint(const KvGeCurve3d* curve, KvGePoint3d& point);
    static bool GetEndPoint(const KvGeCurve3d* curve, KvGePoint3d& point);
    /// Of an arc only.
    static bool GetCenterPoint(const KvGeCurve3d* curve, KvGePoint3d& point);
    /// The middle of any bounded curve.
    static bool GetMidPoint(const KvGeCurve3d* curve, KvGePoint3d& point);
    /// The point at half the parameter of the middle: a quarter along a curve whose parameter starts at 0.
    static bool GetMidMidPoint(const KvGeCurve3d* curve, KvGePoint3d& point);

    /// An arc keeps its circle, and its end moves to the point's direction from the centre.
    static bool SetStartPoint(KvGeCurve3d* curve, const KvGePoint3d& point);
    static bool SetEndPoint(KvGeCurve3d* curve, const KvGePoint3d& point);
    static bool SetStartEndPoint(KvGeCurve3d* curve, const KvGePoint3d& start, const KvGePoint3d& end);
    /// An arc becomes the one through its ends and `point`, if there is one. Always answers true.
    static bool SetMidPoint(KvGeCurve3d* curve, const KvGePoint3d& point);
    /// An arc becomes the whole circle through its start, its middle and `point`, if there is one.
    /// Always answers true.
    static bool SetMidMidPoint(KvGeCurve3d* curve, const KvGePoint3d& point);

    /// False, with no output touched, when the points lie on one line. `angle` is the sweep of the arc
    /// from the first through the second to the third, counter-clockwise about `normal`.
    static bool CanCreateCircle(const KvGePoint3d& first, const KvGePoint3d& second, const KvGePoint3d& third,
                                KvGePoint3d* center = nullptr, double* radius = nullptr,
                                KvGeVector3d* normal = nullptr, double* angle = nullptr);
    /// Both start at `first` with angle 0, and are null unless `CanCreateCircle`.
    static KvGeCurve3d* CreateCircle(const KvGePoint3d& first, const KvGePoint3d& second,
                                     const KvGePoint3d& third);
    static KvGeCurve3d* CreateArc(const KvGePoint3d& first, const KvGePoint3d& second,
                                  const KvGePoint3d& third);
    /// Its normal is -Z.
    static KvGeCurve3d* CreateCircle(const KvGePoint3d& center, double diameter);

    /// A `KvDbLine`, a `KvDbArc` or, of a closed arc, a `KvDbCircle`.
    static KvDbEntity* CreateEntity(const KvGeCurve3d* curve);
    /// A solid fill in the XY plane whose one loop is the curve. Null for an arc of radius 0.
    static KvDbHatch* CreateFillEntity(const KvGeCurve3d* curve);
};
