#pragma once

#include "KvDbRegion.h"

/// Combines `second` into `first` as `Combined` does, to the same faces and holes in the same order, each
/// loop from the same corner and every coordinate to the bit, but overlays `second` only with the loops
/// of `first` that could change or be filed otherwise: those whose boxes meet its box, those near other
/// loops but for holes that stand with the holes they come near, and those that an overlay of their own does
/// not give back as they are, unless their orbits tell what it gives. The others stay as they are or take the
/// next loops of their orbits, or go where the operation takes all of them. `notes` holds those of the faces
/// of `first`, or is empty, and is kept beside them, as `corners` is while faces are filed by their corners
/// and `filing` always. False, with `first` unchanged, when the modeller fails.
bool CombineInto(std::vector<KvDbRegion::Face>& first, std::vector<KvDbRegion::FaceNote>& notes,
                 KvDbRegion::CornerIndex& corners, KvDbRegion::FaceFiling& filing,
                 KvDb::BoolOperType operation, const std::vector<KvDbRegion::Face>& second);
