/*
 * Sends a profile through a curved wall as a straight extrusion along one radius, then trims the
 * ends to the curve. SetExtrusion builds the two cylinders and the path, and MakeBody has the base
 * class extrude before it cuts the result with those cylinders. Clipping therefore relies on an
 * earlier successful call of the SetExtrusion defined here; the inherited ones leave the cylinders
 * as they were.
 */
#include "ZelxProfileCylExtruder.h"

#include "Attempt.h"
#include "ZelxCircleApproxNum.h"
#include "ZelxEpsLength.h"
#include "ZelxGeCast.h"
#include "detail/Finite.h"
#include "detail/FootholdGrid.h"

#include <algorithm>
#include <cmath>

using namespace ZelxGe::detail;
using Polykern::Body;
using ZelxPosition::ZelxFoothold;

namespace {

constexpr int kInner = 0;
constexpr int kOuter = 1;

/// -1 for the left column, +1 for the right one, otherwise 0.
int SideOf(ZelxFoothold foothold)
{
    const std::optional<GridPlace> place = GridPlace::Of(foothold);
    return place ? place->column - GridPlace::kMiddle : 0;
}

// The turn of the path already accounts for left and right, so only the row still matters when the
// profile is put on it.
ZelxFoothold MiddleOfRow(ZelxFoothold foothold)
{
    const std::optional<GridPlace> place = GridPlace::Of(foothold);
    return place ? GridPlace{place->row, GridPlace::kMiddle}.Foothold() : foothold;
}

/// A ring seen from above, with the number of facets of either rim.
struct Ring
{
    KvGePoint2d center;
    double innerRadius;
    double outerRadius;
    int facetCount;

    /// The level path along `outward` that carries a chord of the inner rim right through the ring, with
    /// room to spare for the facets.
    ZelxASingleSegment3d PathThrough(const KvGeVector2d& outward, double halfChordAngle) const
    {
        // With an inner radius of 5 and a chord of 6, the chord lies 5 * 0.8 = 4 from the axis.
        // The path starts a margin short of that and ends a margin past the outer radius.
        const double margin = innerRadius - innerRadius * std::cos(KvGe::kTwoPi / facetCount);
        const KvGePoint2d start = center + outward * (innerRadius * std::cos(halfChordAngle) - margin);
        const KvGePoint2d end = center + outward * (outerRadius + margin);
        return ZeltGe::SingleSegment3d(ZelxGe::CastXY(start, 0.0), ZelxGe::CastXY(end, 0.0));
    }

    std::array<Body, 2> Cylinders(double bottom, double height) const
    {
        const Polykern::Line3d axis(ZelxGe::CastXY(center, bottom), {0.0, 0.0, height});
        return {Body::cylinder(axis, innerRadius, facetCount), Body::cylinder(axis, outerRadius, facetCount)};
    }
};

} // namespace

bool ZelxProfileCylExtruder::SetExtrusion(Foothold foothold, bool side, KvGePoint3d point,
                                          const KvGePoint2d& center, double firstRadius, double secondRadius)
{
    if (!IsFinite(point) || !IsFinite(center) || !std::isfinite(firstRadius) || !std::isfinite(secondRadius))
        return false;

    const auto [innerRadius, outerRadius] = std::minmax(firstRadius, secondRadius);
    const KvGeVector3d size = GetExtents().maxPoint() - GetExtents().minPoint();
    KvGeVector2d outward = ZelxGe::CastXY(point) - center;
    // The width limit also keeps the argument of asin below from exceeding 1.
    const bool profileFits = GetExtents().isSet() && size.x <= 2.0 * innerRadius;
    if (innerRadius < gZelxEpsLength || !profileFits || outward.length() < gZelxEpsLength)
        return false;

    const Ring ring{center, innerRadius, outerRadius,
                    ZelxCircleApproxNum(outerRadius, KvGe::kTwoPi, m_nLevel)};
    // Building the cylinders can fail, so it comes before the path and placement change. At z 3
    // and a profile height of 2 they span 1 to 5, enough for an unturned profile with either its
    // top or its bottom at 3.
    if (!Attempt([&] { m_Cylinders = ring.Cylinders(point.z - size.y, 2.0 * size.y); }))
        return false;

    const double halfChordAngle = std::asin(size.x / 2.0 / innerRadius);
    outward.normalize().rotateBy(SideOf(foothold) * (side ? halfChordAngle : -halfChordAngle));
    m_Path = ring.PathThrough(outward, halfChordAngle);
    // SetPoint measures the placed profile, so the frame must be worked out first. The path lies
    // at z 0, and the height enters only through the point.
    setTransform();
    SetPoint(MiddleOfRow(foothold), m_Path.GetFirstPoint() + KvGeVector3d::kZAxis * point.z);
    return true;
}

bool ZelxProfileCylExtruder::MakeBody(Body& body, bool goOn, bool clip)
{
    if (!ZelxProfileCtrl::MakeBody(body) && !goOn)
        return false;

    if (clip) {
        // This also runs when the extrusion failed and `goOn` let it pass.
        Attempt([&] {
            body *= m_Cylinders[kOuter];
            body -= m_Cylinders[kInner];
        });
    }
    return true;
}
