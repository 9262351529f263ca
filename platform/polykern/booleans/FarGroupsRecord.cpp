#include "detail/FarParts.h"
#include "detail/FewIndexMap.h"
#include "detail/SameBits.h"
#include "detail/Topology.h"

#include <memory>
#include <utility>
#include <vector>

// What a boolean that keeps its far groups records for the next: the faces that held the far holes and
// whether those that hold them now stand for them, and the record of a copy of the body.
namespace Polykern {

std::shared_ptr<const FarGroupsRecord> copyFarGroupsRecord(const FarGroupsRecord& record, Topology& copy)
{
    const auto holeInCopy = [&](const FarParts::Hole& hole) {
        return FarParts::Hole{copy.counterpartOf(hole.face), copy.counterpartOf(hole.first)};
    };
    auto earlier = std::make_shared<FarGroups>(*record.earlier);
    // The copy files what it makes into a table of its own.
    earlier->holeOfEdge = std::make_shared<std::vector<int>>(*record.earlier->holeOfEdge);
    for (FarGroups::Hole& hole : earlier->holes) {
        if (hole.isGone())
            continue;
        hole.hole = holeInCopy(hole.hole);
        hole.entry = copy.counterpartOf(hole.entry);
    }
    // The faces of the groups gone, which lie between those of others, are never read again.
    for (const FarGroups::Group& group : earlier->groups) {
        for (int face = group.firstFace; face < group.faceEnd; ++face)
            earlier->groupFaces[face] = copy.counterpartOf(earlier->groupFaces[face]);
    }
    for (Face*& face : earlier->otherFaces)
        face = copy.counterpartOf(face);
    FarParts far = record.far;
    far.pickedFrom = earlier;
    for (FarParts::Hole& hole : far.holes)
        hole = holeInCopy(hole);
    for (Face*& face : far.nearFaces)
        face = copy.counterpartOf(face);
    LoopChanges loops = record.loops;
    for (Edge*& contour : loops.newContours)
        contour = copy.counterpartOf(contour);
    for (bridging::MadeBridge& bridge : loops.madeBridges)
        bridge = {copy.counterpartOf(bridge.bridge), copy.counterpartOf(bridge.leaving),
                  copy.counterpartOf(bridge.reaching)};
    for (const Face*& face : loops.facesBridgedAfresh)
        face = copy.counterpartOf(face);
    return std::make_shared<const FarGroupsRecord>(FarGroupsRecord{
        std::move(earlier), std::move(far), record.holders, record.madeFaces, std::move(loops)});
}

bool areHeldAlike(const FarParts& far, const HoleHolders& holders)
{
    constexpr int kNoFace = -1;
    std::vector<int> newOfOld(holders.faces.size(), kNoFace); // by holder: the index of the face now
    FewIndexMap oldOfNew;
    for (std::size_t hole = 0; hole < far.holes.size(); ++hole) {
        const int holder = holders.ofHole[hole];
        const Face* face = far.holes[hole].first->face();
        const int newIndex = Topology::indexOf(face);
        const int oldOfThis = oldOfNew.find(newIndex);
        // A pair met before was compared then.
        if (oldOfThis == holder && newOfOld[holder] == newIndex)
            continue;
        const HoleHolder& old = holders.faces[holder];
        if (oldOfThis != FewIndexMap::kNone || newOfOld[holder] != kNoFace ||
            !isSameBits(face->plane().normal, old.normal) ||
            !isSameBits(face->surface() ? *face->surface() : Surface(), old.surface))
            return false;
        oldOfNew.insert(newIndex, holder);
        newOfOld[holder] = newIndex;
    }
    return true;
}

HoleHolders holdersOf(const FarParts& far)
{
    HoleHolders holders;
    holders.ofHole.reserve(far.holes.size());
    FewIndexMap holderOfFace;
    for (const FarParts::Hole& hole : far.holes) {
        const int faceIndex = Topology::indexOf(hole.face);
        int holder = holderOfFace.find(faceIndex);
        if (holder == FewIndexMap::kNone) {
            holder = static_cast<int>(holders.faces.size());
            holderOfFace.insert(faceIndex, holder);
            const Surface* surface = hole.face->surface();
            holders.faces.push_back({faceIndex, hole.face->plane().normal, surface ? *surface : Surface()});
        }
        holders.ofHole.push_back(holder);
    }
    return holders;
}

} // namespace Polykern
