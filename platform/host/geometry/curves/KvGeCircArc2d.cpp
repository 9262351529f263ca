/*
 * Carries out the plane arc's work on a space arc in the XY plane: arguments are lifted with
 * `to3d`, `m_arc` does the computing, and results drop back with `to2d`. The sense of the arc is
 * held only in the normal, +Z for counter-clockwise and -Z for clockwise, so angles grow along the
 * arc either way.
 */
#include "KvGeCircArc2d.h"

#include "KvGeBulge.h"

using KvGe::to2d;
using KvGe::to3d;

namespace {

template <class Curve>
bool IntersectInSpace(const KvGeCircArc3d& arc, const Curve& curve, int& count, KvGePoint2d& first,
                      KvGePoint2d& second, const KvGeTol& tol)
{
    // Starts from the caller's values because the space arc writes only the points it finds; the
    // rest return as they came.
    KvGePoint3d firstInSpace = to3d(first);
    KvGePoint3d secondInSpace = to3d(second);
    const bool found = arc.intersectWith(curve, count, firstInSpace, secondInSpace, tol);
    first = to2d(firstInSpace);
    second = to2d(secondInSpace);
    return found;
}

} // namespace

KvGeCircArc2d::KvGeCircArc2d(const KvGePoint2d& center, double radius)
    : KvGeCircArc2d(center, radius, 0.0, KvGe::kTwoPi)
{}

// With the normal at -Z, angle π/2 from the X axis points to -Y.
KvGeCircArc2d::KvGeCircArc2d(const KvGePoint2d& center, double radius, double startAngle, double endAngle,
                             const KvGeVector2d& refVec, bool isClockWise)
    : m_arc(to3d(center), {0.0, 0.0, isClockWise ? -1.0 : 1.0}, to3d(refVec), radius, startAngle, endAngle)
{}

KvGeCircArc2d::KvGeCircArc2d(const KvGePoint2d& start, const KvGePoint2d& through, const KvGePoint2d& end)
    : m_arc(to3d(start), to3d(through), to3d(end))
{}

// Turns the bulge into a third point, so that centre, sense and sweep all follow from the
// three-point constructor.
KvGeCircArc2d::KvGeCircArc2d(const KvGePoint2d& start, const KvGePoint2d& end, double bulge)
    : KvGeCircArc2d(start, KvGe::middleOfSegment(start, end, bulge), end)
{}

bool KvGeCircArc2d::intersectWith(const KvGeLinearEnt2d& line, int& count, KvGePoint2d& first,
                                  KvGePoint2d& second, const KvGeTol& tol) const
{
    const KvGePoint3d origin = to3d(line.pointOnLine());
    // The derivative, unlike a unit direction, keeps the length that a segment needs to end in the
    // right place.
    const KvGeVector3d step = to3d(line.firstDerivative(0.0));
    // The kind of line must survive the lift, since the space arc asks the line itself whether a
    // candidate lies within its bounds. Whatever is neither a segment nor a ray is treated as
    // endless.
    if (line.type() == KvGe::kLineSeg2d)
        return IntersectInSpace(m_arc, KvGeLineSeg3d(origin, step), count, first, second, tol);
    if (line.type() == KvGe::kRay2d)
        return IntersectInSpace(m_arc, KvGeRay3d(origin, step), count, first, second, tol);
    return IntersectInSpace(m_arc, KvGeLine3d(origin, step), count, first, second, tol);
}

bool KvGeCircArc2d::intersectWith(const KvGeCircArc2d& other, int& count, KvGePoint2d& first,
                                  KvGePoint2d& second, const KvGeTol& tol) const
{
    return IntersectInSpace(m_arc, other.m_arc, count, first, second, tol);
}

double KvGeCircArc2d::paramOf(const KvGePoint2d& point, const KvGeTol& tol) const
{
    return m_arc.paramOf(to3d(point), tol);
}

void KvGeCircArc2d::transformBy(const KvGeMatrix2d& matrix)
{
    // Builds the space matrix from the images of the origin and both axes, leaving Z alone. A
    // mirroring still reverses the arc's sense, because the space arc derives its normal anew from
    // its transformed axes.
    m_arc.transformBy(KvGeMatrix3d().setCoordSystem(
        to3d(matrix * KvGePoint2d::kOrigin), to3d(matrix * KvGeVector2d::kXAxis),
        to3d(matrix * KvGeVector2d::kYAxis), KvGeVector3d::kZAxis));
}
