#include "detail/FarGroupsRecord.h"
#include "PolykernFaults.h"
#include "detail/SameBits.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cstddef>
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

/// A copy of `table` with the room that it has: a table copied has room for what it holds only, and the
/// first boolean on the copy that grows it would copy all of it again.
template <class Entry>
std::vector<Entry> withRoomOf(const std::vector<Entry>& table)
{
    std::vector<Entry> copy;
    copy.reserve(table.capacity());
    copy = table;
    return copy;
}

/// Gives the tables of `copy` that the groups continued from it grow the room that they have in
/// `original`, so that the copy grows them no sooner than the original would.
void keepRoomOf(FarGroups& copy, const FarGroups& original)
{
    copy.holes = withRoomOf(original.holes);
    copy.groups = withRoomOf(original.groups);
    copy.groupOfFace = withRoomOf(original.groupOfFace);
    copy.groupFaces = withRoomOf(original.groupFaces);
    copy.groupHoles = withRoomOf(original.groupHoles);
    copy.holders = withRoomOf(original.holders);
    copy.holeCountOfHolder = withRoomOf(original.holeCountOfHolder);
    copy.isGroupLeft = withRoomOf(original.isGroupLeft);
    copy.isHoleLeft = withRoomOf(original.isHoleLeft);
    // The copy files what it makes into a table of its own.
    copy.holeOfEdge = std::make_shared<std::vector<ContourOfEdge>>(withRoomOf(*original.holeOfEdge));
}

/// Whether the hole of `number` was put back as a far hole.
bool isFarHoleOf(const FarParts& far, std::size_t number)
{
    return number < far.isFarHole.size() && far.isFarHole[number];
}

/// Names the half-edges of each hole that stands in `copy`, and the face of a far hole, read from its
/// half-edge, as half-edges are never dropped. A near hole names the face now in the place its face had, or
/// none where that place is gone; any other hole names no face.
void nameHolesInCopy(FarGroups& groups, const FarParts& far, Topology& copy)
{
    for (std::size_t number = 0; number < groups.holes.size(); ++number) {
        FarGroups::Hole& hole = groups.holes[number];
        if (hole.isGone())
            continue;
        Edge* first = copy.counterpartOf(hole.hole.first);
        hole.hole = {isFarHoleOf(far, number) ? first->face() : nullptr, first};
        hole.entry = copy.counterpartOf(hole.entry);
    }
    const std::size_t places = copy.faces().size();
    for (const FarParts::NearHole& near : far.nearHoles) {
        const auto place = static_cast<std::size_t>(near.face);
        groups.holes[near.number].hole.face = place < places ? &copy.faces()[place] : nullptr;
    }
}

/// Names the face of each holder by its holes as named: a face that holds far holes is named by their
/// number, whatever other holes of it went.
void nameHoldersByHoles(FarGroups& groups, const FarParts& far)
{
    std::fill(groups.holders.begin(), groups.holders.end(), nullptr);
    for (const bool isFar : {false, true}) {
        for (std::size_t number = 0; number < groups.holes.size(); ++number) {
            const FarGroups::Hole& hole = groups.holes[number];
            if (!hole.isGone() && isFarHoleOf(far, number) == isFar)
                groups.holders[hole.holder] = hole.hole.face;
        }
    }
}

/// Names in `copy` the faces of the far groups, which stand, and leaves out those of the other groups and
/// those in none, which the groups continued drop unread.
void nameFarGroupFacesInCopy(FarGroups& groups, const FarParts& far, Topology& copy)
{
    for (std::size_t number = 0; number < groups.groups.size(); ++number) {
        const FarGroups::Group& group = groups.groups[number];
        const bool isFar = number < far.isFarGroup.size() && far.isFarGroup[number];
        for (int face = group.firstFace; face < group.faceEnd; ++face)
            groups.groupFaces[face] = isFar ? copy.counterpartOf(groups.groupFaces[face]) : nullptr;
    }
    groups.otherFaces.clear();
}

/// Names in `copy` what the far groups that `far` was picked from name of the body that the boolean which
/// put `far` back left. The far holes, the faces that hold them now and the faces of the far groups stand.
/// The boolean reworked the faces of the other groups and those in none, and where it left fewer faces
/// than it took, the places of some are gone.
void nameStandingPartsInCopy(FarGroups& groups, const FarParts& far, Topology& copy)
{
    nameHolesInCopy(groups, far, copy);
    nameHoldersByHoles(groups, far);
    nameFarGroupFacesInCopy(groups, far, copy);
}

} // namespace

std::shared_ptr<const FarGroupsRecord> copyFarGroupsRecord(const FarGroupsRecord& record, Topology& copy)
{
    auto earlier = std::make_shared<FarGroups>(*record.earlier);
    if (earlier->knownBand) {
        auto band = std::make_shared<KnownBand>(*earlier->knownBand);
        band->outlineBlocks = {}; // they name the corners of the body copied
        earlier->knownBand = std::move(band);
    }
    keepRoomOf(*earlier, *record.earlier);
    nameStandingPartsInCopy(*earlier, record.far, copy);
    FarParts far = record.far;
    far.pickedFrom = earlier;
    far.nearFaces.clear(); // those that the boolean reworked, some of them gone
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
