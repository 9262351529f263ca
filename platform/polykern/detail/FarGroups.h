#pragma once

#include "PolykernBody.h"

#include "detail/FaceBoxes.h"
#include "detail/OrientedBox.h"
#include "detail/OutlineBands.h"
#include "detail/Topology.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

// The far groups of a body: the groups of faces and the lumps that a boolean with a small tool may leave as
// they stand, found once for the body and continued from boolean to boolean, with their tables by place.
namespace Polykern {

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

/// A hole of a face that the boolean reworks, taken out with the group that it borders.
struct FarHole
{
    Face* face;
    Edge* first; ///< A half-edge of the hole, in the face's loop.
};

/// What of a body may be far from some tool, found without regard to any: the groups of faces without
/// holes and of holes of other faces that reach each other without passing through a face with holes, and
/// the lumps of faces without holes that meet no other face. A group takes in a face with holes that holds
/// holes of that group alone, such as a boss's top with the hole through the boss, where the group then
/// still meets the rest in holes alone (`takeInHoldersOfOneGroup`): the face is one without holes to the
/// groups, its holes are gaps, and it stays with the group, bridges and all. Which are far depends on the
/// tool only through boxes.
struct FarGroups
{
    /// What a face is to the far groups.
    struct FaceGroup
    {
        enum class Kind
        {
            none,     ///< In no group, and without holes.
            hasHoles, ///< In no group, as no face with holes is but those that a group takes in.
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
        FarHole hole;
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
    /// leave its corners, and round its group where it is the group's first hole. Nothing where it is gone.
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

} // namespace Polykern
