#include "detail/FarParts.h"

#include "PolykernFaults.h"

#include "detail/BandStretchCopy.h"
#include "detail/FarGroupsAlong.h"
#include "detail/FarLumps.h"
#include "detail/IndexMap.h"
#include "detail/OrientedBox.h"
#include "detail/Topology.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <queue>
#include <span>
#include <utility>

// Picking the far parts for a tool from a body's far groups.
namespace Polykern {
namespace {

/// How far a far part must stay from the tool's box, in flush tolerances: about 10 mm, some eight times the
/// widest gap that the coarsest attempt of a boolean welds (128 times its tolerance of 1,000 flush
/// tolerances).
constexpr double kClearanceFactor = 1e6;

/// The same, in the tolerance of either body, where a boolean has widened it.
constexpr double kBodyToleranceClearanceFactor = 1000.0;

/// How much wider than the clearance the search for the groups near a box looks, for the rounding of the
/// box widened by it.
constexpr double kSearchRoomShare = 1e-9;

/// Picks the far groups for a tool: those that a boolean would leave as they stand, and that lie clear
/// of the tool's box with all their holes, unless they hold another face. Every group left as it stands is
/// far at first; only those filed by place near the tool, or near a face that stays, are looked at.
class FarPartPicker
{
public:
    FarPartPicker(std::shared_ptr<const FarGroups> groups, const Body& body, const Body& tool)
        : m_shared(std::move(groups)), m_groups(*m_shared), m_topology(Topology::of(body)), m_body(body),
          m_tool(tool)
    {
        for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next())
            m_toolBox.add(vertex->point().asVector());
        m_clearance =
            kClearanceFactor * kFlushTolerance +
            kBodyToleranceClearanceFactor * std::max(m_topology.tolerance(), Topology::of(tool).tolerance());
    }

    /// The far parts, with the band round the outline standing aside where `mayLeaveBand` and it lies
    /// clear of the tool and of all that stays near, or all of it but a stretch where the tool or the
    /// rectangles that would stand for its outlines reach it. Where the band could stand aside but neither
    /// the rectangles nor a stretch can be placed, the far parts are to be picked again without it.
    FarParts run(bool mayLeaveBand)
    {
        m_far.pickedFrom = m_shared;
        m_far.toolBox = m_toolBox;
        m_far.clearance = m_clearance;
        if (mayLeaveBand) {
            bool isReached = false;
            m_far.band = outlineBandOf(m_body, m_groups, m_tool, m_toolBox, m_clearance, &isReached);
            if (!m_far.band && isReached)
                takeStretchOfBand();
        }
        startFromGroupsLeft();
        keepGroupsNearTool();
        keepGroupsRoundOtherFaces();
        if (m_far.band && !m_far.stretch) {
            if (faults::takesFallback(faults::Fallback::standInsPlaced))
                m_isBandPlaced = false;
            else if (!placeStandIns(*m_far.band, pointsStayingNear(), m_clearance))
                takeStretchRoundStandIns();
            // The stretch's faces stay too, and so do the groups that might bury one of them.
            if (m_far.stretch)
                keepGroupsRoundOtherFaces();
        }
        if (m_far.stretch)
            m_isBandPlaced = !faults::takesFallback(faults::Fallback::stretchPlaced) && isStretchHolding();
        return farParts();
    }

    bool isBandPlaced() const { return m_isBandPlaced; }

private:
    /// Where the tool reaches the band, takes the stretch of it that borders every face near the tool, and
    /// leaves the rest of the band as it stands.
    void takeStretchOfBand()
    {
        std::optional<ReachedBand> reached = reachedBandOf(m_body, m_groups, m_tool, m_toolBox, m_clearance);
        if (reached)
            takeStretchOf(std::move(*reached));
    }

    /// Where the rectangles that would stand for the outlines can't be placed clear of the band, as round a
    /// tool beside a hole that stays near the outline, takes the stretch of the band that borders every face
    /// near them; else the band is to be taken in whole.
    void takeStretchRoundStandIns()
    {
        m_isBandPlaced = false;
        ReachedBand reached{*m_far.band, facesNearStandIns(*m_far.band, m_clearance)};
        m_far.band.reset();
        takeStretchOf(std::move(reached));
    }

    /// Takes the stretch of `reached`'s band that borders its faces near what the boolean works on, where
    /// there are some and paths close it.
    void takeStretchOf(ReachedBand reached)
    {
        if (reached.nearFaces.empty())
            return;
        std::optional<BandStretch> stretch = bandStretchFor(reached, m_groups, m_tool, m_clearance);
        if (!stretch)
            return;
        const std::optional<std::array<int, 2>> spikeCorners =
            spikeCornersFor(reached.band, *stretch, m_tool, m_clearance);
        if (!spikeCorners)
            return;
        m_far.spikeCorners = *spikeCorners;
        m_far.band = std::move(reached.band);
        m_far.band->faces = facesBeyond(*m_far.band->faces, *stretch);
        m_far.stretchEdges = stretchEdgesOf(*stretch);
        m_far.stretch = std::move(stretch);
    }

    /// Whether each hole of the groups that stay lies inside the contour that stands for its holder's
    /// outline: the path lies clear of every hole, so one point tells.
    bool isStretchHolding() const
    {
        for (const int group : m_staying) {
            for (const int hole : m_groups.holesOf(m_groups.groups[group])) {
                const FarHole& farHole = m_groups.holes[hole].hole;
                const std::optional<int> holder = m_far.band->holderNumberOf(farHole.face);
                if (!holder || !isInsideStandIn(*m_far.band, *m_far.stretch, *holder, farHole.first->point()))
                    return false;
            }
        }
        return true;
    }

    /// The tool's points and those of the groups that stay and their holes.
    std::vector<Point3d> pointsStayingNear() const
    {
        std::vector<Point3d> points;
        for (const Vertex* vertex = m_tool.vertexList(); vertex; vertex = vertex->next())
            points.push_back(vertex->point());
        for (const int group : m_staying) {
            for (const Face* face : m_groups.facesOf(m_groups.groups[group])) {
                for (const Edge* edge : EdgeLoop(*face))
                    points.push_back(edge->point());
            }
            for (const int hole : m_groups.holesOf(m_groups.groups[group]))
                forEachEdgeOfContour(m_groups.holes[hole].hole.first,
                                     [&](const Edge* edge) { points.push_back(edge->point()); });
        }
        return points;
    }

    bool isClear(const OrientedBox& box) const { return box.isApartFrom(m_toolBox, m_clearance); }

    /// Whether the group, one left as it stands, lies clear of the tool with its holes, which its box
    /// settles where it holds theirs.
    bool isClearWithItsHoles(const FarGroups::Group& group) const
    {
        if (!isClear(group.box))
            return false;
        if (group.holdsItsHoles)
            return true;
        const std::span<const int> holes = m_groups.holesOf(group);
        return std::all_of(holes.begin(), holes.end(),
                           [&](int hole) { return isClear(m_groups.holes[hole].box); });
    }

    /// Makes every group left as it stands far, with its holes, and notes the others that are not gone as
    /// staying.
    void startFromGroupsLeft()
    {
        m_far.isFarGroup = m_groups.isGroupLeft;
        m_far.isFarGroup.resize(m_groups.groups.size(), false);
        m_far.isFarHole = m_groups.isHoleLeft;
        m_far.isFarHole.resize(m_groups.holes.size(), false);
        m_far.farGroupCount = m_groups.leftGroupCount;
        for (const int group : m_groups.groupsNotLeft) {
            if (!m_groups.groups[group].isGone)
                m_staying.push_back(group);
        }
    }

    /// Calls `visit(group)` for each group still far of those `filed` that has a hole filed within `gap` of
    /// `box`, or is a lump filed there, and perhaps for the same group again. `visit` may make it stay.
    template <class Visitor>
    void forEachFarGroupNear(const OrientedBox& box, double gap, Visitor visit, FiledGroups filed = {})
    {
        forEachGroupFiledNear(m_groups, filed, box, gap * (1.0 + kSearchRoomShare), m_found, [&](int group) {
            if (m_far.isFarGroup[group])
                visit(group);
        });
    }

    /// Makes the groups that come near the tool stay: each has a hole filed near it (its first one where
    /// its faces do) or is a lump filed there.
    void keepGroupsNearTool()
    {
        forEachFarGroupNear(m_toolBox, m_clearance, [&](int group) {
            if (!isClearWithItsHoles(m_groups.groups[group]))
                makeStay(group);
        });
    }

    /// Makes a far group stay, and takes its holes out of the far parts.
    void makeStay(int number)
    {
        m_far.isFarGroup[number] = false;
        --m_far.farGroupCount;
        m_staying.push_back(number);
        for (const int hole : m_groups.holesOf(m_groups.groups[number]))
            m_far.isFarHole[hole] = false;
    }

    /// A group whose box holds a face that is neither in a far group nor has holes stays: filling its
    /// holes might bury that face, as it would a pin standing free in a hole. A face that reaches out of
    /// the box, as a pin through the hole's openings, is not caught. The faces are looked at in their
    /// order, and those of a group that has had to stay are looked at from then on.
    void keepGroupsRoundOtherFaces()
    {
        if (m_far.empty())
            return;
        const std::vector<int> staying = facesNotFar(false);
        // The faces of the groups made to stay, beyond the face that made them, lowest first.
        std::priority_queue<int, std::vector<int>, std::greater<>> later;
        std::size_t next = 0;
        while (next < staying.size() || !later.empty()) {
            int index = 0;
            if (later.empty() || (next < staying.size() && staying[next] < later.top())) {
                index = staying[next++];
            } else {
                index = later.top();
                later.pop();
            }
            forEachFarGroupHolding(index, [&](int group) {
                makeStay(group);
                for (const Face* face : m_groups.facesOf(m_groups.groups[group])) {
                    if (Topology::indexOf(face) > index)
                        later.push(Topology::indexOf(face));
                }
            });
        }
    }

    /// Whether `box` is no wider along any axis than the widest group left as it stands, widened by the
    /// clearance on both sides, give or take the clearance: no far group can hold a wider one.
    bool mayFitInAFarGroup(const OrientedBox& box) const
    {
        const Vector3d room = m_groups.widestLeftGroup + Vector3d(1.0, 1.0, 1.0) * (4.0 * m_clearance);
        const Vector3d width = box.high - box.low;
        return width.x <= room.x && width.y <= room.y && width.z <= room.z;
    }

    /// Whether filling the holes of `group` might bury a face in `box`: the group's box, widened by the
    /// clearance, holds it, and it meets the group's box itself, or the box does not hold the holes. A face
    /// beside a group's box, as one of a hole next to it, lies outside every hole of a group whose box holds
    /// them.
    bool mayBury(const FarGroups::Group& group, const OrientedBox& box) const
    {
        return group.box.holds(box, m_clearance) &&
               (!group.holdsItsHoles || !group.box.isApartFrom(box, 0.0));
    }

    /// Calls `visit(group)` for each group that is still far and whose holes might bury the face of index
    /// `index`, found by a hole or, for a lump, its place filed near. `visit` may make the group stay.
    template <class Visitor>
    void forEachFarGroupHolding(int index, Visitor visit)
    {
        const OrientedBox box = boxOf(m_topology.faces()[index]);
        if (!mayFitInAFarGroup(box))
            return;
        const auto visitHolding = [&](int group) {
            if (m_far.isFarGroup[group] && mayBury(m_groups.groups[group], box))
                visit(group);
        };
        const FarGroups::FaceGroup& faceGroup = m_groups.groupOfFace[index];
        if (faceGroup.kind != FarGroups::FaceGroup::Kind::inGroup && !m_farAlongX.isSorted())
            sortFarGroupsByLowX();
        if (m_farAlongX.isSorted()) {
            m_farAlongX.forEachHolding(box, m_clearance, visitHolding);
            return;
        }
        const auto isHolding = [&](int group) {
            return m_far.isFarGroup[group] && mayBury(m_groups.groups[group], box);
        };
        const NearGroup& near = farGroupsNearGroup(faceGroup.group);
        near.withHoles.forEachHoldingInOrderAdded(box, m_clearance, isHolding, m_holding, visitHolding);
        near.lumps.forEachHoldingInOrderAdded(box, m_clearance, isHolding, m_holding, visitHolding);
    }

    /// Sorts the groups that are still far by the low x of their boxes: once a face in no group may fit in
    /// one, as the faces of the slabs' outlines may, which are many and each filed nowhere.
    void sortFarGroupsByLowX()
    {
        m_far.forEachGroup([&](int group) { m_farAlongX.add(m_groups.groups[group].box, group); });
        m_farAlongX.sort();
    }

    /// The far groups near a group that stays: those found by a hole, in the order found, and the lumps,
    /// by number.
    struct NearGroup
    {
        FarGroupsAlong withHoles;
        FarGroupsAlong lumps;
    };

    /// The groups far when first asked for that are filed near the group of number `number`, which stays:
    /// all that may hold one of its faces, as its box holds theirs. Found once for each group, and sorted
    /// along the axis where the group reaches across the most of them, so that each face looks only at
    /// those that may hold it there.
    const NearGroup& farGroupsNearGroup(int number)
    {
        int found = m_nearbyOfGroup.find(number);
        if (found == kNotLookedAt) {
            found = static_cast<int>(m_nearby.size());
            m_nearbyOfGroup[number] = found;
            const OrientedBox& box = m_groups.groups[number].box;
            m_nearby.push_back(
                {farGroupsAlong(box, {.lumps = false}), farGroupsAlong(box, {.withHoles = false})});
        }
        return m_nearby[found];
    }

    /// The groups still far of those `filed` near `box`, in the order found, sorted along the axis where
    /// the box reaches across the most of them.
    FarGroupsAlong farGroupsAlong(const OrientedBox& box, FiledGroups filed)
    {
        std::vector<int> groups;
        forEachFarGroupNear(
            box, m_clearance, [&](int group) { groups.push_back(group); }, filed);
        return FarGroupsAlong::acrossTheMost(box, groups, m_clearance,
                                             [&](int group) { return m_groups.groups[group].box; });
    }

    FarParts farParts()
    {
        m_far.nearHoles = nearHolesOf();
        m_far.nearFaces = nearFacesOf();
        m_far.nearGroups = m_staying;
        m_far.farHoleCountOfHolder = m_groups.holeCountOfHolder;
        for (const int group : m_staying) {
            for (const int hole : m_groups.holesOf(m_groups.groups[group]))
                --m_far.farHoleCountOfHolder[m_groups.holes[hole].holder];
        }
        return std::move(m_far);
    }

    /// The faces that are not far, by index in order: those of the groups that are not far, and those in
    /// no group, of which the faces with holes only where `withHoles`, each sorted and the two merged.
    std::vector<int> facesNotFar(bool withHoles) const
    {
        std::size_t stayingCount = 0;
        for (const int group : m_staying)
            stayingCount += m_groups.facesOf(m_groups.groups[group]).size();
        std::vector<int> faces;
        // The faces in no group are listed in their order; where the band stands aside, those that stay are
        // its holders, the top first.
        std::vector<Face*> bandNear;
        if (m_far.band) {
            bandNear.assign(m_far.band->holders.begin(), m_far.band->holders.end());
            if (m_far.stretch)
                bandNear.insert(bandNear.end(), m_far.stretch->faces.begin(), m_far.stretch->faces.end());
        }
        const std::span<Face* const> inNoGroup =
            m_far.band ? std::span<Face* const>(bandNear) : std::span<Face* const>(m_groups.otherFaces);
        faces.reserve(inNoGroup.size() + stayingCount);
        for (const Face* face : inNoGroup) {
            if (withHoles || !m_far.hasHoles(face))
                faces.push_back(Topology::indexOf(face));
        }
        const auto others = static_cast<std::ptrdiff_t>(faces.size());
        if (m_far.band)
            std::sort(faces.begin(), faces.begin() + others);
        for (const int group : m_staying) {
            for (const Face* face : m_groups.facesOf(m_groups.groups[group]))
                faces.push_back(Topology::indexOf(face));
        }
        std::sort(faces.begin() + others, faces.end());
        std::inplace_merge(faces.begin(), faces.begin() + others, faces.end());
        return faces;
    }

    /// The faces in no group and those of the groups that are not far, in their order.
    std::vector<Face*> nearFacesOf() const
    {
        std::vector<Face*> faces;
        for (const int face : facesNotFar(true))
            faces.push_back(&m_topology.faces()[face]);
        return faces;
    }

    /// The holes of the groups that stay, by face and number.
    std::vector<FarParts::NearHole> nearHolesOf() const
    {
        std::vector<FarParts::NearHole> holes;
        for (const int group : m_staying) {
            for (const int number : m_groups.holesOf(m_groups.groups[group]))
                holes.push_back({Topology::indexOf(m_groups.holes[number].hole.face), number});
        }
        std::sort(holes.begin(), holes.end());
        return holes;
    }

    static constexpr int kNotLookedAt = -1;

    std::shared_ptr<const FarGroups> m_shared;
    const FarGroups& m_groups;
    Topology& m_topology;
    const Body& m_body;
    const Body& m_tool;
    bool m_isBandPlaced = true;
    OrientedBox m_toolBox;
    double m_clearance = 0.0;
    std::vector<int> m_staying; ///< The groups that are not far nor gone, in no order.
    FarParts m_far;             ///< What `run` returns, made as the groups are picked.
    std::vector<int> m_found;   ///< By the last search of the holes by place.
    /// By the number of a group that stays, where its faces have been looked at: the far groups near it, in
    /// `m_nearby`.
    IndexMap<int, kNotLookedAt> m_nearbyOfGroup;
    std::vector<NearGroup> m_nearby;
    std::vector<int> m_holding; ///< Room for the groups that may hold a face.
    FarGroupsAlong m_farAlongX;
};

} // namespace

FarParts farPartsFor(std::shared_ptr<const FarGroups> groups, const Body& body, const Body& tool)
{
    if (groups->holes.empty())
        return {};
    FarPartPicker picker(groups, body, tool);
    FarParts far = picker.run(true);
    if (picker.isBandPlaced())
        return far;
    return FarPartPicker(std::move(groups), body, tool).run(false);
}

} // namespace Polykern
