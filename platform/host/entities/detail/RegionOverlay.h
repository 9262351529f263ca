#pragma once

#include "KvDbRegion.h"

#include <optional>

/// The area that a loop encloses, whichever way it runs. None when it is flat or crosses itself.
std::vector<KvDbRegion::Face> FacesWithin(const KvDbRegion::Loop& loop);

/// The result of a boolean operation on areas in one plane. Nothing when the modeller fails.
std::optional<std::vector<KvDbRegion::Face>> Combined(const std::vector<KvDbRegion::Face>& first,
                                                      KvDb::BoolOperType operation,
                                                      const std::vector<KvDbRegion::Face>& second);
