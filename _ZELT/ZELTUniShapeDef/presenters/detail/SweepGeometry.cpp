/*
 * Works out how a flat cross section is set across a path, and how far straight pieces must
 * overrun a corner so that one mitre plane can trim them both. The section's reach determines the
 * extension stored in a mitre, and a run adds the extensions at its two ends to its own length. A
 * run without a mitre at an end gets no extension there.
 */
#include "presenters/detail/SweepGeometry.h"

#include "ZELTCrossSection.h"
#include "ZeLTPath.h"

#include <algorithm>

namespace ZeltShape {
namespace {

double ExtensionOf(const std::optional<Mitre>& mitre)
{
    return mitre ? mitre->extension : 0.0;
}

} // namespace

std::optional<KvGeVector3d> StartDirection(const ZeLTPath& path)
{
    if (path.numVerts() < 2)
        return std::nullopt;
    KvGeVector3d direction;
    path.getFirstDeriv(0.0, direction);
    return direction.isZeroLength() ? std::nullopt : std::optional(direction);
}

KvGeMatrix3d FrameAcross(const KvGePoint3d& origin, const KvGeVector3d& direction, const KvGeVector3d& up)
{
    const KvGeVector3d zAxis = direction.normal();
    // The X axis is the part of `up` square to the path. When `up` lies along the path nothing is
    // left of it, and a perpendicular of the path's own stands in.
    const KvGeVector3d across = up.orthoProject(zAxis);
    const KvGeVector3d yAxis =
        zAxis.crossProduct(across.isZeroLength() ? zAxis.perpVector() : across).normal();
    return KvGeMatrix3d().setCoordSystem(origin, yAxis.crossProduct(zAxis), yAxis, zAxis);
}

double ReachOf(const ZELTCrossSection& crossSection)
{
    KvGePoint2d maxCorner;
    KvGePoint2d minCorner;
    crossSection.getGeomExtents(maxCorner, minCorner);
    // The farther side counts on each axis: corners (30, 10) and (-40, -5) give hypot(40, 10),
    // about 41.2.
    return std::hypot(std::max(maxCorner.x, -minCorner.x), std::max(maxCorner.y, -minCorner.y));
}

std::optional<Mitre> MitreAt(const KvGePoint3d& corner, const KvGeVector3d& incoming,
                             const KvGeVector3d& outgoing, double reach, const KvGeTol& tolerance)
{
    const KvGeVector3d axis = incoming.crossProduct(outgoing);
    if (axis.isZeroLength(tolerance))
        return std::nullopt;
    const double halfTurn = incoming.angleTo(outgoing) / 2.0;
    // At a right-angled corner tan(45°) is 1, so the extension equals the reach. It grows steeply
    // as the turn nears a reversal.
    return Mitre{corner, incoming.normal().rotateBy(halfTurn, axis), reach * std::tan(halfTurn)};
}

KvGePoint3d MitredRun::uncutStart() const
{
    return start - vector().normal() * ExtensionOf(startMitre);
}

KvGeVector3d MitredRun::uncutVector() const
{
    // A run of 100 with extensions 5 and 3 becomes 108 long, beginning 5 before its start.
    return vector() + vector().normal() * (ExtensionOf(startMitre) + ExtensionOf(endMitre));
}

} // namespace ZeltShape
