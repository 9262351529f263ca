#pragma once

#include "PolykernBody.h"

#include "bridging/Mending.h"
#include "detail/EdgeLoop.h"
#include "detail/FaceBoxes.h"
#include "detail/OrientedBox.h"
#include "detail/OutlineBands.h"
#include "detail/Topology.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Polykern {

struct FarGroups;

/// Below one vertex gathered for so many places of a body's store, sorting the vertices gathered costs less
/// than clearing and reading a table of one bit for each place of the whole store: a sort takes some fifty
/// steps for each vertex, the table some ten for each vertex and one for every sixteen places.
constexpr std::size_t kVerticesSortedForEachPlace = 128;

/// The contour of a face with holes that a half-edge lies on: the face's outline, or a hole by its number.
/// It takes no more room than the number, as one is kept for every half-edge of such faces.
class ContourOfEdge
{
public:
    /// Hole number 0 where value-initialized, as in a table of them made or grown; unset otherwise. It is
    /// trivial, so that such tables copy as plain memory.
    ContourOfEdge() = default;

    static constexpr ContourOfEdge outline() { return ContourOfEdge(kOutline); }
    static constexpr ContourOfEdge hole(int number) { return ContourOfEdge(number); }

    constexpr bool isOutline() const { return m_number == kOutline; }
    constexpr bool isHole() const { return m_number != kOutline; }
    /// Only where it is a hole.
    constexpr int holeNumber() const { return m_number; }

    constexpr bool operator==(const ContourOfEdge&) const = default;

private:
    static constexpr int kOutline = -1;

    constexpr explicit ContourOfEdge(int number) : m_number(number) {}

    int m_number;
};
static_assert(std::is_trivial_v<ContourOfEdge> && sizeof(ContourOfEdge) == sizeof(int));

/// Tells whether a half-edge of a face with holes that is no bridge lies on a far hole. It holds what it
/// reads itself, so that a loop over many half-edges need not look it up for each.
struct FarHoleTest
{
    const ContourOfEdge* holeOfEdge; ///< The far groups' `holeOfEdge`.
    const char* isFarHole;           ///< By the number of a hole.

    bool operator()(const Edge* edge) const
    {
        const ContourOfEdge contour = holeOfEdge[Topology::indexOf(edge)];
        return contour.isHole() && isFarHole[contour.holeNumber()];
    }
};

/// What of a body a boolean with a small tool can leave as it is: groups of faces, such as the facets of
/// a hole or of a boss, that meet the rest of the body only in holes of its faces, and that lie with
/// those holes clear of the tool. A union or a subtraction keeps them unchanged, so the boolean can work
/// on the rest, with those holes filled, and put them back into its result.
struct FarParts
{
    /// A hole of a face that the boolean reworks, taken out with the group that it borders.
    struct Hole
    {
        Face* face;
        Edge* first; ///< A half-edge of the hole, in the face's loop.
    };

    std::vector<Face*> nearFaces;                ///< The faces that are not far, in their order.
    std::shared_ptr<const FarGroups> pickedFrom; ///< The far groups that the parts were picked from.
    std::vector<char> isFarGroup;                ///< By the number of a group in `pickedFrom`.
    int farGroupCount = 0;
    std::vector<int> nearGroups;           ///< The others that are not gone, by number, in no order.
    std::vector<char> isFarHole;           ///< By the number of a hole in `pickedFrom`.
    std::vector<int> farHoleCountOfHolder; ///< How many far holes each holder holds, by its number.
    /// The box of the tool, and how far from it a part must lie for the boolean to leave it as it stands.
    OrientedBox toolBox;
    double clearance = 0.0;
    /// A hole that is not far, under the index of its face.
    struct NearHole
    {
        int face;
        int number; ///< In `pickedFrom`.

        /// By face, then by number.
        friend bool operator<(const NearHole& one, const NearHole& other)
        {
            return std::pair(one.face, one.number) < std::pair(other.face, other.number);
        }
    };
    /// The holes of the groups that stay, by the index of their face and then by number.
    std::vector<NearHole> nearHoles;
    /// The band round the outline, where it lies clear of the tool and stays in the body: its faces are not
    /// among the near faces, and rectangles stand for the outlines of its holders.
    std::optional<OutlineBand> band;

    bool empty() const { return farGroupCount == 0; }

    /// Calls `visit(number)` with the number in `pickedFrom` of each far group, in order. It looks at every
    /// group's number, far or not.
    template <class Visitor>
    void forEachGroup(Visitor visit) const;
    /// Calls `visit(number)` with the number in `pickedFrom` of each far hole, group by group, as
    /// `forEachGroup` does.
    template <class Visitor>
    void forEachHole(Visitor visit) const;

    /// Calls `visit(number)` with the number in `pickedFrom` of each hole of the face of index `face` that is
    /// not far, in order.
    template <class Visitor>
    void forEachNearHoleOf(int face, Visitor visit) const;

    /// Whether the face has holes, far ones or not. Only while the body stands as its far groups were
    /// found, as is the test that follows.
    bool hasHoles(const Face* face) const;
    /// Whether a half-edge of a face with holes that is no bridge lies on a far hole.
    FarHoleTest isOnFarHole() const;
    /// Whether a half-edge of a face with holes that is no bridge lies on the outline of a holder of the
    /// band, which stays.
    bool isOnKeptOutline(const Edge* edge) const;
    /// Whether a bridge of a face with holes starts on such an outline.
    bool startsOnKeptOutline(const Edge* bridge) const;
};

/// What of a body may be far from some tool, found without regard to any: the groups of faces without
/// holes and of holes of other faces that reach each other without passing through a face with holes, and
/// the lumps of faces without holes that meet no other face. Which are far depends on the tool only through
/// boxes.
struct FarGroups
{
    /// What a face is to the far groups.
    struct FaceGroup
    {
        enum class Kind
        {
            none,     ///< In no group, and without holes.
            hasHoles, ///< In no group, as no face with holes is.
            inGroup,
        };

        Kind kind = Kind::none;
        int group = 0; ///< Its number, where it is in a group.

        bool operator==(const FaceGroup&) const = default;
    };

    /// What the bridge into a hole leaves.
    struct Source
    {
        enum class Kind
        {
            outline, ///< The contour on which the face's loop begins.
            loneVertex,
            hole,
        };

        Kind kind = Kind::outline;
        int hole = 0; ///< Its number, where it is a hole.

        bool operator==(const Source&) const = default;
    };

    struct Hole
    {
        FarParts::Hole hole;
        OrientedBox box;
        /// The bridge by which the face's loop first leads into the hole: the loop reaches every hole
        /// bridged from it between that bridge and its partner.
        const Edge* entry = nullptr;
        Source from;              ///< What that bridge leaves.
        int holder = 0;           ///< The number in `holders` of its face.
        std::optional<int> group; ///< The number of its group, once it is in one.
        /// What it is filed under in `holesByPlace`: a box round it and some of the bridges that leave its
        /// corners, and round its group's faces where it is the group's first hole.
        OrientedBox place;

        /// Whether it went with the near parts of a boolean that the groups were continued over.
        bool isGone() const { return !hole.first; }
    };

    /// A group's faces and holes lie together in the stores of all groups, from its first to its end.
    struct Group
    {
        int firstFace = 0; ///< In `groupFaces`, where its faces lie in the order reached.
        int faceEnd = 0;
        /// In `groupHoles`, where its holes lie by number: the hole it was grown from, then the others in
        /// the order reached.
        int firstHole = 0;
        int holeEnd = 0;
        OrientedBox box; ///< Of the faces.
        /// It reaches no outline, every half-edge has a partner, and a boolean would leave each of its
        /// corners as it stands.
        bool isLeftAsItStands = true;
        /// It went with the near parts of a boolean that the groups were continued over: it has no faces
        /// and no holes, and is never far.
        bool isGone = false;
        /// Its box holds the boxes of its holes, as where the holes border only its faces: a box clear of
        /// it is then clear of them. False where not known.
        bool holdsItsHoles = false;
    };

    /// By number. Found afresh, they come in the order of the faces and of the contours in each; continued
    /// from the last boolean, those that it kept keep their numbers, those gone stay as gaps, and those that
    /// it made come after.
    std::vector<Hole> holes;
    std::vector<Group> groups; ///< By number, as the holes: by the first hole of each where found afresh.
    std::vector<FaceGroup> groupOfFace; ///< By the index of a face.
    std::vector<Face*> groupFaces;      ///< The faces of all groups, group by group.
    std::vector<Face*> otherFaces;      ///< The faces in no group, with holes or without, in their order.
    /// The faces with holes, by the number that their holes hold of them: each names the face of every hole
    /// of that number. Numbers that no hole holds may name any face or none.
    std::vector<const Face*> holders;
    /// By the index of a half-edge of a face with holes that is no bridge: the contour it lies on. Unset
    /// for all other half-edges. Only while the body stands as the groups were
    /// found: the far groups continued from them file what the boolean between made into it where they take
    /// the tables over, else into a copy. Copies of the groups share it.
    std::shared_ptr<std::vector<ContourOfEdge>> holeOfEdge;
    int goneHoleCount = 0; ///< Of `holes`.
    int lumpCount = 0;     ///< Of `groups` made as lumps, gone or not.
    int goneLumpCount = 0;
    std::vector<int> groupHoles; ///< The holes of all groups by number, group by group.
    /// By the number of a holder: how many holes that are not gone it holds.
    std::vector<int> holeCountOfHolder;
    /// The holes that are not gone, by number, each filed under its `place`, which holds it and every bridge
    /// that a hole at one end or the other was filed with, and the first hole of each group its group too: so
    /// that the holes, the bridges and the groups that come near a box are found among the holes filed near
    /// it. Continued with the groups; the holes of the groups that a record keeps near may be left out, as
    /// they go at the next boolean.
    FaceBoxes holesByPlace;
    /// The groups without holes, lumps that meet no other face, by number, each filed under the place of its
    /// box; continued, dropped and moved as the holes filed by place are.
    FaceBoxes lumpsByPlace;

    /// By the number of a group, and of a hole by that of its group: whether it is left as it stands, and so
    /// far from a tool that its box and those of its holes lie clear of. What `settle` noted of each group.
    std::vector<char> isGroupLeft;
    std::vector<char> isHoleLeft;
    int leftGroupCount = 0;
    /// The groups that are not left as they stand nor gone, by number, and perhaps some gone since: they are
    /// near every tool.
    std::vector<int> groupsNotLeft;
    /// No group left as it stands is wider than this along any axis, as measured where the body lay.
    Vector3d widestLeftGroup{0.0, 0.0, 0.0};

    /// Notes what the group of number `number` now is, its holes and whether it is left as it stands, in the
    /// tables above. Once a group is grown, and whenever it changes.
    void settle(int number);

    /// Where the body has moved since its holes were first filed by place: the map from where its parts lie
    /// to where they lay then, where their places are measured.
    std::optional<Transf3d> toPlaces;
    /// The farthest that those moves have taken the parts from where the places are measured: the rounding
    /// of their points grows with it.
    double farthestMove = 0.0;

    /// Files the hole of number `number` by place anew, under the box round it and the bridges that now
    /// leave its corners, and round its group where it is the group's first hole.
    void fileByPlace(int number);
    /// Files a bridge by place with a hole kept at one of its ends, `reached` or `left` (which may be the
    /// outline): with neither where either's place holds it already, else with the one whose place it
    /// widens least.
    void fileBridgeByPlace(const Edge& bridge, int reached, ContourOfEdge left);
    /// Takes in that the body has moved by `map`, which keeps lengths and may mirror: the places stay where
    /// they are measured, and the map back to them follows the body.
    POLYKERNLIB_EXPORT void followMove(const Transf3d& map);
    /// A box, measured where the places are, that holds what `box` holds where the body lies, with room for
    /// rounding.
    POLYKERNLIB_EXPORT OrientedBox placeOf(const OrientedBox& box) const;

    /// Calls `visit(number)` for each hole filed by place whose place comes within `gap` of `box` along
    /// every axis where the body lies, and perhaps for a few more, in the order of their numbers. `found` is
    /// room for the numbers.
    template <class Visitor>
    void forEachHoleNear(const OrientedBox& box, double gap, std::vector<int>& found, Visitor visit) const
    {
        forEachFiledNear(holesByPlace, box, gap, found, visit);
    }
    /// The same for each group without holes, by its number.
    template <class Visitor>
    void forEachLumpNear(const OrientedBox& box, double gap, std::vector<int>& found, Visitor visit) const
    {
        forEachFiledNear(lumpsByPlace, box, gap, found, visit);
    }
    /// The same for the numbers filed in `table`.
    template <class Visitor>
    void forEachFiledNear(const FaceBoxes& table, const OrientedBox& box, double gap, std::vector<int>& found,
                          Visitor visit) const
    {
        found.clear();
        // Widened where the body lies: a turn can take a point within the gap along every axis further.
        const OrientedBox place = placeOf(widened(box, gap));
        table.facesWhere(
            [&](const OrientedBox& filed, double /*slack*/) { return !filed.isApartFrom(place, 0.0); },
            found);
        std::sort(found.begin(), found.end());
        for (const int number : found)
            visit(number);
    }
    /// Whether they were continued from the last boolean's record, which every edit but a move drops
    /// (`Topology::beginEdit`): that boolean made and bridged every face with holes, as far groups hold none.
    bool isContinued = false;
    /// Whether the body's bridges are those that the last union or subtraction made, each with a clear view,
    /// as its record promises while the body keeps it: where they were continued from it, and where a walk
    /// of the whole body found them in its stead, as most of its numbers were gaps.
    bool areBridgesAsMade = false;
    /// Whether, besides, no vertex has flags: no client has set any since that boolean cleared them.
    bool hasNoVertexFlags = false;
    /// The band round the outline as the last boolean left it out, where it did and the groups are
    /// continued from its record; after a move, marked so that its boxes are measured again.
    std::shared_ptr<const KnownBand> knownBand;

    std::span<Face* const> facesOf(const Group& group) const
    {
        return std::span(groupFaces).subspan(group.firstFace, group.faceEnd - group.firstFace);
    }

    std::span<const int> holesOf(const Group& group) const
    {
        return std::span(groupHoles).subspan(group.firstHole, group.holeEnd - group.firstHole);
    }

    /// Numbers the faces of the holes that are not gone afresh, and names no face by any other number.
    void nameHoldersOfHoles()
    {
        std::fill(holders.begin(), holders.end(), nullptr);
        for (const Hole& hole : holes) {
            if (!hole.isGone())
                holders[hole.holder] = hole.hole.face;
        }
    }

    /// Measures the group of number `number`, one that is not gone, again where its parts now lie, as a walk
    /// of it would. A corner that a boolean would now change makes the group stay near; one that it would
    /// leave no longer does not make it far, as what else kept it near is not known here.
    void measureAgain(int number);

    /// Whether the box of the group holds those of its holes, as measured.
    bool holdsItsHoles(const Group& group) const
    {
        const auto holds = [&](int hole) { return group.box.holds(holes[hole].box); };
        const std::span<const int> numbers = holesOf(group);
        return std::all_of(numbers.begin(), numbers.end(), holds);
    }
};

inline bool FarParts::hasHoles(const Face* face) const
{
    return pickedFrom->groupOfFace[Topology::indexOf(face)].kind == FarGroups::FaceGroup::Kind::hasHoles;
}

template <class Visitor>
void FarParts::forEachGroup(Visitor visit) const
{
    for (int group = 0; group < std::ssize(isFarGroup); ++group) {
        if (isFarGroup[group])
            visit(group);
    }
}

template <class Visitor>
void FarParts::forEachNearHoleOf(int face, Visitor visit) const
{
    const auto isBefore = [](const NearHole& hole, int index) { return hole.face < index; };
    auto hole = std::lower_bound(nearHoles.begin(), nearHoles.end(), face, isBefore);
    for (; hole != nearHoles.end() && hole->face == face; ++hole)
        visit(hole->number);
}

template <class Visitor>
void FarParts::forEachHole(Visitor visit) const
{
    forEachGroup([&](int group) {
        for (const int hole : pickedFrom->holesOf(pickedFrom->groups[group]))
            visit(hole);
    });
}

inline FarHoleTest FarParts::isOnFarHole() const
{
    return {pickedFrom->holeOfEdge->data(), isFarHole.data()};
}

inline bool FarParts::isOnKeptOutline(const Edge* edge) const
{
    return band && band->holderNumberOf(edge->face()) &&
           (*pickedFrom->holeOfEdge)[Topology::indexOf(edge)].isOutline();
}

inline bool FarParts::startsOnKeptOutline(const Edge* bridge) const
{
    if (!band)
        return false;
    const Edge* corner = contourEdgeLeaving(bridge);
    return corner && isOnKeptOutline(corner);
}

/// Sorts `vertices`, vertices of a body whose store of vertices is `store`, by their indices and drops the
/// repeats, as sorting them and dropping the neighbours alike would. Where they are many for the store, as
/// where the vertices of most faces are gathered once for each of their half-edges, each is marked in a
/// table of one bit for each place of the store, and the vertices are taken from the store in the order of
/// the marks, rather than all sorted.
template <class VertexPointer, class VertexStore>
void sortOnceByIndex(std::vector<VertexPointer>& vertices, VertexStore& store)
{
    if (vertices.size() * kVerticesSortedForEachPlace < store.size()) {
        std::sort(vertices.begin(), vertices.end(), [](VertexPointer one, VertexPointer other) {
            return Topology::indexOf(one) < Topology::indexOf(other);
        });
        vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
        return;
    }
    constexpr std::size_t kPlacesInAWord = 64;
    std::vector<std::uint64_t> isGathered((store.size() + kPlacesInAWord - 1) / kPlacesInAWord, 0);
    for (VertexPointer vertex : vertices) {
        const auto place = static_cast<std::size_t>(Topology::indexOf(vertex));
        isGathered[place / kPlacesInAWord] |= std::uint64_t{1} << (place % kPlacesInAWord);
    }
    vertices.clear();
    for (std::size_t word = 0; word < isGathered.size(); ++word) {
        for (std::uint64_t marks = isGathered[word]; marks != 0; marks &= marks - 1)
            vertices.push_back(&store[word * kPlacesInAWord + std::countr_zero(marks)]);
    }
}

/// Whether a boolean on the whole body would leave the corner from `before` to `edge` as it stands: it
/// drops no vertex there, and gives the edge no new seam flag or circle, as where a client has made an
/// edge a seam that joins no facets of one surface.
bool isCornerLeftAsItStands(const Edge* before, const Edge* edge);

/// The far groups of a body with faces: from the record that it was left with, which stays as it is, or
/// found afresh. Either way they are those that a walk of the whole body finds.
POLYKERNLIB_EXPORT std::shared_ptr<FarGroups> farGroupsOf(const Body& body);

/// `farGroupsOf` for a union or a subtraction on `body`, which goes on to keep a record of its own or none:
/// the body's record goes, and the far groups continued from it take its tables over rather than copy them.
std::shared_ptr<FarGroups> takeFarGroupsOf(Body& body);

/// The far parts of `body` for a union or a subtraction with `tool`, from the body's far groups: those
/// that a boolean would leave as they stand, clear of the tool's box with all their holes, and with no
/// other face in their box. Only the groups filed by place near the tool and near the faces that stay are
/// looked at. Neither body may be empty.
POLYKERNLIB_EXPORT FarParts farPartsFor(std::shared_ptr<const FarGroups> groups, const Body& body,
                                        const Body& tool);

/// A face that held far holes before `putBackFarParts` moved them into faces of the result: its index
/// then, the normal of its plane and its surface.
struct HoleHolder
{
    int faceIndex;
    Vector3d normal;
    Surface surface;
};

/// The faces that held the far holes, each once, and the faces that took their holes back.
struct HoleHolders
{
    std::vector<HoleHolder> faces; ///< In the order of the first hole of each.
    /// By holder: the index of the face that took all its holes, where each face took those of one holder.
    /// Empty otherwise.
    std::vector<int> takenBy;
};

/// Whether the faces of `body` that now hold the far holes stand for `holders` in all that the far groups
/// were found from: each took the holes of one old face, all of them, and has its plane's normal and its
/// surface to the bit. Whether two corners of a far group border one face, and the marks that its rims and
/// seams settle to, are then as they were.
bool areHeldAlike(const Body& body, const HoleHolders& holders);

/// What putting far parts back changed in the loops of the faces with holes, for the far groups continued
/// from it to file what is new without walking what the loops kept.
struct LoopChanges
{
    /// The contours copied from the result, by a half-edge of each, in order.
    std::vector<Edge*> newContours;
    /// The bridges that mending made, each as its half that leads away from its face's outline.
    std::vector<bridging::MadeBridge> madeBridges;
    /// By the number of a far hole: whether it begins the piece that it came back in, as the bridges kept
    /// join them, the bridge that first led into it having gone. The bridge into any other leaves a hole of
    /// its piece.
    std::vector<char> beginsPiece;
    std::vector<const Face*> facesBridgedAfresh; ///< Whose bridges are all new.
};

/// What a union or a subtraction that put far parts back without moving any part leaves with its result,
/// for the next to find the far groups from: the far groups that it picked the far parts from, the far
/// parts, the faces that held their holes, and the faces that it made.
struct FarGroupsRecord
{
    /// The far groups that the next boolean continues, which may take their tables over.
    std::shared_ptr<FarGroups> earlier;
    FarParts far;
    HoleHolders holders;
    /// The faces of the result by index, in order: all but the far faces and the band's, where the boolean
    /// left it out, and so all that have holes.
    std::vector<int> madeFaces;
    LoopChanges loops;
};

/// A face of a far group that closing the gaps in the stores moved: where the far groups list it, its old
/// place and its new one.
struct MovedGroupFace
{
    int listed; ///< In `groupFaces`.
    int from;
    int to;
};

/// What putting far parts back did besides.
struct PutBackReport
{
    /// The faces of far groups that closing the gaps in the stores moved, for the far groups to follow.
    std::vector<MovedGroupFace> movedFaces;
    /// The faces copied from the result by index, in order.
    std::vector<int> madeFaces;
    LoopChanges loops;
    HoleHolders holders; ///< The faces that held the far holes, and those that took them.
    /// The band, where it was left out: its faces, in their places once the gaps are closed, and the faces
    /// that took its outlines.
    std::shared_ptr<KnownBand> band;
};

/// The same record for `copy`, a copy of the body that `record` was left with, whose parts lie at the
/// same places: what it names of that body that stands, it names of the copy, and it names no face that
/// the boolean may have dropped. The body must still stand, as the places are read from its parts.
std::shared_ptr<const FarGroupsRecord> copyFarGroupsRecord(const FarGroupsRecord& record, Topology& copy);

/// The same record for the body that `record` was left with, moved since by `map`, which keeps lengths:
/// what it measured of the far groups put back, their boxes and whether a boolean would leave their corners
/// as they stand, is measured again where they now lie, the holes' places move with the body, and `holders`
/// are the faces that held their holes, moved with it. Where `map` mirrors, every loop now runs the other
/// way round its contours and bridges: the record names each bridge that it kept by its other half, which
/// now leads the same way.
std::shared_ptr<const FarGroupsRecord> movedFarGroupsRecord(const FarGroupsRecord& record,
                                                            HoleHolders holders, const Transf3d& map);

/// `body` without its far parts: the faces that bordered their holes now cover them. The vertices and the
/// faces that are left keep their order, and vertices that lay alone in a face are dropped, as a boolean
/// drops them. Empty if the parts left do not pair up.
POLYKERNLIB_EXPORT Body withoutFarParts(const Body& body, const FarParts& far);

/// The faces of `result` in the plane of `face`: nearly parallel to it, and within the result's tolerance of
/// its first corner.
std::vector<const Face*> facesInPlaneOf(const Body& result, const Face& face);

/// The faces of a body copied into another's stores, each with its contours but without its bridges.
struct UnbridgedCopy
{
    std::vector<Face*> faces; ///< In the order of the body's; null where a face is left out.
    /// A half-edge of each contour, face by face: those of the face at `n` in `faces` from `contourStarts[n]`
    /// to `contourStarts[n + 1]`. Kept in one table, so that copying many faces allocates nothing for each.
    std::vector<Edge*> contours;
    std::vector<std::size_t> contourStarts;

    std::span<Edge* const> contoursOf(std::size_t face) const
    {
        return std::span(contours).subspan(contourStarts[face],
                                           contourStarts[face + 1] - contourStarts[face]);
    }
};

/// Copies the vertices, faces and contours of `body`, which is not empty, into `topology`, with the
/// half-edges paired as they are, but without the bridges: each face is to be bridged again. The faces
/// that `isLeftOut` names by index, where it is given, are not copied: each stands in the copy as a null
/// face without contours, and the half-edges beside them have no partners.
UnbridgedCopy copyUnbridged(Topology& topology, const Body& body,
                            const std::vector<char>* isLeftOut = nullptr);

/// Makes `body` the result of a boolean on `withoutFarParts(body, far)` with its far parts put back: each
/// far hole goes into the face of `result` in the plane of its old face, the only one there or else the
/// one there that holds the middle of the hole's first edge. Where the body's bridges are those that
/// the last boolean made, the bridges between far holes that lie clear of the tool stay, and the faces
/// that take far holes back have their loops mended; otherwise those faces are bridged afresh. Returns what
/// else the call did, or nothing, with `body` as it was, if some hole finds no such face. `result` is never
/// empty: a union keeps all that it is given, and a subtraction keeps the material
/// beside each far hole, which lies clear of the tool's box by the far parts' clearance, far more than the
/// widest gap that the boolean welds. Nothing fails once the body begins to change: only running out of
/// memory would leave `body` half made.
std::optional<PutBackReport> putBackFarParts(Body& body, const FarParts& far, const Body& result);

} // namespace Polykern
