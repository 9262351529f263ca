#pragma once

#include "PolykernBody.h"

#include <optional>

namespace ZeltGe {

/// Where a line passes through a face.
struct FaceCrossing
{
    Polykern::Face* face = nullptr;
    /// From the point of the line, along its direction.
    double distance = 0.0;
    /// The half-edge that starts at the vertex that was hit, or the one that was hit; else null.
    Polykern::Edge* edge = nullptr;
};

/// None when `line` misses the face by more than `LengthMM` or runs along its plane.
std::optional<FaceCrossing> CrossingOf(const Polykern::Line3d& line, Polykern::Face& face);

} // namespace ZeltGe
