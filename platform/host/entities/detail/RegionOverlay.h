#pragma once

#include "KvDbRegion.h"

#include <optional>

/// The area that a loop encloses, whichever way it runs. None when it is flat or crosses itself.
std::vector<KvDbRegion::Face> FacesWithin(const KvDbRegion::Loop& loop);

/// The result of a boolean operation on areas in one plane. Nothing when the modeller fails.
std::optional<std::vector<KvDbRegion::Face>> Combined(const std::vector<KvDbRegion::Face>& first,
                                                      KvDb::BoolOperType operation,
                                                      const std::vector<KvDbRegion::Face>& second);

/// Combines `second` into `first` as `Combined` does, but only the loops of `first` whose boxes come near
/// `second` go through the overlay: the faces and holes far from it stay as they are, or go where the
/// operation takes all of them. `boxes` holds those of the loops of `first`, or is empty, and is kept
/// beside them. False, with both unchanged, when the modeller fails.
bool CombineInto(std::vector<KvDbRegion::Face>& first, std::vector<KvDbRegion::LoopBoxes>& boxes,
                 KvDb::BoolOperType operation, const std::vector<KvDbRegion::Face>& second);
