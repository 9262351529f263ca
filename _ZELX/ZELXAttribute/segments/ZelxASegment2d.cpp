/*
 * Straightens nearly horizontal or vertical segments while their end points are being set. A new
 * first or third point is compared with the one already stored, so the order of setting decides
 * which of the two gives way. Other points pass unchanged.
 */
#include "ZelxASegment2d.h"

#include "ZELTJobSettings.h"
#include "ZeltUnit.h"
#include "ZelxEpsLength.h"

#include <cmath>

namespace {

double SnapToleranceInJobUnit()
{
    // The preset value stands if the conversion writes nothing.
    double tolerance = gZelxEpsLength;
    ConvertLengthValue(L"mm", FORMWORK_JOBSET().lengthUnit, gZelxEpsLength, tolerance);
    return tolerance;
}

/// A point that is near `reference` in both directions stays where it is.
void ZelxSnapToAxis(const KvGePoint2d& reference, KvGePoint2d& point)
{
    const double tolerance = SnapToleranceInJobUnit();
    const double width = std::abs(point.x - reference.x);
    const double height = std::abs(point.y - reference.y);
    // With a tolerance of 0.1, a point 50 across and 0.04 up takes the reference's y; at exactly
    // 0.1 up it stays.
    if (width > tolerance && height < tolerance)
        point.y = reference.y;
    else if (height > tolerance && width < tolerance)
        point.x = reference.x;
}

} // namespace

bool ZelxASegment2d::SetValue(long par, const KvGePoint2d& value, int index)
{
    KvGePoint2d point = value;
    if (par == ZELX_PAR_FIRSTPOINT)
        ZelxSnapToAxis(GetCircleThirdPoint(), point);
    else if (par == ZELX_PAR_CIRCLETHIRDPOINT)
        ZelxSnapToAxis(GetFirstPoint(), point);
    return ZelxTSegmentAttribute::SetValue(par, point, index);
}
