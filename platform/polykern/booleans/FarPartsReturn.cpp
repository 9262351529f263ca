/*
 * Puts the far parts of a body back around a finished result by changing the body in place rather
 * than rebuilding it. Control runs through `run`, which first finds a face of the result for the
 * far holes, then releases the near parts, closes the loops left open, copies the result's faces
 * in and bridges them. Placing goes by holder where each holder with far holes has a single face
 * of the result in its plane, and hole by hole otherwise. Both ways fill the lists of targets and
 * pieces that the later steps read, so the order of the steps is fixed.
 */
#include "detail/FarPartsReturnSteps.h"

#include "PolykernFaults.h"

#include "detail/MovedFaces.h"
#include "detail/Topology.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

// Putting far parts back: the steps in their order, and the faces of the result that take the far holes.
namespace Polykern {

bool FarPartsReturn::run()
{
    m_areBridgesAsMade = m_far.pickedFrom->areBridgesAsMade;
    if (m_far.stretch) {
        if (!m_stretchStandIns.emplace(m_far, m_result).areFound())
            return false;
    } else if (m_far.band && !m_standIns.emplace(*m_far.band, m_result).areFound()) {
        return false;
    }
    if (faults::takesFallback(faults::Fallback::farHolesPlaced) || !placeHoles())
        return false;
    // From here on the body changes, and nothing gives up or throws an `ErrorCode`: only bridging could
    // throw, where no contour of a face holds the others. Each face bridged here is one of the result's,
    // whose outline holds its holes and the far holes that it takes: it covered them in the copy, and the
    // tool lies clear of them.
    releaseNearParts();
    // Must come before the copying: `isKept` tells released bridges by their indices, and new
    // half-edges could take those places.
    closeHoles();
    const std::vector<char>* closingFaces = m_standIns          ? &m_standIns->closingFaces()
                                            : m_stretchStandIns ? &m_stretchStandIns->closingFaces()
                                                                : nullptr;
    m_copied = copyUnbridged(m_topology, m_result, closingFaces);
    if (m_standIns)
        report.band = m_standIns->putOutlinesBack(m_topology, m_copied, *m_far.pickedFrom, m_mendings);
    else if (m_stretchStandIns)
        report.band = m_stretchStandIns->putOutlinesBack(m_topology, m_copied, m_mendings);
    bridgeCopies();
    // Only after the bridging, since this moves the list of pieces out of `m_pieces`, which the
    // bridging still reads.
    noteMadeFaces();
    closeGapsNoting(m_topology, *m_far.pickedFrom, report, m_far.band ? &*m_far.band : nullptr);
    m_topology.widenTolerance(m_resultTopology.tolerance());
    return true;
}

// Makes the holder's entry on first asking. `m_holders` and `report.holders.faces` grow together,
// so one index serves both, and `noteFacesTakingHoles` relies on that.
FarPartsReturn::Holder& FarPartsReturn::holderOf(int number, const Face* face)
{
    int& index = m_holderOfNumber[number];
    if (index == kNoHolder) {
        const int faceIndex = Topology::indexOf(face);
        index = static_cast<int>(m_holders.size());
        m_holderOf[faceIndex] = index;
        const int inPlane = m_resultFaces.inPlaneOf(*face);
        const std::vector<const Face*>& faces = m_resultFaces.faces(inPlane);
        const Face* onlyFace = faces.size() == 1 ? faces.front() : nullptr;
        m_holders.push_back({faceIndex, inPlane, onlyFace});
        const Surface* surface = face->surface();
        report.holders.faces.push_back({faceIndex, face->plane().normal, surface ? *surface : Surface()});
    }
    return m_holders[index];
}

const Face* FarPartsReturn::targetOf(const Holder& holder, const FarParts::Hole& hole)
{
    if (holder.onlyFace)
        return holder.onlyFace;
    // The middle of the hole's first edge stands for the whole hole: an edge from (0, 0, 0) along
    // (4, 0, 0) is looked up at (2, 0, 0).
    const Point3d middle = hole.first->point() + hole.first->vector() / 2.0;
    const Face* target = m_resultFaces.firstHolding(holder.inPlane, middle);
    if (!target && m_standIns)
        return m_standIns->takerFor(hole.face);
    if (!target && m_stretchStandIns)
        return m_stretchStandIns->takerFor(hole.face);
    return target;
}

bool FarPartsReturn::placeHoles()
{
    m_holderOfNumber.assign(m_far.pickedFrom->holders.size(), kNoHolder);
    m_mendings.resize(m_result.faceCount());
    m_takesHoles.assign(m_mendings.size(), false);
    // Where this gives up halfway, the targets noted so far still hold, because `targetOf` gives
    // those holders the same only face.
    m_isPlacedByHolder = m_areBridgesAsMade && placeByHolders();
    m_pieces.emplace(m_far, m_mendings, m_isPlacedByHolder ? m_targetOfHolder : m_targetOfHole,
                     m_isPlacedByHolder);
    if (m_isPlacedByHolder) {
        decideOnEntriesNearTool();
        return true;
    }
    return placeEachHole();
}

bool FarPartsReturn::placeByHolders()
{
    const FarGroups& groups = *m_far.pickedFrom;
    m_targetOfHolder.assign(groups.holders.size(), kNoFace);
    for (int number = 0; number < std::ssize(m_far.farHoleCountOfHolder); ++number) {
        if (m_far.farHoleCountOfHolder[number] == 0)
            continue;
        Holder& holder = holderOf(number, groups.holders[number]);
        if (!holder.onlyFace)
            return false;
        m_targetOfHolder[number] = Topology::indexOf(holder.onlyFace);
        noteTargetOfHolder(holder, m_targetOfHolder[number]);
    }
    return true;
}

void FarPartsReturn::decideOnEntriesNearTool()
{
    m_pieces->forEachUndecidedNear(
        m_toolBox, m_clearance, [&](int number) { decideOnEntryPassedOver(number, m_groupHoles[number]); });
}

bool FarPartsReturn::placeEachHole()
{
    m_targetOfHole.resize(m_groupHoles.size());
    const std::span<int> targets(m_targetOfHole); // read once rather than for each hole
    bool isEachPlaced = true;
    // The walk has no early end, so after a failure the remaining holes pass through without a
    // target being sought.
    m_far.forEachHole([&](int number) {
        const FarGroups::Hole& hole = m_groupHoles[number];
        Holder& holder = holderOf(hole.holder, hole.hole.face);
        const Face* target = isEachPlaced ? targetOf(holder, hole.hole) : nullptr;
        if (!target || faults::takesFallback(faults::Fallback::holePlaced)) {
            isEachPlaced = false;
            return;
        }
        const int targetIndex = Topology::indexOf(target);
        targets[number] = targetIndex;
        // Spares the search through the pairs for a run of holes with one target: targets 4, 4, 7,
        // 4 of a new holder lead to three calls and two pairs.
        if (targetIndex != holder.lastTarget)
            noteTargetOfHolder(holder, targetIndex);
        if (m_areBridgesAsMade)
            decideOnEntryPassedOver(number, hole);
    });
    return isEachPlaced;
}

void FarPartsReturn::noteTargetOfHolder(Holder& holder, int target)
{
    holder.lastTarget = target;
    const std::pair holderAndTarget(holder.faceIndex, target);
    if (std::ranges::find(m_targetsOfHolder, holderAndTarget) != m_targetsOfHolder.end())
        return;
    m_targetsOfHolder.push_back(holderAndTarget);
    m_takesHoles[target] = true;
}

void FarPartsReturn::decideOnEntryPassedOver(int number, const FarGroups::Hole& hole)
{
    // Only a bridge from one far hole to another is decided here. One that starts on an outline or
    // a near hole is met when the near parts are released.
    if (hole.from.kind != FarGroups::Source::Kind::hole || !m_far.isFarHole[hole.from.hole])
        return;
    // A bridge that isn't clear is only listed here, and `releaseNearParts` releases both its
    // halves later. A clear one keeps the hole in the piece of the hole it is entered from.
    if (!isClear(hole.entry->point(), hole.entry->partner()->point())) {
        m_entriesTakenOut.push_back(number);
        m_pieces->takeOut(number);
        return;
    }
    m_pieces->keep(number, hole.from.hole);
}

std::optional<PutBackReport> putBackFarParts(Body& body, const FarParts& far, const Body& result)
{
    FarPartsReturn putBack(body, far, result);
    // Giving up happens only before the first release, so nothing of the body has been released
    // when this returns nothing.
    if (!putBack.run())
        return std::nullopt;
    return std::move(putBack.report);
}

} // namespace Polykern
