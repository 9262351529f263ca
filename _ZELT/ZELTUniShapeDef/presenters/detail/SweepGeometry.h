#pragma once

// How a cross section stands on a path and passes its corners.

#include "KvGeMatrix3d.h"

#include <optional>

class ZELTCrossSection;
class ZeLTPath;

namespace ZeltShape {

/// The path's first derivative at its start; nothing when that is zero or there is no segment.
std::optional<KvGeVector3d> StartDirection(const ZeLTPath& path);

/// Carries the section's plane to `origin`, with its normal along `direction` and its X axis towards `up`.
KvGeMatrix3d FrameAcross(const KvGePoint3d& origin, const KvGeVector3d& direction, const KvGeVector3d& up);

/// A distance from the path that no point of the cross section exceeds.
double ReachOf(const ZELTCrossSection& crossSection);

/// The plane in which two straight pieces meet.
struct Mitre
{
    KvGePoint3d corner;
    KvGeVector3d normal; ///< Points forward along the path.
    double extension;    ///< How far each piece must run past the corner to fill the plane.
};

/// Nothing where the path runs straight on or straight back.
std::optional<Mitre> MitreAt(const KvGePoint3d& corner, const KvGeVector3d& incoming,
                             const KvGeVector3d& outgoing, double reach, const KvGeTol& tolerance);

/// One straight piece of a path.
struct MitredRun
{
    KvGePoint3d start;
    KvGePoint3d end;
    std::optional<Mitre> startMitre;
    std::optional<Mitre> endMitre;

    KvGeVector3d vector() const { return end - start; }

    /// The piece before it is cut, extended past both mitres.
    KvGePoint3d uncutStart() const;
    KvGeVector3d uncutVector() const;

    /// The piece that follows, still without a mitre at its end.
    MitredRun continuedTo(const KvGePoint3d& next) const { return {end, next, endMitre, std::nullopt}; }
};

} // namespace ZeltShape
