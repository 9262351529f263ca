#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"
#include "detail/FewIndexMap.h"
#include "detail/SameBits.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Polykern {
namespace {

constexpr int kOnOutline = FarGroups::kOnOutline;

using FaceGroup = FarGroups::FaceGroup;
using Source = FarGroups::Source;

/// The group of a hole not yet reached.
constexpr int kNoGroup = -1;

/// Where a far group of the last boolean is not taken over.
constexpr int kNotCarried = -1;

constexpr int kNoHole = -1;

/// Far groups continued from a record start with room for this many holes and groups beyond those of the
/// far groups that they continue.
constexpr std::size_t kFewMore = 16;

bool hasBridges(const Face& face)
{
    for (const Edge* edge : EdgeLoop(face)) {
        if (edge->isBridge())
            return true;
    }
    return false;
}

/// Whether the half-edge runs straight on, or might, from `before`: both border the same other face.
bool mayRunStraightOn(const Edge* before, const Edge* edge)
{
    return before->partner() && edge->partner() && before->partner()->face() == edge->partner()->face();
}

/// Whether the edge of `edge` has the marks that a boolean would give it, looked at from one half of each
/// pair only. True where it has no partner, as such a group stays anyway.
bool hasSettledMarksOnce(const Edge* edge)
{
    return !edge->partner() || !edge->isEulerEdge() || hasSettledMarks(*edge);
}

/// Whether a boolean on the whole body would leave the corner from `before` to `edge` as it stands: it
/// drops no vertex there, and gives the edge no new seam flag or circle, as where a client has made an
/// edge a seam that joins no facets of one surface.
bool isLeftAsItStands(const Edge* before, const Edge* edge)
{
    return !mayRunStraightOn(before, edge) && hasSettledMarksOnce(edge);
}

/// Finds the far groups of a body: from each hole not yet reached, the faces and holes that it reaches.
/// Given the far groups of the boolean that made the body, and the far parts that it put back, it takes
/// over each of them that a walk from its first hole would find again in the same order, rather than
/// walking it.
class FarGroupFinder
{
public:
    explicit FarGroupFinder(const Body& body, const FarGroupsRecord* record = nullptr)
        : m_topology(Topology::of(body)), m_earlier(record ? record->earlier.get() : nullptr),
          m_far(record ? &record->far : nullptr), m_madeFaces(record ? &record->madeFaces : nullptr),
          m_holeOfEdge(std::make_shared_for_overwrite<int[]>(m_topology.storedEdgeCount()))
    {
        m_found.groupOfFace.assign(body.faceCount(), FaceGroup());
    }

    FarGroups run()
    {
        if (m_earlier)
            reserveLikeEarlier();
        fileHoles();
        m_carriedOfHole.assign(m_found.holes.size(), kNotCarried);
        if (m_far)
            findCarriedHoles();
        measureHoles();
        // All the groups together hold no more than all faces and holes.
        m_found.groupFaces.reserve(m_found.groupOfFace.size());
        m_found.groupHoles.reserve(m_found.holes.size());
        for (int hole = 0; hole < std::ssize(m_found.holes); ++hole) {
            if (m_groupOfHole[hole] == kNoGroup && !takeOver(hole))
                growGroup(hole);
        }
        noteOtherFaces();
        m_found.holeOfEdge = std::move(m_holeOfEdge);
        return std::move(m_found);
    }

private:
    /// A far group of the last boolean, and how many of its holes have been found again.
    struct Carried
    {
        const FarGroups::Group* group;
        int holesFound = 0;
    };

    /// Where the loop of a face first leads into one of its contours: by which bridge, from which contour.
    struct Entry
    {
        const Edge* bridge = nullptr;
        int from = 0;
    };

    /// Room for the holes and groups of the far groups continued and a few more, which continued far
    /// groups most often have.
    void reserveLikeEarlier()
    {
        m_found.holes.reserve(m_earlier->holes.size() + kFewMore);
        m_groupOfHole.reserve(m_earlier->holes.size() + kFewMore);
        m_found.groups.reserve(m_earlier->groups.size() + kFewMore);
    }

    /// Finds again each hole of the far groups put back whose first half-edge still starts a hole: that
    /// hole leads to the group and takes the box over, as its corners are those that the box was found
    /// from, from the same first one on.
    void findCarriedHoles()
    {
        for (const int number : m_far->groups) {
            const FarGroups::Group& group = m_earlier->groups[number];
            const int carried = static_cast<int>(m_carried.size());
            m_carried.push_back({&group});
            for (const int earlierHole : m_earlier->holesOf(group)) {
                const int hole = holeStartingAt(m_earlier->holes[earlierHole].hole.first);
                if (hole == kNoHole)
                    continue;
                m_carriedOfHole[hole] = carried;
                m_found.holes[hole].box = m_earlier->holes[earlierHole].box;
                ++m_carried[carried].holesFound;
            }
        }
    }

    /// The hole whose first half-edge `first` is, or `kNoHole`.
    int holeStartingAt(const Edge* first) const
    {
        if (!hasHoles(*first->face()))
            return kNoHole;
        const int hole = m_holeOfEdge[Topology::indexOf(first)];
        return hole >= 0 && m_found.holes[hole].hole.first == first ? hole : kNoHole;
    }

    /// The box of each hole that was not found again.
    void measureHoles()
    {
        for (int hole = 0; hole < std::ssize(m_found.holes); ++hole) {
            if (m_carriedOfHole[hole] != kNotCarried)
                continue;
            OrientedBox& box = m_found.holes[hole].box;
            forEachEdgeOfContour(m_found.holes[hole].hole.first,
                                 [&](const Edge* edge) { box.add(edge->point().asVector()); });
        }
    }

    /// Calls `visit(face)` for each face that may have holes or lie in no group, in their order: where the
    /// far parts of the last boolean were put back, only the faces that it made, and otherwise all.
    template <class Visitor>
    void forEachFaceOutsideFarParts(Visitor visit)
    {
        if (!m_madeFaces) {
            for (Face& face : m_topology.faces())
                visit(face);
            return;
        }
        for (const int index : *m_madeFaces)
            visit(m_topology.faces()[index]);
    }

    /// Each hole of a face becomes a hole of the groups, and the half-edges of faces with holes say which
    /// hole they belong to, if any.
    void fileHoles()
    {
        forEachFaceOutsideFarParts([&](Face& face) {
            if (hasBridges(face))
                fileHolesOf(face);
        });
    }

    void fileHolesOf(Face& face)
    {
        constexpr int kNotFiled = -3;
        m_found.groupOfFace[Topology::indexOf(&face)].kind = FaceGroup::Kind::hasHoles;
        m_numbers.assign(1, kOnOutline);
        m_entries.assign(1, {});
        // What the half-edges of a contour get is found once for each run of them in the loop.
        const auto visitRun = [&](Edge* first, int contour) {
            if (m_numbers[contour] == kNotFiled)
                m_numbers[contour] = fileHole(face, first);
            return [holeOfEdge = m_holeOfEdge.get(), number = m_numbers[contour]](const Edge* edge) {
                holeOfEdge[Topology::indexOf(edge)] = number;
            };
        };
        const auto enters = [&](const Edge* bridge, int /*contour*/, int from) {
            m_numbers.push_back(kNotFiled);
            m_entries.push_back({bridge, from});
            return true;
        };
        forEachContourRun(face, visitRun, enters);
        noteEntries();
    }

    /// The faces in no group, with holes or without.
    void noteOtherFaces()
    {
        forEachFaceOutsideFarParts([&](Face& face) {
            if (m_found.groupOfFace[Topology::indexOf(&face)].kind != FaceGroup::Kind::inGroup)
                m_found.otherFaces.push_back(&face);
        });
    }

    /// Gives each hole of the face just filed the bridge into it and the hole that the bridge leaves.
    void noteEntries()
    {
        const std::vector<int>& numbers = m_numbers;
        for (std::size_t contour = 1; contour < numbers.size(); ++contour) {
            if (numbers[contour] < 0)
                continue;
            FarGroups::Hole& hole = m_found.holes[numbers[contour]];
            const Entry& entry = m_entries[contour];
            hole.entry = entry.bridge;
            if (entry.from == 0)
                hole.from = {Source::Kind::outline, 0};
            else if (numbers[entry.from] < 0)
                hole.from = {Source::Kind::loneVertex, 0};
            else
                hole.from = {Source::Kind::hole, numbers[entry.from]};
        }
    }

    /// Files the hole of `face` whose first half-edge is `first`, and returns its number.
    int fileHole(Face& face, Edge* first)
    {
        m_found.holes.push_back({{&face, first}, {}, nullptr, {}});
        m_groupOfHole.push_back(kNoGroup);
        return static_cast<int>(m_found.holes.size()) - 1;
    }

    /// Takes over the far group whose first hole `seed` is, if all its holes are found again as they were.
    /// A walk from the same hole then finds the same faces and holes in the same order, and the same
    /// corners, which the checks before the walk have shown to be left as they stand still.
    bool takeOver(int seed)
    {
        if (!m_far)
            return false;
        const Edge* first = m_found.holes[seed].hole.first;
        const int carried = m_carriedOfHole[seed];
        if (carried == kNotCarried)
            return false;
        const FarGroups::Group& earlier = *m_carried[carried].group;
        const std::span<const int> earlierHoles = m_earlier->holesOf(earlier);
        if (m_carried[carried].holesFound != std::ssize(earlierHoles) ||
            m_earlier->holes[earlierHoles.front()].hole.first != first)
            return false;
        const int group = static_cast<int>(m_found.groups.size());
        FarGroups::Group& taken = m_found.groups.emplace_back(earlier);
        taken.firstHole = static_cast<int>(m_found.groupHoles.size());
        for (const int earlierHole : earlierHoles) {
            const int hole = m_holeOfEdge[Topology::indexOf(m_earlier->holes[earlierHole].hole.first)];
            m_found.groupHoles.push_back(hole);
            m_groupOfHole[hole] = group;
        }
        taken.holeEnd = static_cast<int>(m_found.groupHoles.size());
        const std::span<Face* const> faces = m_earlier->facesOf(earlier);
        taken.firstFace = static_cast<int>(m_found.groupFaces.size());
        m_found.groupFaces.insert(m_found.groupFaces.end(), faces.begin(), faces.end());
        taken.faceEnd = static_cast<int>(m_found.groupFaces.size());
        noteGroupOfFaces(taken, group, faces);
        return true;
    }

    /// Gives the faces of a group taken over its number: where they lie in a row of indices, at once.
    void noteGroupOfFaces(const FarGroups::Group& taken, int group, std::span<Face* const> faces)
    {
        if (FarGroups::hasFacesInARow(taken)) {
            const auto first = m_found.groupOfFace.begin() + taken.lowestFaceIndex;
            std::fill(first, first + std::ssize(faces), FaceGroup{FaceGroup::Kind::inGroup, group});
            return;
        }
        for (const Face* face : faces)
            m_found.groupOfFace[Topology::indexOf(face)] = {FaceGroup::Kind::inGroup, group};
    }

    /// The faces and holes that a hole reaches without passing through a face with holes, and whether a
    /// boolean would leave every corner of them as it stands.
    void growGroup(int seed)
    {
        const int group = static_cast<int>(m_found.groups.size());
        FarGroups::Group& grown = m_found.groups.emplace_back();
        grown.firstFace = static_cast<int>(m_found.groupFaces.size());
        grown.firstHole = static_cast<int>(m_found.groupHoles.size());
        m_groupOfHole[seed] = group;
        m_holesToVisit.assign(1, seed);
        m_facesToVisit.clear();
        while (!m_holesToVisit.empty() || !m_facesToVisit.empty()) {
            if (!m_holesToVisit.empty()) {
                const int hole = m_holesToVisit.back();
                m_holesToVisit.pop_back();
                m_found.groupHoles.push_back(hole);
                visitHole(hole, group);
            } else {
                Face* face = m_facesToVisit.back();
                m_facesToVisit.pop_back();
                m_found.groupFaces.push_back(face);
                noteFaceIndex(m_found.groups[group], Topology::indexOf(face));
                visitFace(*face, group);
            }
        }
        grown.faceEnd = static_cast<int>(m_found.groupFaces.size());
        grown.holeEnd = static_cast<int>(m_found.groupHoles.size());
    }

    /// Widens the span of face indices of a group that is growing to take in `index`.
    static void noteFaceIndex(FarGroups::Group& grown, int index)
    {
        grown.lowestFaceIndex = std::min(grown.lowestFaceIndex, index);
        grown.highestFaceIndex = std::max(grown.highestFaceIndex, index);
    }

    void visitHole(int hole, int group)
    {
        forEachEdgeOfContour(m_found.holes[hole].hole.first, [&](const Edge* edge) {
            const Edge* next = nextPastBridges(edge);
            reachAcross(next, group);
            noteCorner(group, edge, next);
        });
    }

    void visitFace(const Face& face, int group)
    {
        for (const Edge* edge : EdgeLoop(face)) {
            m_found.groups[group].box.add(edge->point().asVector());
            reachAcross(edge, group);
            noteCorner(group, edge->prev(), edge);
        }
    }

    void noteCorner(int group, const Edge* before, const Edge* edge)
    {
        bool& isLeft = m_found.groups[group].isLeftAsItStands;
        isLeft = isLeft && isLeftAsItStands(before, edge);
    }

    bool hasHoles(const Face& face) const
    {
        return m_found.groupOfFace[Topology::indexOf(&face)].kind == FaceGroup::Kind::hasHoles;
    }

    /// Adds to the group what lies across `edge`.
    void reachAcross(const Edge* edge, int group)
    {
        const Edge* partner = edge->partner();
        if (!partner) {
            m_found.groups[group].isLeftAsItStands = false;
            return;
        }
        if (!hasHoles(*partner->face())) {
            FaceGroup& faceGroup = m_found.groupOfFace[Topology::indexOf(partner->face())];
            if (faceGroup.kind == FaceGroup::Kind::none) {
                faceGroup = {FaceGroup::Kind::inGroup, group};
                m_facesToVisit.push_back(partner->face());
            }
            return;
        }
        const int hole = m_holeOfEdge[Topology::indexOf(partner)];
        if (hole == kOnOutline) {
            m_found.groups[group].isLeftAsItStands = false;
        } else if (m_groupOfHole[hole] == kNoGroup) {
            m_groupOfHole[hole] = group;
            m_holesToVisit.push_back(hole);
        }
    }

    Topology& m_topology;
    const FarGroups* m_earlier;
    const FarParts* m_far;
    const std::vector<int>* m_madeFaces; ///< Of the result that the far parts were put back into.
    FarGroups m_found;
    /// By the index of a half-edge of a face with holes, the number of its hole or `kOnOutline`; unset for
    /// the others.
    std::shared_ptr<int[]> m_holeOfEdge;
    std::vector<int> m_groupOfHole;
    std::vector<int> m_carriedOfHole; ///< By the number of a hole: its group in `m_carried`, if found again.
    std::vector<Carried> m_carried;
    /// By the number of a contour of the face being filed: its hole, the outline or not yet filed, and
    /// where the loop entered it.
    std::vector<int> m_numbers;
    std::vector<Entry> m_entries;
    std::vector<int> m_holesToVisit;
    std::vector<Face*> m_facesToVisit;
};

/// Whether the faces that now hold the far holes stand for the old ones in all that the far groups were
/// found from: each took the holes of one old face, all of them, and has its plane's normal and its
/// surface to the bit. Whether two corners of a far group border one face, and the marks that its rims
/// and seams settle to, are then as they were.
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

/// The far groups of the body that `record` was left with: those far groups as they were, and the
/// others found afresh from the faces of the result. Null where what the far groups were found from may
/// have changed: where the faces that now hold the far holes do not stand one to one for those that held
/// them, or differ from them in the normal of their plane or in their surface, to the bit.
std::shared_ptr<FarGroups> continueFarGroups(const Body& body, const FarGroupsRecord& record)
{
    if (!areHeldAlike(record.far, record.holders))
        return nullptr;
    auto groups = std::make_shared<FarGroups>(FarGroupFinder(body, &record).run());
    groups->isContinued = true;
    return groups;
}

} // namespace

std::shared_ptr<FarGroups> farGroupsOf(const Body& body)
{
    Topology& topology = Topology::of(body);
    if (const std::shared_ptr<const FarGroupsRecord> record = topology.farGroupsRecord()) {
        if (std::shared_ptr<FarGroups> groups = continueFarGroups(body, *record)) {
            groups->hasNoVertexFlags = topology.hasNoVertexFlags();
            return groups;
        }
    }
    PartStore<Face>& faces = topology.faces();
    if (std::none_of(faces.begin(), faces.end(), hasBridges))
        return std::make_shared<FarGroups>();
    return std::make_shared<FarGroups>(FarGroupFinder(body).run());
}

std::shared_ptr<const FarGroupsRecord> copyFarGroupsRecord(const FarGroupsRecord& record, Topology& copy)
{
    const auto holeInCopy = [&](const FarParts::Hole& hole) {
        return FarParts::Hole{copy.counterpartOf(hole.face), copy.counterpartOf(hole.first)};
    };
    auto earlier = std::make_shared<FarGroups>(*record.earlier);
    for (FarGroups::Hole& hole : earlier->holes) {
        hole.hole = holeInCopy(hole.hole);
        hole.entry = copy.counterpartOf(hole.entry);
    }
    for (Face*& face : earlier->groupFaces)
        face = copy.counterpartOf(face);
    for (Face*& face : earlier->otherFaces)
        face = copy.counterpartOf(face);
    FarParts far = record.far;
    far.pickedFrom = earlier;
    for (FarParts::Hole& hole : far.holes)
        hole = holeInCopy(hole);
    for (Face*& face : far.nearFaces)
        face = copy.counterpartOf(face);
    return std::make_shared<const FarGroupsRecord>(
        FarGroupsRecord{std::move(earlier), std::move(far), record.holders, record.madeFaces});
}

namespace {

/// Measures the far group again where its parts now lie, as a walk of it would. A corner that a boolean
/// would now change makes the group stay near; one that it would leave no longer does not make it far,
/// as what else kept it near is not known here.
void measureAgain(FarGroups& groups, FarGroups::Group& group)
{
    group.box = OrientedBox();
    bool isLeft = group.isLeftAsItStands;
    for (const Face* face : groups.facesOf(group)) {
        for (const Edge* edge : EdgeLoop(*face)) {
            group.box.add(edge->point().asVector());
            isLeft = isLeft && isLeftAsItStands(edge->prev(), edge);
        }
    }
    for (const int number : groups.holesOf(group)) {
        OrientedBox& box = groups.holes[number].box;
        box = OrientedBox();
        forEachEdgeOfContour(groups.holes[number].hole.first, [&](const Edge* edge) {
            box.add(edge->point().asVector());
            isLeft = isLeft && isLeftAsItStands(edge, nextPastBridges(edge));
        });
    }
    group.isLeftAsItStands = isLeft;
}

} // namespace

std::shared_ptr<const FarGroupsRecord> movedFarGroupsRecord(const FarGroupsRecord& record,
                                                            HoleHolders holders)
{
    auto earlier = std::make_shared<FarGroups>(*record.earlier);
    for (const int number : record.far.groups)
        measureAgain(*earlier, earlier->groups[number]);
    FarParts far = record.far;
    far.pickedFrom = earlier;
    return std::make_shared<const FarGroupsRecord>(
        FarGroupsRecord{std::move(earlier), std::move(far), std::move(holders), record.madeFaces});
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
