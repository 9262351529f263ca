#include "detail/FarGroupsRecord.h"
#include "PolykernFaults.h"
#include "detail/SameBits.h"
#include "detail/Topology.h"

#include <memory>
#include <utility>
#include <vector>

// What a boolean that keeps its far groups records for the next: whether the faces that took the far holes
// stand for those that held them, and the record of a copy of the body and of the body moved.
namespace Polykern {
namespace {

/// Names by its other half each bridge that the far groups or the loop changes of a body just mirrored name:
/// every loop now runs the other way, so that half now leads from where the named one led.
void nameBridgesByOtherHalves(FarGroups& groups, LoopChanges& loops)
{
    for (FarGroups::Hole& hole : groups.holes) {
        if (!hole.isGone())
            hole.entry = hole.entry->partner();
    }
    for (bridging::MadeBridge& made : loops.madeBridges)
        made.bridge = made.bridge->partner();
}

} // namespace

std::shared_ptr<const FarGroupsRecord> copyFarGroupsRecord(const FarGroupsRecord& record, Topology& copy)
{
    const auto holeInCopy = [&](const FarParts::Hole& hole) {
        return FarParts::Hole{copy.counterpartOf(hole.face), copy.counterpartOf(hole.first)};
    };
    auto earlier = std::make_shared<FarGroups>(*record.earlier);
    if (earlier->knownBand) {
        auto band = std::make_shared<KnownBand>(*earlier->knownBand);
        band->outlineBlocks = {}; // they name the corners of the body copied
        earlier->knownBand = std::move(band);
    }
    // The copy files what it makes into a table of its own.
    earlier->holeOfEdge = std::make_shared<std::vector<ContourOfEdge>>(*record.earlier->holeOfEdge);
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
    earlier->nameHoldersOfHoles();
    FarParts far = record.far;
    far.pickedFrom = earlier;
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

bool areHeldAlike(const Body& body, const HoleHolders& holders)
{
    if (holders.takenBy.size() != holders.faces.size())
        return false;
    PartStore<Face>& faces = Topology::of(body).faces();
    for (std::size_t holder = 0; holder < holders.faces.size(); ++holder) {
        const HoleHolder& old = holders.faces[holder];
        const Face& face = faces[holders.takenBy[holder]];
        if (!isSameBits(face.plane().normal, old.normal) ||
            !isSameBits(face.surface() ? *face.surface() : Surface(), old.surface) ||
            faults::takesFallback(faults::Fallback::holderUnlike))
            return false;
    }
    return true;
}

std::shared_ptr<const FarGroupsRecord> movedFarGroupsRecord(const FarGroupsRecord& record,
                                                            HoleHolders holders, const Transf3d& map)
{
    auto earlier = std::make_shared<FarGroups>(*record.earlier);
    if (earlier->knownBand) {
        auto band = std::make_shared<KnownBand>(*earlier->knownBand);
        band->isMoved = true;
        band->outlineBlocks = {};
        earlier->knownBand = std::move(band);
    }
    record.far.forEachGroup([&](int number) { earlier->measureAgain(number); });
    earlier->followMove(map);
    FarParts far = record.far;
    far.pickedFrom = earlier;
    LoopChanges loops = record.loops;
    if (map.determinant() < 0.0)
        nameBridgesByOtherHalves(*earlier, loops);
    return std::make_shared<const FarGroupsRecord>(FarGroupsRecord{
        std::move(earlier), std::move(far), std::move(holders), record.madeFaces, std::move(loops)});
}

} // namespace Polykern
