#pragma once

#include "model/detail/Vertices.h"

namespace ZeltShape {

/// Whether every point within `outline`, closed by repetition, taken as its chords and of doubled signed area
/// `area`, lies nearer than `distance` to one of its edges, so that nothing of it is left shrunk by that
/// much. The inside is cut into trapezoids by an upright wall through each corner, up and down to the edges
/// next to it, and each point of a trapezoid is bounded in how far it lies from the nearer of the two edges
/// that make its floor and its ceiling. It answers no wherever it cannot tell: where the bound comes to the
/// distance, as where a point's nearest edge is neither its trapezoid's floor nor its ceiling, and where the
/// outline touches itself or some corner lies too near an edge for the side it lies on to be told. Its cost
/// follows the number of corners.
bool LiesNearItsEdgesThroughout(const Vertices& outline, double area, double distance);

} // namespace ZeltShape
