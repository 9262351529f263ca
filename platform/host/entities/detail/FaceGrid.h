#pragma once

// Faces filed by their corners are found by the cells of a grid that their boxes meet, so that finding
// those a new face may meet costs what lies near it.

#include "LoopBoxes.h"

#include <optional>

namespace Near {

using CornerIndex = KvDbRegion::CornerIndex;

/// Empties the grid, and sizes its cells by the boxes of the faces that are to come first: as large as they
/// are on average.
void StartGrid(CornerIndex& index, const std::vector<Box>& boxes);

/// Puts the face with the lasting number `id` in the cells that its box meets.
void AddToGrid(CornerIndex& index, std::size_t id, const Box& box);

/// The lasting numbers of the faces whose boxes may meet `box`: each that does, some that don't, each once,
/// in no order. Nothing where the box meets so many cells that every face is sooner looked at.
std::optional<std::vector<std::size_t>> FacesInCellsOf(const CornerIndex& index, const Box& box);

} // namespace Near
