#pragma once

#include "ZelxProfileCtrl.h"

#include <array>

/// Extrudes a profile radially through the ring between two cylinders about a vertical axis, as an
/// opening goes through a curved wall.
class ZELXGEUTILS_EXPORT ZelxProfileCylExtruder : public ZelxProfileCtrl
{
public:
    ZelxProfileCylExtruder() : ZelxProfileCtrl(0) {}

    using ZelxProfileCtrl::MakeBody;
    using ZelxProfileCtrl::SetExtrusion;

    /// Places the profile so that `foothold` lies at the height of `point`, on the inner cylinder in the
    /// direction from `center` to `point`. With `side` the profile reaches clockwise from a left foothold
    /// and counter-clockwise from a right one; without, the other way. The radii may come in either order.
    /// False, with nothing changed, when a radius is zero, a value is not finite, `point` lies on the axis,
    /// or the profile has no height or is wider than the inner cylinder.
    bool SetExtrusion(Foothold foothold, bool side, KvGePoint3d point, const KvGePoint2d& center,
                      double firstRadius, double secondRadius);

    /// With `clip`, cuts away what lies outside the ring; a failure of that is not reported. With `goOn`,
    /// a failure to make the solid is not reported either.
    bool MakeBody(Polykern::Body& body, bool goOn, bool clip);

protected:
    /// The inner and the outer one.
    std::array<Polykern::Body, 2> m_Cylinders;
};
