#pragma once

#include "ZeltGeMultiBody.h"

#include <vector>

namespace ZelxGe::detail {

/// The rigid motions that may carry B onto A, without repeats: those that carry a flat face of B onto an
/// equal one of A, among the faces of the rarest area. None when the areas of the bodies' faces differ.
/// Areas, and the entries of two motions, that are chained by steps within their tolerance count as one;
/// the motions come in the order of their entries, row by row.
std::vector<KvGeMatrix3d> TransformsBetweenFaces(const ZeltGe::MultiBody& bodyA,
                                                 const ZeltGe::MultiBody& bodyB);

} // namespace ZelxGe::detail
