#pragma once

// Faces are found by the cells of a grid that their boxes meet, so that finding those a new face may meet
// costs what lies near it: those filed by their corners, and those that a union must look at.

#include "LoopBoxes.h"

#include <optional>

namespace Near {

using FaceCells = KvDbRegion::FaceCells;

/// Empties the grid, and sizes its cells by the boxes of the faces that are to come first: as large as they
/// are on average.
void StartGrid(FaceCells& grid, const std::vector<Box>& boxes);

/// Puts the face with the number `id` in the cells that its box meets.
void AddToGrid(FaceCells& grid, std::size_t id, const Box& box);

/// The numbers of the faces whose boxes may meet `box`: each that does, some that don't, each once, by
/// rising number. Nothing where the box meets so many cells that every face is sooner looked at.
std::optional<std::vector<std::size_t>> FacesInCellsOf(const FaceCells& grid, const Box& box);

} // namespace Near
