/*
 * Keeps two results of earlier work on a body, a record of far groups and an index of near faces,
 * and carries them along when the body is copied or moved. Each is stamped with counts of mark
 * changes when it is kept, and the index is refused once its count has moved on. The counts are
 * shared by all bodies, so a change in one body also outdates the index of another.
 */
#include "detail/BodyCaches.h"

#include "detail/FarGroupsRecord.h"
#include "detail/NearFaces.h"
#include "detail/Topology.h"

#include <array>
#include <atomic>

namespace Polykern {
namespace {

/// By `BodyCaches::Mark`.
std::array<std::atomic<std::uint64_t>, 3> changes{};

} // namespace

void BodyCaches::copyFor(const BodyCaches& original, Topology& copy)
{
    const std::shared_ptr<const FarGroupsRecord> record = original.farGroupsRecord();
    if (record) {
        m_farGroupsRecord = copyFarGroupsRecord(*record, copy);
        // The stamps are copied, not taken anew: the copied record is only as fresh as the
        // original's.
        m_seamFlagChangesAtRecord = original.m_seamFlagChangesAtRecord;
        m_vertexFlagChangesAtRecord = original.m_vertexFlagChangesAtRecord;
    }
    if (original.m_nearFaces) {
        m_nearFaces = std::make_shared<NearFacesIndex>(*original.m_nearFaces);
        // The copied index still points at the original's edges, so each must be exchanged for its
        // counterpart in the copy.
        m_nearFaces->longLoops.redirect([&copy](const Edge* edge) { return copy.counterpartOf(edge); });
    }
}

const NearFacesIndex* BodyCaches::nearFacesIndex() const
{
    return m_nearFaces && m_nearFaces->edgeMarkChanges == edgeMarkChangeCount() ? m_nearFaces.get() : nullptr;
}

void BodyCaches::moved(const Transf3d& map, const std::function<void(HoleHolder&)>& mapHolder,
                       const PartStore<Face>& faces)
{
    if (const std::shared_ptr<const FarGroupsRecord> record = farGroupsRecord()) {
        HoleHolders holders = record->holders;
        for (HoleHolder& holder : holders.faces)
            mapHolder(holder);
        m_farGroupsRecord = movedFarGroupsRecord(*record, std::move(holders), map);
    }
    // Taking the index empties the member, so a stale one is dropped here instead of being
    // refitted.
    if (std::shared_ptr<NearFacesIndex> index = takeNearFacesIndex()) {
        refitFaces(*index, faces);
        m_nearFaces = std::move(index);
    }
}

std::shared_ptr<NearFacesIndex> BodyCaches::takeNearFacesIndex()
{
    std::shared_ptr<NearFacesIndex> index = std::move(m_nearFaces);
    if (index && index->edgeMarkChanges != edgeMarkChangeCount())
        index.reset();
    return index;
}

void BodyCaches::keepNearFacesIndex(std::shared_ptr<NearFacesIndex> index, bool clearedVertexFlags)
{
    index->edgeMarkChanges = edgeMarkChangeCount();
    // Without cleared flags the old stamp stays, so that `hasNoVertexFlags` does not vouch for
    // flags set since.
    if (clearedVertexFlags)
        index->vertexFlagChanges = changesOf(Mark::vertexFlags);
    m_nearFaces = std::move(index);
}

bool BodyCaches::hasNoVertexFlags(const NearFacesIndex& index)
{
    return index.vertexFlagChanges == changesOf(Mark::vertexFlags);
}

void BodyCaches::keepFarGroupsRecord(std::shared_ptr<const FarGroupsRecord> record)
{
    m_farGroupsRecord = std::move(record);
    m_seamFlagChangesAtRecord = changesOf(Mark::seamFlag);
    m_vertexFlagChangesAtRecord = changesOf(Mark::vertexFlags);
    m_nearFaces.reset();
}

void BodyCaches::countChange(Mark mark)
{
    changes[static_cast<std::size_t>(mark)].fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t BodyCaches::changesOf(Mark mark)
{
    return changes[static_cast<std::size_t>(mark)].load(std::memory_order_relaxed);
}

std::uint64_t BodyCaches::edgeMarkChangeCount()
{
    // Both counts only grow, so an equal sum means that neither has moved: 4 and 7 give 11, and
    // one more colour change gives 12.
    return changesOf(Mark::seamFlag) + changesOf(Mark::edgeColour);
}

} // namespace Polykern
