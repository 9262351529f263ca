#include "detail/FarGroups.h"
#include "PolykernFaults.h"
#include "detail/EdgeLoop.h"
#include "detail/FarGroupFaces.h"
#include "detail/FarGroupsRecord.h"
#include "detail/FarGroupsTakeIn.h"
#include "detail/FarLumps.h"
#include "detail/Topology.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Polykern {
namespace {

using FaceGroup = FarGroups::FaceGroup;
using Source = FarGroups::Source;

/// How far the finder has come with a hole.
enum class HoleReach : char
{
    notReached,
    /// A group grown here reached it.
    grown,
    /// Far groups continued from others took it over, in a group taken over or gone with its group, or it
    /// went with a face taken into a group: a group grown afresh reaches none of these.
    takenOver,
};

/// Whether each face that took far holes took them in the very place of the face that held them, which
/// the holes then still name.
bool areTakenInPlace(const HoleHolders& holders)
{
    return std::ranges::equal(holders.takenBy, holders.faces, {}, {}, &HoleHolder::faceIndex);
}

/// Finds the far groups of a body: from each hole not yet reached, the faces and holes that it reaches.
/// Given the far groups of the boolean that made the body, and what it changed, it takes over those that
/// the boolean kept, with the numbers of their groups and holes, and finds only what the boolean made.
class FarGroupFinder
{
public:
    explicit FarGroupFinder(const Body& body) : m_topology(Topology::of(body)) {}

    /// Finds all far groups with a walk of the whole body.
    FarGroups run()
    {
        m_holeOfEdge = std::make_shared<std::vector<ContourOfEdge>>(m_topology.storedEdgeCount());
        m_found.groupOfFace.assign(m_topology.faces().size(), FaceGroup());
        for (Face& face : m_topology.faces()) {
            if (hasBridges(face))
                fileHolesOf(face);
        }
        measureHoles(0);
        // All the groups together hold no more than all faces and holes.
        m_found.groupFaces.reserve(m_found.groupOfFace.size());
        m_found.groupHoles.reserve(m_found.holes.size());
        growGroupsFrom(0);
        {
            FarLumpFinder lumps(m_found);
            for (Face& face : m_topology.faces())
                lumps.growFrom(face);
        }
        for (Face& face : m_topology.faces())
            noteIfOther(face);
        for (int hole = 0; hole < std::ssize(m_found.holes); ++hole)
            m_found.fileByPlace(hole);
        return finish();
    }

    /// The far groups of the body that `record` was left with, continued from those that it holds, whose
    /// tables are moved rather than copied where `mayTakeTables`; or nothing where too many of their numbers
    /// are gaps, or where a loop does not begin on its outline or a bridge made leads into an outline.
    std::optional<FarGroups> runFrom(const FarGroupsRecord& record, bool mayTakeTables)
    {
        takeOverKept(record, mayTakeTables);
        if (hasMostlyGaps())
            return std::nullopt;
        nameHolders(record.holders);
        const auto earlierHoleCount = static_cast<int>(m_found.holes.size());
        noteMadeFaces(record.madeFaces);
        fileNewContours(record.loops.newContours);
        measureHoles(earlierHoleCount);
        for (const bridging::MadeBridge& bridge : record.loops.madeBridges) {
            if (!enterBy(bridge, record.loops.beginsPiece, earlierHoleCount))
                return std::nullopt;
        }
        for (const Face* face : record.loops.facesBridgedAfresh) {
            if (isWithHoles(*face) && !noteEntriesOf(*face))
                return std::nullopt;
        }
        growGroupsFrom(earlierHoleCount);
        {
            FarLumpFinder lumps(m_found);
            for (const int index : record.madeFaces)
                lumps.growFrom(m_topology.faces()[index]);
        }
        for (const int index : record.madeFaces)
            noteIfOther(m_topology.faces()[index]);
        if (m_found.knownBand)
            noteBand(*m_found.knownBand);
        for (int hole = earlierHoleCount; hole < std::ssize(m_found.holes); ++hole)
            m_found.fileByPlace(hole);
        return finish();
    }

private:
    /// Whether more than three quarters of the numbers of holes and lumps are gaps, so that a walk of the
    /// whole body is due.
    bool hasMostlyGaps() const
    {
        const int gaps = m_found.goneHoleCount + m_found.goneLumpCount;
        return 4 * gaps > 3 * (static_cast<int>(m_found.holes.size()) + m_found.lumpCount);
    }

    FarGroups finish()
    {
        m_found.holeOfEdge = std::move(m_holeOfEdge);
        return std::move(m_found);
    }

    /// The box of each hole from number `first` on.
    void measureHoles(int first)
    {
        for (int hole = first; hole < std::ssize(m_found.holes); ++hole) {
            OrientedBox& box = m_found.holes[hole].box;
            forEachEdgeOfContour(m_found.holes[hole].hole.first,
                                 [&](const Edge* edge) { box.add(edge->point().asVector()); });
        }
    }

    /// Grows a group from each hole from number `first` on that is in none yet, taking in the faces with
    /// holes that one group holds all the holes of and growing the groups again.
    void growGroupsFrom(int first)
    {
        const GrownGroups grown = GrownGroups::endOf(m_found);
        growEachFrom(first);
        for (std::vector<int> gone = takeInHolders(grown.groups); !gone.empty();
             gone = takeInHolders(grown.groups)) {
            for (const int hole : gone)
                m_reachOfHole[hole] = HoleReach::takenOver;
            for (const int hole : dropGroupsGrownSince(m_found, grown))
                m_reachOfHole[hole] = HoleReach::notReached;
            growEachFrom(first);
        }
    }

    void growEachFrom(int first)
    {
        for (int hole = first; hole < std::ssize(m_found.holes); ++hole) {
            if (m_reachOfHole[hole] == HoleReach::notReached)
                growGroup(hole);
        }
    }

    std::vector<int> takeInHolders(int firstGroup)
    {
        return takeInHoldersOfOneGroup(m_found, *m_holeOfEdge, firstGroup);
    }

    void noteIfOther(Face& face)
    {
        if (m_found.groupOfFace[Topology::indexOf(&face)].kind != FaceGroup::Kind::inGroup)
            m_found.otherFaces.push_back(&face);
    }

    /// Each hole of a face becomes a hole of the groups, and the half-edges of faces with holes say which
    /// hole they belong to, if any.
    void fileHolesOf(Face& face)
    {
        m_found.groupOfFace[Topology::indexOf(&face)].kind = FaceGroup::Kind::hasHoles;
        const int holder = holderNumberOf(face, false);
        std::vector<ContourOfEdge>& holeOfEdge = *m_holeOfEdge;
        // What the half-edges of a contour get is found once for each run of them in the loop.
        const auto visitRun = [&](Edge* first, int contour) {
            if (!m_filedAs[contour])
                m_filedAs[contour] = ContourOfEdge::hole(fileHole(face, first, holder));
            return [&holeOfEdge, filed = *m_filedAs[contour]](const Edge* edge) {
                holeOfEdge[Topology::indexOf(edge)] = filed;
            };
        };
        walkContoursOf(face, visitRun);
    }

    /// Walks the contours of a face as `forEachContourRun` does, noting where the loop first enters each:
    /// the outline is filed as such in `m_filedAs`, each other contour as nothing, and `visitRun` may file
    /// it. Then gives each hole filed the bridge into it and what that leaves.
    template <class RunVisitor>
    void walkContoursOf(const Face& face, RunVisitor visitRun)
    {
        m_filedAs.assign(1, ContourOfEdge::outline());
        m_entries.assign(1, {});
        const auto enters = [&](const Edge* bridge, int /*contour*/, int from) {
            m_filedAs.emplace_back();
            m_entries.push_back({bridge, from});
            return true;
        };
        forEachContourRun(face, visitRun, enters);
        noteEntries();
    }

    /// The number of the hole that the contour `contour` of the face just walked is filed as, if any: a
    /// contour without half-edges, a lone vertex, is filed as nothing.
    std::optional<int> holeFiledAs(std::size_t contour) const
    {
        const std::optional<ContourOfEdge>& filed = m_filedAs[contour];
        if (!filed || !filed->isHole())
            return std::nullopt;
        return filed->holeNumber();
    }

    /// Where the loop of a face first leads into one of its contours: by which bridge, from which contour.
    struct Entry
    {
        const Edge* bridge = nullptr;
        int from = 0;
    };

    /// Gives each hole of the face just filed the bridge into it and the hole that the bridge leaves.
    void noteEntries()
    {
        for (std::size_t contour = 1; contour < m_filedAs.size(); ++contour) {
            const std::optional<int> number = holeFiledAs(contour);
            if (!number)
                continue;
            FarGroups::Hole& hole = m_found.holes[*number];
            const Entry& entry = m_entries[contour];
            hole.entry = entry.bridge;
            const std::optional<int> from = holeFiledAs(entry.from);
            if (entry.from == 0)
                hole.from = {Source::Kind::outline, 0};
            else if (!from)
                hole.from = {Source::Kind::loneVertex, 0};
            else
                hole.from = {Source::Kind::hole, *from};
        }
    }

    /// The number that the holes of `face` hold of it, given it now where it has none. It is looked for only
    /// where `mayHaveOne`, as for the faces of the contours that a boolean made, which are few.
    int holderNumberOf(const Face& face, bool mayHaveOne)
    {
        std::vector<const Face*>& holders = m_found.holders;
        const auto found = mayHaveOne ? std::find(holders.begin(), holders.end(), &face) : holders.end();
        if (found != holders.end())
            return static_cast<int>(found - holders.begin());
        holders.push_back(&face);
        m_found.holeCountOfHolder.push_back(0);
        return static_cast<int>(holders.size()) - 1;
    }

    /// Files the hole of `face`, holder number `holder`, whose first half-edge is `first`, and returns its
    /// number.
    int fileHole(Face& face, Edge* first, int holder)
    {
        m_found.holes.push_back({{&face, first}, {}, nullptr, {}, holder, std::nullopt, {}});
        ++m_found.holeCountOfHolder[holder];
        m_reachOfHole.push_back(HoleReach::notReached);
        return static_cast<int>(m_found.holes.size()) - 1;
    }

    /// Takes the far groups that the record holds, and which hole each half-edge lies on: the far parts
    /// that the boolean put back stay as they were, and the other groups and their holes are gone. Where
    /// the tables are copied, the record is left as it is.
    void takeOverKept(const FarGroupsRecord& record, bool mayTakeTables)
    {
        if (mayTakeTables)
            takeTables(*record.earlier);
        else
            copyTables(*record.earlier);
        m_found.groupOfFace.resize(m_topology.faces().size());
        m_found.goneHoleCount = record.earlier->goneHoleCount;
        m_holeOfEdge->resize(m_topology.storedEdgeCount());
        m_reachOfHole.assign(m_found.holes.size(), HoleReach::takenOver);
        for (const int group : record.far.nearGroups)
            makeGroupGone(m_found, group);
        std::erase_if(m_found.groupsNotLeft, [&](int group) { return m_found.groups[group].isGone; });
        dropFacesOfGroupsGone(m_found);
    }

    /// Moves the tables over from `earlier`, which is not read again.
    void takeTables(FarGroups& earlier)
    {
        m_found.holes = std::move(earlier.holes);
        m_found.groups = std::move(earlier.groups);
        m_found.groupFaces = std::move(earlier.groupFaces);
        m_found.groupHoles = std::move(earlier.groupHoles);
        m_found.groupOfFace = std::move(earlier.groupOfFace);
        m_found.holders = std::move(earlier.holders);
        m_found.holeCountOfHolder = std::move(earlier.holeCountOfHolder);
        m_found.holesByPlace = std::move(earlier.holesByPlace);
        m_found.lumpsByPlace = std::move(earlier.lumpsByPlace);
        m_found.isGroupLeft = std::move(earlier.isGroupLeft);
        m_found.isHoleLeft = std::move(earlier.isHoleLeft);
        m_found.groupsNotLeft = std::move(earlier.groupsNotLeft);
        m_found.leftGroupCount = earlier.leftGroupCount;
        m_found.lumpCount = earlier.lumpCount;
        m_found.goneLumpCount = earlier.goneLumpCount;
        m_found.widestLeftGroup = earlier.widestLeftGroup;
        m_found.toPlaces = earlier.toPlaces;
        m_found.farthestMove = earlier.farthestMove;
        m_holeOfEdge = earlier.holeOfEdge;
        m_found.knownBand = earlier.knownBand;
    }

    /// Takes copies of the tables, leaving `earlier` as it is.
    void copyTables(const FarGroups& earlier)
    {
        FarGroups copy = earlier;
        copy.holeOfEdge = std::make_shared<std::vector<ContourOfEdge>>(*earlier.holeOfEdge);
        takeTables(copy);
    }

    /// The faces of the band that the boolean left out, which are in no group and without holes, among the
    /// others in order.
    void noteBand(const KnownBand& band)
    {
        const auto made = static_cast<std::ptrdiff_t>(m_found.otherFaces.size());
        const auto isBefore = [](const Face* one, const Face* other) {
            return Topology::indexOf(one) < Topology::indexOf(other);
        };
        // Faces that the last boolean made in place of a stretch of the band are noted already.
        const std::vector<Face*> madeFaces =
            band.holdsMadeFaces ? std::vector<Face*>(m_found.otherFaces.begin(), m_found.otherFaces.end())
                                : std::vector<Face*>();
        for (const int index : band.faces->faces) {
            Face* face = &m_topology.faces()[index];
            if (band.holdsMadeFaces && std::binary_search(madeFaces.begin(), madeFaces.end(), face, isBefore))
                continue;
            m_found.groupOfFace[index] = {FaceGroup::Kind::none, 0};
            m_found.otherFaces.push_back(face);
        }
        std::inplace_merge(m_found.otherFaces.begin(), m_found.otherFaces.begin() + made,
                           m_found.otherFaces.end(), isBefore);
    }

    /// What the faces that the boolean made are at first: with holes where they have bridges.
    void noteMadeFaces(const std::vector<int>& madeFaces)
    {
        for (const int index : madeFaces) {
            const bool withHoles = hasBridges(m_topology.faces()[index]);
            m_found.groupOfFace[index] = {withHoles ? FaceGroup::Kind::hasHoles : FaceGroup::Kind::none, 0};
        }
    }

    bool isWithHoles(const Face& face) const
    {
        return m_found.groupOfFace[Topology::indexOf(&face)].kind == FaceGroup::Kind::hasHoles;
    }

    /// Files each contour that the boolean made in a face with holes: its outline as such, and each other
    /// as a new hole, with its half-edges.
    void fileNewContours(const std::vector<Edge*>& contours)
    {
        std::vector<ContourOfEdge>& holeOfEdge = *m_holeOfEdge;
        for (Edge* first : contours) {
            Face& face = *first->face();
            if (!isWithHoles(face))
                continue;
            bool isOutline = false;
            forEachEdgeOfContour(first,
                                 [&](const Edge* edge) { isOutline = isOutline || edge == face.edgeLoop(); });
            const ContourOfEdge filed =
                isOutline ? ContourOfEdge::outline()
                          : ContourOfEdge::hole(fileHole(face, first, holderNumberOf(face, true)));
            forEachEdgeOfContour(first,
                                 [&](const Edge* edge) { holeOfEdge[Topology::indexOf(edge)] = filed; });
        }
    }

    /// Notes the bridge made by which the loop now first leads into the hole that it reaches, and what it
    /// leaves. Where that hole came back in a piece, the loop now reaches the piece's other holes from it:
    /// those that it passed through from the piece's first hole to this one are now reached the other way.
    /// False where the bridge reaches the outline. A hole that the boolean made is filed by place later.
    bool enterBy(const bridging::MadeBridge& bridge, const std::vector<char>& beginsPiece,
                 int earlierHoleCount)
    {
        const std::vector<ContourOfEdge>& holeOfEdge = *m_holeOfEdge;
        const ContourOfEdge reachedContour = holeOfEdge[Topology::indexOf(bridge.reaching)];
        if (reachedContour.isOutline() || faults::takesFallback(faults::Fallback::mendedBridgeIntoOutline))
            return false;
        const int reached = reachedContour.holeNumber();
        if (reached < earlierHoleCount)
            turnPieceTowards(reached, beginsPiece);
        const ContourOfEdge left = holeOfEdge[Topology::indexOf(bridge.leaving)];
        if (reached < earlierHoleCount && (left.isOutline() || left.holeNumber() < earlierHoleCount))
            m_found.fileBridgeByPlace(*bridge.bridge, reached, left);
        m_found.holes[reached].entry = bridge.bridge;
        m_found.holes[reached].from = left.isOutline() ? Source{Source::Kind::outline, 0}
                                                       : Source{Source::Kind::hole, left.holeNumber()};
        return true;
    }

    /// Turns the bridges by which the loop reached the holes of the piece of `first` from the piece's
    /// first hole to it, so that the loop reaches the piece from `first`.
    void turnPieceTowards(int first, const std::vector<char>& beginsPiece)
    {
        int child = first;
        const Edge* childEntry = m_found.holes[first].entry;
        Source up = m_found.holes[first].from;
        while (up.kind == Source::Kind::hole && !beginsPiece[child]) {
            FarGroups::Hole& parent = m_found.holes[up.hole];
            const Source next = parent.from;
            const Edge* parentEntry = parent.entry;
            parent.entry = childEntry->partner();
            parent.from = {Source::Kind::hole, child};
            child = up.hole;
            childEntry = parentEntry;
            up = next;
        }
    }

    /// Notes the bridge by which the loop of a face bridged afresh now first leads into each hole, and what
    /// it leaves, as a walk that files the face's holes does, and files its holes by place anew. False where
    /// the loop does not begin on the outline.
    bool noteEntriesOf(const Face& face)
    {
        const std::vector<ContourOfEdge>& holeOfEdge = *m_holeOfEdge;
        const Edge* first = face.edgeLoop();
        if (first->isBridge() || !holeOfEdge[Topology::indexOf(first)].isOutline() ||
            faults::takesFallback(faults::Fallback::afreshLoopOffOutline))
            return false;
        const auto visitRun = [&](const Edge* run, int contour) {
            m_filedAs[contour] = holeOfEdge[Topology::indexOf(run)];
            return [](const Edge* /*edge*/) {};
        };
        walkContoursOf(face, visitRun);
        for (std::size_t contour = 0; contour < m_filedAs.size(); ++contour) {
            if (const std::optional<int> number = holeFiledAs(contour))
                m_found.fileByPlace(*number);
        }
        return true;
    }

    /// Each hole kept names the face that took it, as its half-edges do, and so does its holder's number.
    /// Where each face that took holes took them in its holder's very place, they name it already.
    void nameHolders(const HoleHolders& holders)
    {
        if (areTakenInPlace(holders))
            return;
        for (FarGroups::Hole& hole : m_found.holes) {
            if (!hole.isGone())
                hole.hole.face = hole.hole.first->face();
        }
        m_found.nameHoldersOfHoles();
    }

    /// The faces and holes that a hole reaches without passing through a face with holes, and whether a
    /// boolean would leave every corner of them as it stands.
    void growGroup(int seed)
    {
        const int group = static_cast<int>(m_found.groups.size());
        FarGroups::Group& grown = m_found.groups.emplace_back();
        grown.firstFace = static_cast<int>(m_found.groupFaces.size());
        grown.firstHole = static_cast<int>(m_found.groupHoles.size());
        m_reachOfHole[seed] = HoleReach::grown;
        m_holesToVisit.assign(1, seed);
        m_facesToVisit.clear();
        while (!m_holesToVisit.empty() || !m_facesToVisit.empty()) {
            if (!m_holesToVisit.empty()) {
                const int hole = m_holesToVisit.back();
                m_holesToVisit.pop_back();
                m_found.groupHoles.push_back(hole);
                m_found.holes[hole].group = group;
                visitHole(hole, group);
            } else {
                Face* face = m_facesToVisit.back();
                m_facesToVisit.pop_back();
                m_found.groupFaces.push_back(face);
                visitFace(*face, group);
            }
        }
        grown.faceEnd = static_cast<int>(m_found.groupFaces.size());
        grown.holeEnd = static_cast<int>(m_found.groupHoles.size());
        grown.holdsItsHoles = m_found.holdsItsHoles(grown);
        m_found.settle(group);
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
            // A face taken in has bridges; its corners are those of its contours.
            if (!edge->isBridge())
                noteCorner(group, edge, nextPastBridges(edge));
        }
    }

    void noteCorner(int group, const Edge* before, const Edge* edge)
    {
        bool& isLeft = m_found.groups[group].isLeftAsItStands;
        isLeft = isLeft && isCornerLeftAsItStands(before, edge);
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
        const ContourOfEdge contour = (*m_holeOfEdge)[Topology::indexOf(partner)];
        if (contour.isOutline()) {
            m_found.groups[group].isLeftAsItStands = false;
        } else if (m_reachOfHole[contour.holeNumber()] == HoleReach::notReached) {
            m_reachOfHole[contour.holeNumber()] = HoleReach::grown;
            m_holesToVisit.push_back(contour.holeNumber());
        }
    }

    Topology& m_topology;
    FarGroups m_found;
    /// By the index of a half-edge of a face with holes, the contour it lies on; unset for the others.
    std::shared_ptr<std::vector<ContourOfEdge>> m_holeOfEdge;
    std::vector<HoleReach> m_reachOfHole; ///< By the number of a hole.
    /// By the number of a contour of the face being filed: what it is filed as, if anything yet, and
    /// where the loop entered it.
    std::vector<std::optional<ContourOfEdge>> m_filedAs;
    std::vector<Entry> m_entries;
    std::vector<int> m_holesToVisit;
    std::vector<Face*> m_facesToVisit;
};

/// The far groups of the body that `record` was left with: the far groups that it put back as they were,
/// and the others found from the faces of the result. Null where what the far groups were found from may
/// have changed: where the faces that now hold the far holes do not stand one to one for those that held
/// them, or differ from them in the normal of their plane or in their surface, to the bit. Null also where
/// a walk of the whole body is due, as too many numbers are gaps.
std::shared_ptr<FarGroups> continueFarGroups(const Body& body, const FarGroupsRecord& record,
                                             bool mayTakeTables)
{
    if (!areHeldAlike(body, record.holders))
        return nullptr;
    std::optional<FarGroups> continued = FarGroupFinder(body).runFrom(record, mayTakeTables);
    if (!continued)
        return nullptr;
    auto groups = std::make_shared<FarGroups>(std::move(*continued));
    groups->isContinued = true;
    return groups;
}

/// The far groups of a body from `record`, where it is not null and still holds, or found afresh.
std::shared_ptr<FarGroups> farGroupsFrom(const Body& body, const FarGroupsRecord* record, bool mayTakeTables)
{
    Topology& topology = Topology::of(body);
    std::shared_ptr<FarGroups> groups = record ? continueFarGroups(body, *record, mayTakeTables) : nullptr;
    PartStore<Face>& faces = topology.faces();
    if (!groups && std::none_of(faces.begin(), faces.end(), hasBridges))
        return std::make_shared<FarGroups>();
    if (!groups)
        groups = std::make_shared<FarGroups>(FarGroupFinder(body).run());
    groups->areBridgesAsMade = record != nullptr;
    groups->hasNoVertexFlags = record && topology.caches().hasNoVertexFlags();
    return groups;
}

} // namespace

std::shared_ptr<FarGroups> farGroupsOf(const Body& body)
{
    return farGroupsFrom(body, Topology::of(body).caches().farGroupsRecord().get(), false);
}

std::shared_ptr<FarGroups> takeFarGroupsOf(Body& body)
{
    const std::shared_ptr<const FarGroupsRecord> record = Topology::of(body).caches().takeFarGroupsRecord();
    // The far parts of the record hold its far groups too.
    const bool isOnlyHolder = record && record.use_count() == 1 && record->earlier.use_count() <= 2;
    return farGroupsFrom(body, record.get(), isOnlyHolder);
}

} // namespace Polykern
