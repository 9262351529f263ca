#include "detail/NearFaces.h"

#include "PolykernFaults.h"
#include "detail/BooleanAttempt.h"
#include "detail/EdgeLoop.h"
#include "detail/FarWinding.h"
#include "detail/NearPlane.h"
#include "detail/PlaneCombiner.h"
#include "detail/PlaneSlice.h"
#include "detail/Topology.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace Polykern {
namespace {

/// Whether a point of the face lies above the plane by more than the flush tolerance. A face without one
/// has no section in the plane, as the boolean counts a point that lies in it as below it.
bool hasPointAbove(const Face& face, const Plane& plane)
{
    for (const Edge* edge : EdgeLoop(face)) {
        if (plane.signedDistanceTo(edge->point()) > kFlushTolerance)
            return true;
    }
    return false;
}

/// The sections that one plane of the tool's faces takes from the body.
class PlaneOfTool
{
public:
    PlaneOfTool(const Body& body, const NearFacesIndex& index, const std::vector<char>& isCandidate,
                const Plane& plane, double reach)
        : m_body(body), m_faces(Topology::of(body).faces()), m_index(index), m_isCandidate(isCandidate),
          m_plane(plane), m_reach(reach)
    {}

    /// Adds to `faces` the faces that are no candidates and whose boxes come near the plane and reach into
    /// `box`, in `frame`: only their sections may reach into it.
    void addFacesInto(const FlatBox& box, const PlaneFrame& frame, std::unordered_set<int>& faces) const
    {
        const OrientedBox around = spaceRound(box, frame);
        std::vector<int> found;
        m_index.boxes.facesWhere(
            [&](const OrientedBox& faceBox) {
                return !faceBox.isApartFrom(around, kFlushTolerance + roundingSlackOf(faceBox));
            },
            found);
        // Candidates are sectioned anyway, and are dropped before the dearer look at the slice.
        std::erase_if(found, [&](int face) { return isCandidate(face) || !reachesInto(face, box, frame); });
        addSectioned(found, faces);
    }

    /// All faces that are no candidates and that the plane passes through, as the index finds them.
    void addAllFaces(std::unordered_set<int>& faces) const
    {
        std::vector<int> found;
        m_index.boxes.facesNear(m_plane, m_reach, found);
        addSectioned(found, faces);
    }

    /// How many times the sections of the faces that are neither candidates nor in `faces` wind about
    /// `from`, a point in the plane, and along which ray that was counted.
    std::optional<RayWinding> windingOfOthers(const Point3d& from, const std::unordered_set<int>& faces) const
    {
        const auto isLeftOut = [&](int face) { return !isCandidate(face) && !faces.contains(face); };
        return farWindingAbout(from, m_plane, m_reach, m_body, m_index.boxes, isLeftOut, kNearFacesReach);
    }

private:
    bool isCandidate(int face) const { return m_isCandidate[face] != 0; }

    /// Whether the part of the face's box near the plane reaches into `box`, in `frame`: where the plane lies
    /// aslant, it may lie clear of it while the face's box comes near.
    bool reachesInto(int face, const FlatBox& box, const PlaneFrame& frame) const
    {
        const OrientedBox& faceBox = m_index.boxes.boxOf(face);
        const double slack = kFlushTolerance + roundingSlackOf(faceBox);
        FlatBox slice = sliceOf(faceBox, m_plane, frame, m_reach + slack);
        slice.widen(slack);
        return slice.overlaps(box);
    }

    /// The box in space round all that lies within the plane's reach of it over `box`, in `frame`.
    OrientedBox spaceRound(const FlatBox& box, const PlaneFrame& frame) const
    {
        OrientedBox around;
        for (const double x : {box.low.x, box.high.x}) {
            for (const double y : {box.low.y, box.high.y}) {
                for (const double side : {-m_reach, m_reach})
                    around.add((frame.lift({x, y}) + m_plane.normal * side).asVector());
            }
        }
        return around;
    }

    void addSectioned(const std::vector<int>& found, std::unordered_set<int>& faces) const
    {
        for (const int face : found) {
            if (!isCandidate(face) && hasPointAbove(m_faces[face], m_plane))
                faces.insert(face);
        }
    }

    const Body& m_body;
    const PartStore<Face>& m_faces;
    const NearFacesIndex& m_index;
    const std::vector<char>& m_isCandidate; ///< By face index.
    Plane m_plane;
    double m_reach;
};

/// Fills `taken` for the plane of `members`, within `reach` of which a point may count as in it: the sections
/// cut to the box round the tool and the members, with the winding of all that lies clear of it about its low
/// corner; where no ray tells that, the sections of every face that the plane passes through.
void takeSections(const PlaneOfTool& ofTool, const BooleanOperands& input, std::span<const int> members,
                  double reach, PlaneSections::OfPlane& taken)
{
    const Face& seed = *input.faces[members.front()].face;
    const PlaneFrame frame(seed.plane(), seed.edgeLoop()->point());
    const FlatBox box = clipBoxOf(input, members, seed.plane(), frame, reach, kFlushTolerance);
    ofTool.addFacesInto(box, frame, taken.faces);
    const std::optional<RayWinding> winding = faults::takesFallback(faults::Fallback::farWinding)
                                                  ? std::nullopt
                                                  : ofTool.windingOfOthers(frame.lift(box.low), taken.faces);
    if (!winding) {
        ofTool.addAllFaces(taken.faces);
        return;
    }
    taken.farWinding = winding->winding;
    taken.cutBox = box;
    taken.countingDirection = winding->direction;
}

} // namespace

SectionFaces sectionFacesFor(const Body& body, const NearFacesIndex& index, const BooleanOperands& input,
                             const std::vector<Face*>& candidates)
{
    std::vector<char> isCandidate(Topology::of(body).faces().size(), 0);
    for (const Face* face : candidates)
        isCandidate[Topology::indexOf(face)] = 1;
    std::vector<int> near;
    for (int face = 0; face < std::ssize(input.faces); ++face) {
        if (isNearOtherOperand(input.faces[face], kFlushTolerance))
            near.push_back(face);
    }
    SectionFaces sections{{}, PlaneSections(static_cast<int>(candidates.size()))};
    std::unordered_set<int> isAdded;
    PlanesOfFaces planes(input, std::move(near), kFlushTolerance);
    planes.forEach([&](std::span<const int> members) {
        const auto isTool = [&](int face) { return input.faces[face].operand == BooleanOperands::kTool; };
        if (std::none_of(members.begin(), members.end(), isTool))
            return;
        const Face& seed = *input.faces[members.front()].face;
        const double reach = reachOfPlane(input, members.front(), seed.plane(), kFlushTolerance);
        PlaneSections::OfPlane& taken = sections.planes.add(input.faces[members.front()]);
        takeSections(PlaneOfTool(body, index, isCandidate, seed.plane(), reach), input, members, reach,
                     taken);
        for (const int face : taken.faces) {
            if (isAdded.insert(face).second)
                sections.faces.push_back(face);
        }
    });
    std::sort(sections.faces.begin(), sections.faces.end());
    return sections;
}

} // namespace Polykern
