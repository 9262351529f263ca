#pragma once

#include "PolykernBody.h"

#include "detail/OrientedBox.h"
#include "detail/OutlineBands.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Polykern {

struct FarGroups;

/// The corners of the path that closes a stretch of an outline inside its holder: from the stretch's end
/// in, along the stretch, and out to its start.
inline constexpr int kPathInnerCorners = 2;

/// The most faces of a band, clear of the tool, that a stretch takes in beyond those near it at each end
/// before it gives up looking for a path.
inline constexpr int kMostClearFacesAtAnEnd = 8;

/// The part of a band that a tool reaching its sides takes in: a stretch of each holder's outline that
/// borders every face of the band near the tool, the band's faces between those stretches, and a path of
/// three segments in each holder from the end of its stretch back to its start, which closes it clear of
/// the tool, of the holder's holes and of the rest of its outline. The bottom's stretch and path lie below
/// the top's along the top's normal and run the other way round, as its outline does.
struct BandStretch
{
    /// By holder: the first and the last half-edge of its outline in the stretch.
    std::array<Edge*, 2> firsts{};
    std::array<Edge*, 2> lasts{};
    /// By holder: how many half-edges of its outline the stretch holds.
    std::array<std::size_t, 2> edgeCounts{};
    /// The uprights at the stretch's ends, where the band's faces in it meet those beyond: the half-edge of
    /// the face in it at the top's stretch's start, going down, and at its end, going up.
    std::array<Edge*, 2> uprights{};
    /// The band's faces between the stretches, each once, those across the top's stretch first in its
    /// order.
    std::vector<Face*> faces;
    /// By holder: the path's corners inside it, from the end of the top's stretch to its start, corner for
    /// corner below the top's for the bottom.
    std::array<std::array<Point3d, kPathInnerCorners>, 2> pathCorners;
};

/// The shortest stretch of the outlines of `reached`'s band that takes in each of its faces near the tool,
/// widened at both ends by its faces clear of the tool, one more at a time up to `kMostClearFacesAtAnEnd`,
/// until a path closes it that lies apart by `clearance` from the tool's points flattened onto the top,
/// from every hole of the holders that `groups` know and from the rest of their outlines. Nothing where no
/// face is near, where the faces near are not all between the stretches' ends, where an end does not stand as
/// the side of a slab does (one face across it from the top to the bottom, its upright along the top's
/// normal) or where no path is found.
POLYKERNLIB_EXPORT std::optional<BandStretch>
bandStretchFor(const ReachedBand& reached, const FarGroups& groups, const Body& tool, double clearance);

} // namespace Polykern
