#pragma once

#include "detail/FarPartsReturn.h"
#include "detail/NearFaces.h"

#include <span>

// What the records of a boolean do where closing the gaps in the stores moves faces: they follow them to
// their new places, so that they hold for the body as it stands.
namespace Polykern {

/// Closes the gaps in `topology`'s stores once far parts are put back, noting in `report` where `groups`,
/// which the far parts were picked from, list each face that moves, and whether faces were dropped. Only
/// faces of far groups and of `band`, where it stayed in the body, move then, as every other face was
/// released; the band in `report` gets its faces in their new places, with their boxes.
void closeGapsNoting(Topology& topology, const FarGroups& groups, PutBackReport& report,
                     const OutlineBand* band = nullptr);

/// Names each face that moved by its new place in `groups`, whose faces are `faces`.
void followMovedFaces(FarGroups& groups, std::span<const MovedGroupFace> moved, PartStore<Face>& faces);

/// Files `face`, which is to move to `place`, under that place; while it still stands in its old one.
void refileMovedFace(NearFacesIndex& index, const Face& face, int place);

} // namespace Polykern
