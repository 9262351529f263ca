#include "detail/FarGroupsTakeIn.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Polykern {
namespace {

using FaceGroup = FarGroups::FaceGroup;

/// Finds the faces with holes that the groups grown may take in, and takes them in.
class HolderTakeIn
{
public:
    HolderTakeIn(FarGroups& groups, const std::vector<ContourOfEdge>& holeOfEdge, int firstGroup)
        : m_groups(groups), m_holeOfEdge(holeOfEdge), m_firstGroup(firstGroup)
    {}

    std::vector<int> run()
    {
        for (int group = m_firstGroup; group < std::ssize(m_groups.groups); ++group)
            findHoldersOf(group);
        std::vector<int> gone;
        for (const auto& [group, face] : m_taken)
            takeIn(group, *face, gone);
        return gone;
    }

private:
    /// Notes each face with holes that holds all its holes in `group` and may be taken into it.
    void findHoldersOf(int group)
    {
        const std::span<const int> holes = m_groups.holesOf(m_groups.groups[group]);
        if (holes.size() <= kFewHoles) {
            findHoldersAmongFew(group, holes);
            return;
        }
        if (m_countOfHolder.empty())
            m_countOfHolder.assign(m_groups.holeCountOfHolder.size(), 0);
        for (const int hole : holes) {
            const int holder = m_groups.holes[hole].holder;
            if (m_countOfHolder[holder]++ == 0)
                m_holdersMet.push_back(holder);
        }
        for (const int hole : holes) {
            const FarGroups::Hole& filed = m_groups.holes[hole];
            int& count = m_countOfHolder[filed.holder];
            if (count == m_groups.holeCountOfHolder[filed.holder] && leadsOnlyIntoHoles(*filed.hole.face))
                m_taken.emplace_back(group, filed.hole.face);
            // Each holder is looked at once, at its first hole.
            count = -1;
        }
        for (const int holder : m_holdersMet)
            m_countOfHolder[holder] = 0;
        m_holdersMet.clear();
    }

    /// `findHoldersOf` for a group of few holes, whose holes of each holder are counted among them.
    void findHoldersAmongFew(int group, std::span<const int> holes)
    {
        for (auto first = holes.begin(); first != holes.end(); ++first) {
            const int holder = m_groups.holes[*first].holder;
            const auto isOfHolder = [&](int hole) { return m_groups.holes[hole].holder == holder; };
            // Each holder is looked at once, at its first hole.
            if (std::any_of(holes.begin(), first, isOfHolder))
                continue;
            const auto count = std::count_if(first, holes.end(), isOfHolder);
            const Face& face = *m_groups.holes[*first].hole.face;
            if (count == m_groups.holeCountOfHolder[holder] && leadsOnlyIntoHoles(face))
                m_taken.emplace_back(group, m_groups.holes[*first].hole.face);
        }
    }

    /// Whether the outline of `face` leads, through faces without holes that no group grown before holds,
    /// into holes of other faces with holes and never into an outline.
    bool leadsOnlyIntoHoles(const Face& face)
    {
        if (m_isReached.empty())
            m_isReached.assign(m_groups.groupOfFace.size(), false);
        for (const Face* reached : m_reached)
            m_isReached[Topology::indexOf(reached)] = false;
        m_reached.assign(1, &face);
        m_isReached[Topology::indexOf(&face)] = true;
        m_reachesHole = false;
        for (const Edge* edge : EdgeLoop(face)) {
            if (isOnOutline(edge) && !reachAcross(edge, face))
                return false;
        }
        for (std::size_t next = 1; next < m_reached.size(); ++next) {
            for (const Edge* edge : EdgeLoop(*m_reached[next])) {
                if (!reachAcross(edge, face))
                    return false;
            }
        }
        return m_reachesHole;
    }

    bool isOnOutline(const Edge* edge) const
    {
        return !edge->isBridge() && m_holeOfEdge[Topology::indexOf(edge)].isOutline();
    }

    /// Reaches what lies across `edge` from the faces reached from the outline of `face`; false where that
    /// is an outline, no face, or a face of a group grown before.
    bool reachAcross(const Edge* edge, const Face& face)
    {
        const Edge* partner = edge->partner();
        if (!partner)
            return false;
        const Face* across = partner->face();
        if (across == &face)
            return true;
        const FaceGroup& faceGroup = m_groups.groupOfFace[Topology::indexOf(across)];
        if (faceGroup.kind == FaceGroup::Kind::hasHoles) {
            if (m_holeOfEdge[Topology::indexOf(partner)].isOutline())
                return false;
            m_reachesHole = true;
            return true;
        }
        if (faceGroup.kind == FaceGroup::Kind::inGroup && faceGroup.group < m_firstGroup)
            return false;
        if (!m_isReached[Topology::indexOf(across)]) {
            m_isReached[Topology::indexOf(across)] = true;
            m_reached.push_back(across);
        }
        return true;
    }

    /// Makes `face` a face without holes, and its holes in `group` gone, noting their numbers in `gone`.
    void takeIn(int group, const Face& face, std::vector<int>& gone)
    {
        for (const int hole : m_groups.holesOf(m_groups.groups[group])) {
            FarGroups::Hole& filed = m_groups.holes[hole];
            if (filed.isGone() || filed.hole.face != &face)
                continue;
            --m_groups.holeCountOfHolder[filed.holder];
            m_groups.holesByPlace.erase(hole);
            filed = {};
            ++m_groups.goneHoleCount;
            gone.push_back(hole);
        }
        m_groups.groupOfFace[Topology::indexOf(&face)] = {FaceGroup::Kind::none, 0};
    }

    /// So many holes of a group are counted by holder among themselves, more in a table of all holders.
    static constexpr std::size_t kFewHoles = 8;

    FarGroups& m_groups;
    const std::vector<ContourOfEdge>& m_holeOfEdge;
    int m_firstGroup;
    /// By the number of a holder: how many holes of the group being looked at it holds; made once a group
    /// of many holes is looked at.
    std::vector<int> m_countOfHolder;
    std::vector<int> m_holdersMet;
    std::vector<std::pair<int, Face*>> m_taken;
    /// The faces reached from the outline of the face being looked at, that face first, and by index of a
    /// face whether it is among them; made once a face is looked at.
    std::vector<const Face*> m_reached;
    std::vector<char> m_isReached;
    bool m_reachesHole = false;
};

} // namespace

GrownGroups GrownGroups::endOf(const FarGroups& groups)
{
    return {static_cast<int>(groups.groups.size()), static_cast<int>(groups.groupFaces.size()),
            static_cast<int>(groups.groupHoles.size())};
}

std::vector<int> takeInHoldersOfOneGroup(FarGroups& groups, const std::vector<ContourOfEdge>& holeOfEdge,
                                         int firstGroup)
{
    return HolderTakeIn(groups, holeOfEdge, firstGroup).run();
}

std::vector<int> dropGroupsGrownSince(FarGroups& groups, const GrownGroups& grown)
{
    // Settled as gone, the groups are left as they stand no more, nor are their holes.
    for (int number = grown.groups; number < std::ssize(groups.groups); ++number) {
        groups.groups[number].isGone = true;
        groups.groups[number].isLeftAsItStands = false;
        groups.settle(number);
    }
    std::erase_if(groups.groupsNotLeft, [&](int number) { return number >= grown.groups; });
    for (std::size_t face = grown.faces; face < groups.groupFaces.size(); ++face)
        groups.groupOfFace[Topology::indexOf(groups.groupFaces[face])] = {FaceGroup::Kind::none, 0};
    std::vector<int> freed;
    for (std::size_t hole = grown.holes; hole < groups.groupHoles.size(); ++hole) {
        FarGroups::Hole& filed = groups.holes[groups.groupHoles[hole]];
        filed.group.reset();
        if (!filed.isGone())
            freed.push_back(groups.groupHoles[hole]);
    }
    groups.groups.resize(grown.groups);
    groups.groupFaces.resize(grown.faces);
    groups.groupHoles.resize(grown.holes);
    return freed;
}

} // namespace Polykern
