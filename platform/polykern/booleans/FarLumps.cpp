/*
 * Grows lumps: sets of faces joined across their edges that touch no other group and have no open
 * edge. Each seed face is flooded through edge partners, and the marks in `groupOfFace` serve both
 * as the visited set and as the final group number. A flood that fails leaves its faces marked as
 * in no lump, so later seeds among them stop at once; the destructor takes those marks back.
 */
#include "detail/FarLumps.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

namespace Polykern {

using FaceGroup = FarGroups::FaceGroup;

FarLumpFinder::~FarLumpFinder()
{
    for (const Face* face : m_notInLumps)
        m_groups.groupOfFace[Topology::indexOf(face)] = {FaceGroup::Kind::none, 0};
}

void FarLumpFinder::growFrom(Face& face)
{
    if (m_groups.groupOfFace[Topology::indexOf(&face)].kind != FaceGroup::Kind::none)
        return;
    // The flood writes this number before the group exists: with 12 groups it marks faces 12, and
    // the group added below gets index 12. A failed flood adds none, so the number is free again.
    const auto number = static_cast<int>(m_groups.groups.size());
    m_reached.assign(1, &face);
    // Most faces that are in no lump, as a slab's sides beside its top, tell so by their own half-edges.
    if (!meetsOnlyFacesInNoGroup(face) || !reachesOnlyItsOwn(number)) {
        for (Face* reached : m_reached) {
            m_groups.groupOfFace[Topology::indexOf(reached)] = {FaceGroup::Kind::inGroup, kNoLump};
            m_notInLumps.push_back(reached);
        }
        return;
    }
    FarGroups::Group& group = m_groups.groups.emplace_back();
    group.firstFace = static_cast<int>(m_groups.groupFaces.size());
    m_groups.groupFaces.insert(m_groups.groupFaces.end(), m_reached.begin(), m_reached.end());
    group.faceEnd = static_cast<int>(m_groups.groupFaces.size());
    // An empty range, so the box holds the holes trivially.
    group.firstHole = static_cast<int>(m_groups.groupHoles.size());
    group.holeEnd = group.firstHole;
    for (const Face* reached : m_reached) {
        for (const Edge* edge : EdgeLoop(*reached)) {
            group.box.add(edge->point().asVector());
            group.isLeftAsItStands = group.isLeftAsItStands && isCornerLeftAsItStands(edge->prev(), edge);
        }
    }
    group.holdsItsHoles = true;
    ++m_groups.lumpCount;
    m_groups.settle(number);
    // Filing by place needs the box complete, so it comes after the loop over the corners.
    m_groups.lumpsByPlace.insert(number, m_groups.placeOf(group.box));
}

bool FarLumpFinder::meetsOnlyFacesInNoGroup(const Face& face) const
{
    for (const Edge* edge : EdgeLoop(face)) {
        const Edge* partner = edge->partner();
        if (!partner ||
            m_groups.groupOfFace[Topology::indexOf(partner->face())].kind != FaceGroup::Kind::none)
            return false;
    }
    return true;
}

bool FarLumpFinder::reachesOnlyItsOwn(int number)
{
    m_groups.groupOfFace[Topology::indexOf(m_reached.front())] = {FaceGroup::Kind::inGroup, number};
    bool isLump = true;
    // Goes by index because the list grows during the loop.
    for (std::size_t next = 0; next < m_reached.size(); ++next) {
        for (const Edge* edge : EdgeLoop(*m_reached[next])) {
            const Edge* partner = edge->partner();
            if (!partner) {
                // The flood goes on after failing, so that the caller can mark all the faces it
                // reaches and none is flooded again from another seed.
                isLump = false;
                continue;
            }
            FaceGroup& across = m_groups.groupOfFace[Topology::indexOf(partner->face())];
            if (across.kind == FaceGroup::Kind::none) {
                across = {FaceGroup::Kind::inGroup, number};
                m_reached.push_back(partner->face());
            } else if (across != FaceGroup{FaceGroup::Kind::inGroup, number}) {
                isLump = false;
            }
        }
    }
    return isLump;
}

} // namespace Polykern
