#pragma once

#include "model/detail/Vertices.h"

#include <span>
#include <vector>

namespace ZeltShape {

/// The corners of a ring moved so that each of its edges is shifted to its left, and, where asked, whether
/// that turned some edge round, as where the mitre of a corner overshoots an edge too short for the shift.
struct ShiftedCorners
{
    Vertices corners;
    bool someEdgeFlipped;
};

/// The corners of a ring, without the closing repeat, each moved along its mitre so that each edge is
/// shifted to its left by `distance`; a corner where the ring doubles back on itself stays in place, since
/// no move shifts both its edges. Whether an edge turned round is noted only where `notesFlippedEdges`.
/// There is no limit to a mitre: a corner whose edges nearly double back moves very far.
ShiftedCorners ShiftedLeft(const Vertices& corners, double distance, bool notesFlippedEdges);

/// How far rounding may have moved each of `shifted`, the corners of a ring `corners` shifted by `distance`
/// as `ShiftedLeft` shifts them, from where it lies exactly. The mitre of a sharp corner is worked out from
/// two unit normals that nearly cancel, so that a corner moved a length L along it is off by up to some
/// L² / distance times the rounding of the normals, which is the larger where an edge is short beside the
/// size of its coordinates.
std::vector<double> MitreRounding(std::span<const Vertex> corners, std::span<const Vertex> shifted,
                                  double distance);

} // namespace ZeltShape
