#pragma once

#include "KvGePoint3d.h"
#include "PolykernBody.h"

namespace ZeltGe {

/// `tool` with the faces that nearly lie in a face of `solid` moved into its plane; `tool` as it is
/// when that would spoil it.
Polykern::Body WithLiftedFaces(Polykern::Body tool, const Polykern::Body& solid);

/// Of the lumps that the solids have on the side of the normal, removes the one nearest to `point`.
void RemoveNearestLump(std::span<Polykern::Body* const> solids, const Polykern::Plane& plane,
                       const KvGePoint3d& point);

} // namespace ZeltGe
