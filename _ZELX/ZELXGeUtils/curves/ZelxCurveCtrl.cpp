#include "ZelxCurveCtrl.h"

#include "KvDbArc.h"

#include <memory>

namespace {

// Each answers null for a curve of another kind.

const KvGeCircArc3d* AsArc(const KvGeCurve3d* curve)
{
    return dynamic_cast<const KvGeCircArc3d*>(curve);
}

KvGeCircArc3d* AsArc(KvGeCurve3d* curve)
{
    return dynamic_cast<KvGeCircArc3d*>(curve);
}

const KvGeLineSeg3d* AsLine(const KvGeCurve3d* curve)
{
    return dynamic_cast<const KvGeLineSeg3d*>(curve);
}

KvGeLineSeg3d* AsLine(KvGeCurve3d* curve)
{
    return dynamic_cast<KvGeLineSeg3d*>(curve);
}

/// Calls the action for the curve's kind, and answers whether there is one.
template <class Curve, class LineAction, class ArcAction>
bool ByKind(Curve* curve, LineAction onLine, ArcAction onArc)
{
    if (auto* line = AsLine(curve))
        onLine(*line);
    else if (auto* arc = AsArc(curve))
        onArc(*arc);
    else
        return false;
    return true;
}

/// The point whose parameter is `share` of the sum of the curve's bounds.
bool GetPointByBounds(const KvGeCurve3d* curve, double share, KvGePoint3d& point)
{
    if (!curve || !curve->interval().isBounded())
        return false;
    const KvGeInterval range = curve->interval();
    point = curve->evalPoint((range.lowerBound() + range.upperBound()) * share);
    return true;
}

double AngleOf(const KvGeCircArc3d& arc, const KvGePoint3d& point)
{
    return arc.refVec().signedAngleTo(point - arc.center(), arc.normal());
}

/// The angle of `point`, moved by a turn towards the arc's other end when it is more than a turn from it.
double EndAngleOf(const KvGeCircArc3d& arc, const KvGePoint3d& point, double otherEnd)
{
    const double angle = AngleOf(arc, point);
    if (otherEnd - angle > KvGe::kTwoPi)
        return angle + KvGe::kTwoPi;
    return angle - otherEnd > KvGe::kTwoPi ? angle - KvGe::kTwoPi : angle;
}

KvDbEntity* CreateArcEntity(const KvGeCircArc3d& arc)
{
    if (arc.isClosed())
        return new KvDbCircle(arc.center(), arc.normal(), arc.radius());

    const KvGeVector3d entityXAxis = KvGeMatrix3d::planeToWorld(arc.normal()) * KvGeVector3d::kXAxis;
    const double offset = entityXAxis.signedAngleTo(arc.refVec(), arc.normal());
    return new KvDbArc(arc.center(), arc.normal(), arc.radius(), arc.startAng() + offset,
                       arc.endAng() + offset);
}

KvDbHatch* CreateSolidHatch(const KvDbHatch::Edge& edge)
{
    auto hatch = std::make_unique<KvDbHatch>();
    hatch->setDatabaseDefaults();
    hatch->setNormal(KvGeVector3d::kZAxis);
    hatch->setElevation(0.0);
    hatch->setPattern(KvDbHatch::kPreDefined, L"SOLID");
    hatch->setHatchStyle(KvDbHatch::kNormal);
    hatch->setAssociative(true);
    hatch->appendLoop(KvDbHatch::kDefault, {edge});
    return hatch.release();
}

} // namespace

bool ZelxCurveCtrl::GetStartPoint(const KvGeCurve3d* curve, KvGePoint3d& point)
{
    const auto readStart = [&](const auto& lineOrArc) { point = lineOrArc.startPoint(); };
    return ByKind(curve, readStart, readStart);
}

bool ZelxCurveCtrl::GetEndPoint(const KvGeCurve3d* curve, KvGePoint3d& point)
{
    const auto readEnd = [&](const auto& lineOrArc) { point = lineOrArc.endPoint(); };
    return ByKind(curve, readEnd, readEnd);
}

bool ZelxCurveCtrl::GetCenterPoint(const KvGeCurve3d* curve, KvGePoint3d& point)
{
    const KvGeCircArc3d* arc = AsArc(curve);
    if (!arc)
        return false;
    point = arc->center();
    return true;
}

bool ZelxCurveCtrl::GetMidPoint(const KvGeCurve3d* curve, KvGePoint3d& point)
{
    return GetPointByBounds(curve, 1.0 / 2.0, point);
}

bool ZelxCurveCtrl::GetMidMidPoint(const KvGeCurve3d* curve, KvGePoint3d& point)
{
    return GetPointByBounds(curve, 1.0 / 4.0, point);
}

bool ZelxCurveCtrl::SetStartPoint(KvGeCurve3d* curve, const KvGePoint3d& point)
{
    return ByKind(
        curve, [&](KvGeLineSeg3d& line) { line.set(point, line.endPoint()); },
        [&](KvGeCircArc3d& arc) { arc.setAngles(EndAngleOf(arc, point, arc.endAng()), arc.endAng()); });
}

bool ZelxCurveCtrl::SetEndPoint(KvGeCurve3d* curve, const KvGePoint3d& point)
{
    return ByKind(
        curve, [&](KvGeLineSeg3d& line) { line.set(line.startPoint(), point); },
        [&](KvGeCircArc3d& arc) { arc.setAngles(arc.startAng(), EndAngleOf(arc, point, arc.startAng())); });
}

bool ZelxCurveCtrl::SetStartEndPoint(KvGeCurve3d* curve, const KvGePoint3d& start, const KvGePoint3d& end)
{
    return ByKind(
        curve, [&](KvGeLineSeg3d& line) { line.set(start, end); },
        [&](KvGeCircArc3d& arc) { arc.setAngles(AngleOf(arc, start), AngleOf(arc, end)); });
}

bool ZelxCurveCtrl::SetMidPoint(KvGeCurve3d* curve, const KvGePoint3d& point)
{
    KvGeCircArc3d* arc = AsArc(curve);
    if (arc && CanCreateCircle(arc->startPoint(), point, arc->endPoint()))
        arc->set(arc->startPoint(), point, arc->endPoint());
    return true;
}

bool ZelxCurveCtrl::SetMidMidPoint(KvGeCurve3d* curve, const KvGePoint3d& point)
{
    KvGeCircArc3d* arc = AsArc(curve);
    KvGePoint3d middle;
    KvGePoint3d center;
    double radius = 0.0;
    KvGeVector3d normal;
    if (GetMidPoint(arc, middle) &&
        CanCreateCircle(arc->startPoint(), middle, point, &center, &radius, &normal))
        arc->set(center, normal, radius);
    return true;
}

bool ZelxCurveCtrl::CanCreateCircle(const KvGePoint3d& first, const KvGePoint3d& second,
                                    const KvGePoint3d& third, KvGePoint3d* center, double* radius,
                                    KvGeVector3d* normal, double* angle)
{
    const bool twoCoincide =
        first.distanceTo(second) == 0.0 || first.distanceTo(third) == 0.0 || second.distanceTo(third) == 0.0;
    if (twoCoincide || KvGeLine3d(first, second).isOn(third))
        return false;

    const KvGeCircArc3d arc(first, second, third);
    if (center)
        *center = arc.center();
    if (radius)
        *radius = arc.radius();
    if (normal)
        *normal = arc.normal();
    if (angle)
        *angle = std::abs(arc.endAng() - arc.startAng());
    return true;
}

KvGeCurve3d* ZelxCurveCtrl::CreateCircle(const KvGePoint3d& first, const KvGePoint3d& second,
                                         const KvGePoint3d& third)
{
    KvGePoint3d center;
    double radius = 0.0;
    KvGeVector3d normal;
    if (!CanCreateCircle(first, second, third, &center, &radius, &normal))
        return nullptr;
    return new KvGeCircArc3d(center, normal, (first - center).normal(), radius);
}

KvGeCurve3d* ZelxCurveCtrl::CreateArc(const KvGePoint3d& first, const KvGePoint3d& second,
                                      const KvGePoint3d& third)
{
    return CanCreateCircle(first, second, third) ? new KvGeCircArc3d(first, second, third) : nullptr;
}

KvGeCurve3d* ZelxCurveCtrl::CreateCircle(const KvGePoint3d& center, double diameter)
{
    return new KvGeCircArc3d(center, -KvGeVector3d::kZAxis, diameter / 2.0);
}

KvDbEntity* ZelxCurveCtrl::CreateEntity(const KvGeCurve3d* curve)
{
    if (const KvGeLineSeg3d* line = AsLine(curve))
        return new KvDbLine(line->startPoint(), line->endPoint());
    const KvGeCircArc3d* arc = AsArc(curve);
    return arc ? CreateArcEntity(*arc) : nullptr;
}

KvDbHatch* ZelxCurveCtrl::CreateFillEntity(const KvGeCurve3d* curve)
{
    if (const KvGeLineSeg3d* line = AsLine(curve))
        return CreateSolidHatch({KvDbLine(line->startPoint(), line->endPoint())});
    const KvGeCircArc3d* arc = AsArc(curve);
    return arc && arc->radius() != 0.0 ? CreateSolidHatch({*arc}) : nullptr;
}
