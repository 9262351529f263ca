/*
 * Works out the end points, middle, tangents and length of a line or an arc once, at construction,
 * so that later queries merely read them. The constructor chosen, with two points or three, fixes
 * the type.
 */
#include "ReGeSegmentOperations.h"

#include "KvGeCircArc3d.h"

ReGeSegmentOperations::ReGeSegmentOperations(const KvGePoint3d& first, const KvGePoint3d& last)
    : m_type(kLine)
{
    const KvGeVector3d span = last - first;
    const KvGeVector3d tangent = span.normal();
    m_extends = {first, first + span / 2, last, tangent, tangent, tangent, span.length()};
}

ReGeSegmentOperations::ReGeSegmentOperations(const KvGePoint3d& first, const KvGePoint3d& middle,
                                             const KvGePoint3d& last)
    : m_type(kArc)
{
    const KvGeCircArc3d arc(first, middle, last);
    const auto tangentAt = [&](const KvGePoint3d& point) {
        // The tangent is at right angles to both the arc's normal and the radius to the point.
        return arc.normal().crossProduct(point - arc.center()).normal();
    };
    m_extends = {first, middle, last, tangentAt(first), tangentAt(middle), tangentAt(last), arc.length()};
}

bool ReGeSegmentOperations::GetAbsPoints(KvGePoint3d& first, KvGePoint3d& middle, KvGePoint3d& last) const
{
    first = m_extends.first;
    // For an arc this is the point it was built through, which need not halve it.
    middle = m_extends.middle;
    last = m_extends.last;
    return true;
}
