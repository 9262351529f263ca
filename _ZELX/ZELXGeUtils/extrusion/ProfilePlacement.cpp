/*
 * Decides where a drawn profile lies in space and along which path it is extruded. The drawn
 * profile is turned about z, brought into a frame and then shifted by an offset; Placement joins
 * these three steps. Footholds name points on the box around the profile, and SetPoint and
 * SetLevel shift the offset until such a point lies where it is wanted. They measure the state at
 * the time of the call, so profile, orientation, path and rotation should be set before them.
 */
#include "ZelxEpsLength.h"
#include "ZelxGeCast.h"
#include "ZelxGeFunctions.h"
#include "ZelxProfileCtrl.h"
#include "detail/Finite.h"
#include "detail/FootholdGrid.h"

#include <cmath>

using namespace ZelxGe::detail;

namespace {

bool IsTurn(double angle)
{
    return std::abs(angle) > ZelxGe::kAngleTolerance;
}

KvGeMatrix3d ClockwiseTurn(double angle, const KvGePoint3d& center)
{
    // Positive angles turn clockwise seen from above, hence the minus: a quarter turn about the
    // origin takes (1,0) to (0,-1).
    return IsTurn(angle) ? KvGeMatrix3d::rotation(-angle, KvGeVector3d::kZAxis, center) : KvGeMatrix3d();
}

KvGeMatrix3d Frame(const KvGeVector3d& xAxis, const KvGeVector3d& yAxis, const KvGeVector3d& zAxis)
{
    return KvGeMatrix3d().setCoordSystem(KvGePoint3d::kOrigin, xAxis, yAxis, zAxis);
}

/// The frame of someone who looks along `direction`: x to the right, y up and z towards the viewer.
KvGeMatrix3d FrameAcross(const KvGeVector3d& direction)
{
    const KvGeVector3d zAxis = -direction.normal();
    const KvGeVector2d horizontal = ZelxGe::CastXY(zAxis);
    // Along a vertical path no horizontal direction is left from which to derive the x axis, so
    // the world's X and Y serve instead.
    if (horizontal.length() <= gZelxEpsLength)
        return Frame(KvGeVector3d::kXAxis, KvGeVector3d::kYAxis, zAxis);

    // Looking along (0,1,0) gives z = (0,-1,0), x = (1,0,0) and y = z cross x = (0,0,1).
    const KvGeVector3d xAxis = ZelxGe::CastXY(horizontal.normal().perpVector(), 0.0);
    return Frame(xAxis, zAxis.crossProduct(xAxis).normal(), zAxis);
}

/// Of the four corners, only the lowest and the highest have the box's heights; the others lie at z 0.
KvGePoint3d PointOfBox(const KvDbExtents& box, GridPlace place)
{
    const KvGePoint3d low = box.minPoint();
    const KvGePoint3d high = box.maxPoint();
    const KvGePoint3d topLeft(low.x, high.y, 0.0);
    const KvGePoint3d bottomRight(high.x, low.y, 0.0);
    const auto midway = [](const KvGePoint3d& from, const KvGePoint3d& to) {
        return from + (to - from) / 2.0;
    };

    // The rows run from top to bottom and the columns from left to right. For a box from (0,0,2)
    // to (4,6,8) the centre is (2,3,5), but the middle of the top row is (2,6,4), because the top
    // left corner counts with z 0.
    const KvGePoint3d grid[GridPlace::kSize][GridPlace::kSize] = {
        {topLeft, midway(topLeft, high), high},
        {midway(low, topLeft), midway(low, high), midway(bottomRight, high)},
        {low, midway(low, bottomRight), bottomRight},
    };
    return grid[place.row][place.column];
}

} // namespace

void ZelxProfileCtrl::SetExtrusion(const KvGeVector3d& extrusion)
{
    if (!IsFinite(extrusion))
        return;
    SetStraightPath(extrusion);
    setTransform();
}

void ZelxProfileCtrl::SetExtrusion(Foothold foothold, const KvGePoint3d& point, const KvGeVector3d& extrusion)
{
    if (!IsFinite(point) || !IsFinite(extrusion))
        return;
    SetExtrusion(extrusion);
    SetPoint(foothold, point);
}

void ZelxProfileCtrl::SetExtrusion(Foothold foothold, const ZelxASingleSegment3d& path)
{
    if (!IsFinite(path))
        return;
    m_Path = path;
    setTransform();
    // SetPoint measures through the new frame, so it has to follow setTransform.
    SetPoint(foothold, path.GetFirstPoint());
}

void ZelxProfileCtrl::SetExtrusion(const ZelxASingleSegment3d& path)
{
    if (!IsFinite(path))
        return;
    m_Path = path;
    // Without a foothold the profile keeps its own axes and is not turned across the path. An
    // offset set earlier stays in force.
    m_mTransform.setToIdentity();
}

void ZelxProfileCtrl::SetProfileNormal(KvGeVector3d normal)
{
    if (IsFinite(normal))
        m_vProfileNormal = normal;
}

void ZelxProfileCtrl::SetOrientation(const KvGeVector3d& xDir, const KvGeVector3d& yDir)
{
    if (!IsFinite(xDir) || !IsFinite(yDir))
        return;
    // The frame is not rebuilt here. Directions set after SetExtrusion reach m_mTransform only
    // with the next call that runs setTransform.
    m_vXDir = xDir;
    m_vYDir = yDir;
}

void ZelxProfileCtrl::SetPoint(Foothold foothold, KvGePoint3d point)
{
    if (!IsFinite(point))
        return;
    // The placed foothold already contains the present offset, so only the difference is added. If
    // it lies at x 3 and is wanted at x 10, the offset grows by 7, and a second call with the same
    // point adds nothing.
    m_vOffset += point - FootholdPoint(foothold, true);
}

void ZelxProfileCtrl::SetLevel(double z)
{
    if (!std::isfinite(z))
        return;
    m_vOffset.z += z - FootholdPoint(ZelxPosition::eCenter, true).z;
}

void ZelxProfileCtrl::SetRotation(double angle, const KvGePoint3d& center)
{
    if (!std::isfinite(angle) || !IsFinite(center))
        return;
    // The turn is only remembered here and takes effect in Placement; RotateProfile changes the
    // drawn profile at once.
    m_dRotation = angle;
    m_ptRotation = center;
}

void ZelxProfileCtrl::SetRotation(double angle, Foothold foothold)
{
    if (!std::isfinite(angle))
        return;
    m_dRotation = angle;
    // The pivot is taken in drawn coordinates, as Placement turns before it applies the frame. A
    // foothold without a place on the grid leaves the previous pivot.
    if (IsTurn(angle))
        GetPoint(foothold, m_ptRotation, false);
}

void ZelxProfileCtrl::RotateProfile(double angle, KvGePoint3d center)
{
    if (!std::isfinite(angle) || !IsFinite(center) || !IsTurn(angle))
        return;

    m_Profile.transformBy(ClockwiseTurn(angle, center));
    m_bExtentsValid = false;
}

void ZelxProfileCtrl::RotateProfile(double angle, Foothold foothold)
{
    RotateProfile(angle, FootholdPoint(foothold, false));
}

const KvDbExtents& ZelxProfileCtrl::GetExtents() const
{
    // The box is measured on first use and then kept. Code that changes m_Profile must reset
    // m_bExtentsValid, or footholds refer to the old shape.
    if (!m_bExtentsValid) {
        m_Extents = KvDbExtents();
        m_Profile.GetGeomExtents(m_Extents);
        m_bExtentsValid = true;
    }
    return m_Extents;
}

void ZelxProfileCtrl::GetPoint(Foothold foothold, KvGePoint3d& point, bool placed) const
{
    // A foothold without a grid place leaves the point as the caller passed it, and it is still
    // transformed below. FootholdPoint passes the origin. A profile without extents also yields
    // the origin.
    if (const std::optional<GridPlace> place = GridPlace::Of(foothold))
        point = GetExtents().isSet() ? PointOfBox(GetExtents(), *place) : KvGePoint3d::kOrigin;
    if (placed)
        point.transformBy(Placement());
}

void ZelxProfileCtrl::GetVector(Foothold from, Foothold to, KvGeVector3d& vector, bool placed) const
{
    vector = FootholdPoint(to, placed) - FootholdPoint(from, placed);
}

void ZelxProfileCtrl::GetExtrusion(Foothold foothold, ZelxASingleSegment3d& way) const
{
    const KvGePoint3d start = FootholdPoint(foothold, true);
    if (m_Path.IsLineSegment()) {
        way.SetLineSegment(start, start + m_Path.AsVector());
        return;
    }

    KvGeCircArc3d arc;
    // A path from which no usable arc can be made is handed out unchanged, not shifted to the
    // foothold.
    if (!m_Path.GetCircArcSegment(arc, false) || arc.radius() == 0.0) {
        way = m_Path;
        return;
    }

    // The way of a foothold is an arc about the same axis, in the plane through its own start. A
    // foothold 12 away from the axis of an arc of radius 10 gives the scale 1.2, and the path's
    // other points move out from the axis by that factor.
    const KvGePoint3d center = KvGePlane(start, arc.normal()).closestPointTo(arc.center());
    const double scale = start.distanceTo(center) / arc.radius();
    const auto beside = [&](const KvGePoint3d& onPath) { return center + (onPath - arc.center()) * scale; };
    way.Set(m_Path.GetSegmentType(), start, beside(m_Path.GetCurveSecondPoint()),
            beside(m_Path.GetLastPoint()));
}

void ZelxProfileCtrl::GetTransformedProfile(ZelxComposedProfile3d& placed) const
{
    placed = m_Profile;
    placed.transformBy(Placement());
}

void ZelxProfileCtrl::setTransform()
{
    if (!HasOrientation()) {
        m_mTransform = FrameAcross(m_Path.StartDir());
        return;
    }

    const KvGeVector3d xAxis = m_vXDir.normal();
    const KvGeVector3d yAxis = m_vYDir.normal();
    // The third axis is derived from the other two, so the order of xDir and yDir decides to which
    // side it points.
    m_mTransform = Frame(xAxis, yAxis, xAxis.crossProduct(yAxis));
}

KvGeVector3d ZelxProfileCtrl::GetProfileNormal() const
{
    // An explicit normal wins, then the one of the orientation, and last the direction in which
    // the path starts.
    if (!m_vProfileNormal.isZeroLength())
        return m_vProfileNormal;
    return HasOrientation() ? m_vXDir.crossProduct(m_vYDir).normal() : m_Path.StartDir();
}

bool ZelxProfileCtrl::HasOrientation() const
{
    return !m_vXDir.isZeroLength() && !m_vYDir.isZeroLength();
}

void ZelxProfileCtrl::SetStraightPath(const KvGeVector3d& extrusion)
{
    m_Path.SetLineSegment(KvGePoint3d::kOrigin, KvGePoint3d::kOrigin + extrusion);
}

KvGePoint3d ZelxProfileCtrl::FootholdPoint(Foothold foothold, bool placed) const
{
    KvGePoint3d point;
    GetPoint(foothold, point, placed);
    return point;
}

KvGeMatrix3d ZelxProfileCtrl::Placement() const
{
    // The rightmost matrix acts first: turn in drawn coordinates, then frame, then offset. The
    // pivot is a drawn point and would be wrong in any other order.
    return KvGeMatrix3d::translation(m_vOffset) * m_mTransform * ClockwiseTurn(m_dRotation, m_ptRotation);
}
