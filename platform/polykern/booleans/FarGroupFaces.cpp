#include "detail/FarGroupFaces.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Polykern {
namespace {

/// The faces of the groups gone are taken out once the list holds more than one for so many places of the
/// body's store of faces beyond one for each place.
constexpr std::size_t kPlacesForEachGoneFace = 4;

} // namespace

void dropFacesOfGroupsGone(FarGroups& groups)
{
    // No face is in two groups, so the faces of the groups that stand are no more than the places.
    const std::size_t places = groups.groupOfFace.size();
    if (groups.groupFaces.size() <= places + places / kPlacesForEachGoneFace)
        return;
    std::size_t standing = 0;
    for (const FarGroups::Group& group : groups.groups)
        standing += static_cast<std::size_t>(group.faceEnd - group.firstFace);
    std::vector<Face*> kept;
    // Room for the groups that the boolean grows.
    kept.reserve(standing + places / kPlacesForEachGoneFace);
    for (FarGroups::Group& group : groups.groups) {
        const std::span<Face* const> faces = groups.facesOf(group);
        group.firstFace = static_cast<int>(kept.size());
        kept.insert(kept.end(), faces.begin(), faces.end());
        group.faceEnd = static_cast<int>(kept.size());
    }
    groups.groupFaces = std::move(kept);
}

void makeGroupGone(FarGroups& groups, int number)
{
    FarGroups::Group& group = groups.groups[number];
    if (group.firstHole == group.holeEnd)
        ++groups.goneLumpCount;
    group.isGone = true;
    group.isLeftAsItStands = false;
    groups.settle(number);
    groups.lumpsByPlace.erase(number);
    for (const int hole : groups.holesOf(group)) {
        --groups.holeCountOfHolder[groups.holes[hole].holder];
        groups.holesByPlace.erase(hole);
        groups.holes[hole] = {};
        ++groups.goneHoleCount;
    }
    group = {};
    group.isGone = true;
    group.isLeftAsItStands = false;
}

} // namespace Polykern
