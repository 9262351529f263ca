#pragma once

#include "detail/FarParts.h"

#include <optional>
#include <vector>

namespace Polykern {

/// Makes far groups without holes of the lumps that meet the rest of a body at most in coincident points
/// or edges: faces without holes that are in no group, every half-edge of which has its partner on a face
/// of the same lump. The fields left standing between holes that meet at their corners are such lumps. A
/// boolean clear of one leaves it as it stands, and a copy of the rest without it is the same solid but for
/// the lump, which holds no hole of another face to be put back.
class FarLumpFinder
{
public:
    explicit FarLumpFinder(FarGroups& groups) : m_groups(groups) {}
    FarLumpFinder(const FarLumpFinder&) = delete;
    FarLumpFinder& operator=(const FarLumpFinder&) = delete;
    /// Puts the faces reached from faces that were no lumps back in no group.
    ~FarLumpFinder();

    /// Makes the lump of `face` a group, filed by place under its box, where the face is in no group and
    /// without holes and its lump is one; the faces reached otherwise are in no group again once the
    /// finder is gone, and are not walked again meanwhile.
    void growFrom(Face& face);

private:
    /// Whether every half-edge of `face` has its partner on a face without holes in no group.
    bool meetsOnlyFacesInNoGroup(const Face& face) const;
    /// Reaches from the face in `m_reached` every face across its half-edges and theirs, marking each in
    /// group `number` and adding it there; whether all were without holes and in no group, and every
    /// half-edge has a partner.
    bool reachesOnlyItsOwn(int number);

    /// Marks, until the finder is gone, the faces reached from one that was no lump.
    static constexpr int kNoLump = -1;

    FarGroups& m_groups;
    std::vector<Face*> m_reached;
    std::vector<Face*> m_notInLumps;
};

/// Which of the far groups a search by place looks for.
struct FiledGroups
{
    bool withHoles = true; ///< Found by their holes.
    bool lumps = true;
};

/// Calls `visit(group)` with the number of the group of each hole of `groups` filed within `gap` of `box`,
/// and of each lump filed there, as `filed` asks, in the order of the holes' numbers and then of the lumps',
/// and perhaps for some more or for a group twice. `found` is room for the numbers.
template <class Visitor>
void forEachGroupFiledNear(const FarGroups& groups, FiledGroups filed, const OrientedBox& box, double gap,
                           std::vector<int>& found, Visitor visit)
{
    if (filed.withHoles)
        groups.forEachHoleNear(box, gap, found, [&](int hole) {
            if (const std::optional<int> group = groups.holes[hole].group)
                visit(*group);
        });
    if (filed.lumps && groups.goneLumpCount < groups.lumpCount)
        groups.forEachLumpNear(box, gap, found, visit);
}

} // namespace Polykern
