#pragma once

#include "detail/FarParts.h"

namespace Polykern {

/// Takes the faces of the groups gone out of the list of the groups' faces (`FarGroups::groupFaces`), once
/// the list is longer than the places of the body's faces (by which `groupOfFace` is indexed) by more than a
/// quarter of them: so that the list, and a copy of the far groups, grows with the body, not with every group
/// that the booleans dropped since it was last walked, and is looked over only once for so many faces gone.
/// The faces of each group keep their order, and the groups theirs; only where each group's faces begin in
/// the list changes.
void dropFacesOfGroupsGone(FarGroups& groups);

/// Makes the group of number `number` gone, as where it went with the near parts of a boolean, and its holes
/// with it: their numbers stay as gaps, and they leave the tables by place.
void makeGroupGone(FarGroups& groups, int number);

} // namespace Polykern
