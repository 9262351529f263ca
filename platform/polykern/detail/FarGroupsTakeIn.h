#pragma once

#include "detail/FarGroups.h"

#include <vector>

// Faces with holes that a far group takes in: a boss's top, say, whose one hole the group's walls go through.
namespace Polykern {

/// Where the stores of the groups ended before some were grown.
struct GrownGroups
{
    int groups = 0;
    int faces = 0; ///< In `groupFaces`.
    int holes = 0; ///< In `groupHoles`.

    static GrownGroups endOf(const FarGroups& groups);
};

/// Takes into the groups from number `firstGroup` on each face with holes whose holes, all of them, lie in
/// one of those groups, and whose outline leads, through faces without holes that are in none of the
/// groups before `firstGroup`, only into holes of faces with holes other than itself and never into an
/// outline: a group grown through it then still meets the rest of the body in holes alone. Such a face is
/// then a face without holes to the groups, and its holes are gone. Returns their numbers. The groups are
/// to be grown again.
std::vector<int> takeInHoldersOfOneGroup(FarGroups& groups, const std::vector<ContourOfEdge>& holeOfEdge,
                                         int firstGroup);

/// Drops the groups grown since `grown`, whose faces go back to no group and whose holes to none, and
/// returns the numbers of those holes that are not gone. What `settle` noted of them is taken back, but for
/// the widest group left as it stands, which stays as wide.
std::vector<int> dropGroupsGrownSince(FarGroups& groups, const GrownGroups& grown);

} // namespace Polykern
