#pragma once

#include "ZeltGeMultiBody.h"

#include <vector>

namespace ZelxGe::detail {

/// The rigid motions that may carry B onto A, without repeats: those that carry a flat face of B onto an
/// equal one of A, among the faces of the rarest area. None when the areas of the bodies' faces differ.
std::vector<KvGeMatrix3d> TransformsBetweenFaces(const ZeltGe::MultiBody& bodyA,
                                                 const ZeltGe::MultiBody& bodyB);

} // namespace ZelxGe::detail
