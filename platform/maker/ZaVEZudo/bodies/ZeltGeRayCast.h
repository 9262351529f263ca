#pragma once

#include "PolykernBody.h"
#include "ZaVEZudo_export.h"

namespace ZeltGe {

/// The first face that `ray` meets from its point on, or null. Of faces that it meets in one place, this
/// is the one that it enters most squarely; a face that it runs along does not count.
///
/// `edge` becomes a half-edge of that face when the ray passes within `LengthMM` of its start vertex or,
/// unless it is a bridge, of any point of it. Otherwise it becomes null.
ZAVEZUDO_EXPORT Polykern::Face* GetIntersectedFace(const Polykern::Body& body, const Polykern::Line3d& ray,
                                                   Polykern::Edge*& edge);

} // namespace ZeltGe
