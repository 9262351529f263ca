#include "detail/NearFaces.h"

#include "PolykernFaults.h"
#include "detail/BooleanAttempt.h"
#include "detail/EdgeLoop.h"
#include "detail/FarWinding.h"
#include "detail/NearPlane.h"
#include "detail/PlaneCombiner.h"
#include "detail/PlaneSections.h"
#include "detail/PlaneSlice.h"
#include "detail/RoundTable.h"
#include "detail/Topology.h"

#include <algorithm>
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

/// Whether no point of a face whose box is `box`, in the world's frame, lies above the plane by more than the
/// flush tolerance, as `hasPointAbove` tells: a point's height, rounded as it is, never falls as a coordinate
/// grows where the normal has it positive, nor grows where negative, so none lies higher than the corner that
/// those signs pick.
bool liesNowhereAbove(const OrientedBox& box, const Plane& plane)
{
    const auto highSide = [](double low, double high, double share) { return share < 0.0 ? low : high; };
    const Point3d highest(highSide(box.low.x, box.high.x, plane.normal.x),
                          highSide(box.low.y, box.high.y, plane.normal.y),
                          highSide(box.low.z, box.high.z, plane.normal.z));
    return plane.signedDistanceTo(highest) <= kFlushTolerance;
}

/// A face whose box in the world's frame comes near some planes of a tool, with that box and its rounding
/// slack.
struct FaceNear
{
    int face;
    const OrientedBox* box;
    double slack;
};

/// The sections that one plane of the tool's faces takes from the body, for the box, in `frame`, that the
/// plane's overlay is cut to; `isCandidate(face)` tells the candidates.
template <class IsCandidate>
class PlaneOfTool
{
public:
    PlaneOfTool(const Body& body, const NearFacesIndex& index, const IsCandidate& isCandidate,
                const Plane& plane, double reach, const FlatBox& box, const PlaneFrame& frame)
        : m_body(body), m_faces(Topology::of(body).faces()), m_index(index), m_isCandidate(isCandidate),
          m_plane(plane), m_reach(reach), m_box(box), m_frame(frame), m_around(spaceRound(box, WorldFrame{}))
    {}

    /// The box, in the plane's frame, that the plane's overlay is cut to.
    const FlatBox& box() const { return m_box; }
    /// The box in the world's frame round all that lies within the plane's reach of it over the box.
    const OrientedBox& around() const { return m_around; }

    /// Adds to `faces` the faces that are no candidates and whose boxes come near the plane and reach into
    /// the box: only their sections may reach into it. `nearSome` holds every such face whose box comes near
    /// `around()`, some more.
    void addFacesInto(const std::vector<FaceNear>& nearSome, std::vector<int>& faces) const
    {
        for (const FaceNear& near : nearSome) {
            if (isNearAround(*near.box, near.slack) &&
                hasSectionReachingInto(near.face, *near.box, near.slack))
                faces.push_back(near.face);
        }
    }

    /// All faces that are no candidates and that the plane passes through, as the index finds them.
    void addAllFaces(std::vector<int>& faces) const
    {
        std::vector<int> found;
        m_index.boxes.facesNear(m_plane, m_reach, found);
        addSectioned(found, faces);
    }

    /// How many times the sections of the faces that are neither candidates nor taken, as `isTaken` tells,
    /// wind about the low corner of the box, and along which ray that was counted; `first` says whether the
    /// ray asks that of a face before it counts its section.
    template <class IsTaken>
    std::optional<RayWinding> windingOfOthers(IsTaken isTaken, FirstAsked first) const
    {
        const auto isLeftOut = [&](int face) { return !isCandidate(face) && !isTaken(face); };
        std::optional<BoxesAlongRays> along;
        if (first == FirstAsked::section && m_index.framed)
            along = BoxesAlongRays{&m_index.framed->boxes, &m_index.framed->frame};
        return farWindingAbout(m_frame.lift(m_box.low), m_plane, m_reach, m_body, m_index.boxes, isLeftOut,
                               kNearFacesReach, first, along);
    }

    /// The room that a table by face of the body needs.
    std::size_t faceRoom() const { return m_faces.size(); }

    /// Whether `addFacesInto` takes the face, where it is no candidate.
    bool isTakenInto(int face) const
    {
        const OrientedBox& faceBox = m_index.boxes.boxOf(face);
        const double slack = roundingSlackOf(faceBox);
        return isNearAround(faceBox, slack) && hasSectionReachingInto(face, faceBox, slack);
    }

    /// Adds to `candidates`, and to `faces` where `addFacesInto` takes them, the faces whose sections may
    /// reach within `clearance` of the box or of the ray along which `winding` was counted, as the index's
    /// turned frame finds them, some more than once: only those may change how the box's border is cut and
    /// wound.
    void addFacesNear(const RayWinding& winding, double clearance, std::vector<int>& candidates,
                      std::vector<int>& faces) const
    {
        // Only a candidate, or a face that the plane takes, needs the dearer look at its slice in the frame.
        const auto kindOf = [&](int face) {
            return isCandidate(face) ? Kind::candidate : isTakenInto(face) ? Kind::taken : Kind::other;
        };
        visitFacesNear(winding, clearance, kindOf, [&](int face, Kind kind) {
            (kind == Kind::candidate ? candidates : faces).push_back(face);
        });
    }

    /// Of the candidates and of the faces that the plane takes, as `isTaken(face)` tells, those whose
    /// sections may reach within `clearance` of the box or of the ray along which `winding` was counted, as
    /// the index's turned frame finds them, in rising order: the others' sections would be cut away without a
    /// trace. A candidate wholly below the plane has none.
    template <class IsTaken>
    std::vector<int> sectionedNear(const RayWinding& winding, double clearance, const IsTaken& isTaken) const
    {
        // Only whether a face is sectioned counts here.
        const auto kindOf = [&](int face) {
            if (isCandidate(face) && !liesNowhereAbove(m_index.boxes.boxOf(face), m_plane))
                return Kind::candidate;
            return isTaken(face) ? Kind::taken : Kind::other;
        };
        std::vector<int> sectioned;
        visitFacesNear(winding, clearance, kindOf, [&](int face, Kind) { sectioned.push_back(face); });
        sortPlacesOnce(sectioned);
        return sectioned;
    }

private:
    /// What a face is to the plane.
    enum class Kind
    {
        candidate,
        taken, ///< No candidate, but taken for its section.
        other,
    };

    /// Calls `visit(face, kind)` for the faces of a `kind` other than `Kind::other`, as `kindOf(face)`
    /// tells, whose sections may reach within `clearance` of the box or of the ray along which `winding` was
    /// counted, as the index's turned frame finds them, some more than once.
    template <class KindOf, class Visit>
    void visitFacesNear(const RayWinding& winding, double clearance, const KindOf& kindOf,
                        const Visit& visit) const
    {
        const FramedFaceBoxes& framed = *m_index.framed;
        FlatBox box = m_box;
        box.widen(clearance);
        const OrientedBox around = spaceRound(box, framed.frame);
        framed.boxes.visitFacesWhere(
            [&](const OrientedBox& faceBox, double slack) {
                return !faceBox.isApartFrom(around, kFlushTolerance + slack);
            },
            [&](int face, const OrientedBox& faceBox, double slack) {
                const Kind kind = kindOf(face);
                if (kind != Kind::other && reachesInto(faceBox, slack, framed.frame, box))
                    visit(face, kind);
            });
        std::vector<int> found;
        const Point3d from = m_frame.lift(m_box.low);
        facesAlong(framed.boxes, &framed.frame, from, winding.direction * winding.length, clearance, found);
        for (const int face : found) {
            if (const Kind kind = kindOf(face); kind != Kind::other)
                visit(face, kind);
        }
    }

    bool isCandidate(int face) const { return m_isCandidate(face); }

    /// Whether the face, whose box in the world's frame is `faceBox` with the rounding slack `slack`, has a
    /// section, as a point above the plane tells, and the part of its box near the plane reaches into the
    /// box. A face whose box lies wholly below is dropped first; then the cheaper look goes first: the walk
    /// round a short loop, or the slice of the box where the loop is long.
    bool hasSectionReachingInto(int face, const OrientedBox& faceBox, double slack) const
    {
        if (liesNowhereAbove(faceBox, m_plane))
            return false;
        if (m_index.longLoops.keptOf(face))
            return reachesInto(faceBox, slack, WorldFrame{}, m_box) && hasPointAbove(m_faces[face], m_plane);
        return hasPointAbove(m_faces[face], m_plane) && reachesInto(faceBox, slack, WorldFrame{}, m_box);
    }

    /// For a box widened by `slack` against rounding.
    bool isNearAround(const OrientedBox& faceBox, double slack) const
    {
        return !faceBox.isApartFrom(m_around, kFlushTolerance + slack);
    }

    /// Whether the part of a face's box, `faceBox` in `boxFrame` with the rounding slack `boxSlack`, near the
    /// plane reaches into `box`: where the plane lies aslant, it may lie clear of it while the face's box
    /// comes near.
    template <class Frame>
    bool reachesInto(const OrientedBox& faceBox, double boxSlack, const Frame& boxFrame,
                     const FlatBox& box) const
    {
        const double slack = kFlushTolerance + boxSlack;
        return sliceMeets(faceBox, boxFrame, m_plane, m_frame, m_reach + slack, slack, box);
    }

    /// The box in `boxFrame` round all that lies within the plane's reach of it over `box`.
    template <class Frame>
    OrientedBox spaceRound(const FlatBox& box, const Frame& boxFrame) const
    {
        OrientedBox around;
        for (const double x : {box.low.x, box.high.x}) {
            for (const double y : {box.low.y, box.high.y}) {
                for (const double side : {-m_reach, m_reach})
                    around.add(boxFrame.placeOf(m_frame.lift({x, y}) + m_plane.normal * side));
            }
        }
        return around;
    }

    void addSectioned(const std::vector<int>& found, std::vector<int>& faces) const
    {
        for (const int face : found) {
            if (!isCandidate(face) && hasPointAbove(m_faces[face], m_plane))
                faces.push_back(face);
        }
    }

    const Body& m_body;
    const PartStore<Face>& m_faces;
    const NearFacesIndex& m_index;
    const IsCandidate& m_isCandidate;
    Plane m_plane;
    double m_reach;
    FlatBox m_box;        ///< In `m_frame`.
    PlaneFrame m_frame;   ///< Of the plane's seed, at its first point.
    OrientedBox m_around; ///< `spaceRound` of the box, in the world's frame.
};

/// The sections that the plane of `members` takes from the body, for the box round the tool and the members,
/// within the plane's reach, to which its overlay is cut.
template <class IsCandidate>
PlaneOfTool<IsCandidate> planeOfTool(const Body& body, const NearFacesIndex& index,
                                     const IsCandidate& isCandidate, const BooleanOperands& input,
                                     std::span<const int> members)
{
    const Face& seed = *input.faces[members.front()].face;
    const double reach = reachOfPlane(input, members.front(), seed.plane(), kFlushTolerance);
    const PlaneFrame frame(seed.plane(), seed.edgeLoop()->point());
    const FlatBox box = clipBoxOf(input, members, seed.plane(), frame, reach, kFlushTolerance);
    return PlaneOfTool<IsCandidate>(body, index, isCandidate, seed.plane(), reach, box, frame);
}

/// The faces but the candidates, as `isCandidate` tells, whose boxes in the world's frame come near the space
/// round the box of some of `planes`, each once: the planes of one tool lie near one another, and one search
/// for all of them costs less than one for each. Candidates are sectioned anyway.
template <class IsCandidate>
std::vector<FaceNear> facesNearSomeOf(const NearFacesIndex& index,
                                      const std::vector<PlaneOfTool<IsCandidate>>& planes,
                                      const IsCandidate& isCandidate)
{
    OrientedBox around;
    for (const PlaneOfTool<IsCandidate>& plane : planes)
        around = joined(around, plane.around());
    std::vector<FaceNear> near;
    index.boxes.visitFacesWhere(
        [&](const OrientedBox& faceBox, double slack) {
            return !faceBox.isApartFrom(around, kFlushTolerance + slack);
        },
        [&](int face, const OrientedBox& box, double slack) {
            if (!isCandidate(face))
                near.push_back({face, &box, slack});
        });
    return near;
}

/// Fills `taken` for the plane of `ofTool`: the sections cut to its box, with the winding of all that lies
/// clear of it about its low corner; where no ray tells that, the sections of every face that the plane
/// passes through. In the world's frame it picks the faces taken from `nearSome`, as `facesNearSomeOf`
/// gives them, and marks them in `takenFaces`, a table it starts afresh with room for every face, for the
/// ray and the turned frame to ask. Searching the index's turned frame instead, it adds to `candidates` the
/// candidates that it finds there, some more than once, and gives up, false, where no ray tells.
template <class IsCandidate>
bool takeSections(const PlaneOfTool<IsCandidate>& ofTool, const NearFacesIndex& index, bool inTurnedFrame,
                  const std::vector<FaceNear>& nearSome, PlaneSections::OfPlane& taken,
                  std::vector<int>& candidates, RoundTable<char>* takenFaces)
{
    std::optional<RayWinding> winding;
    if (inTurnedFrame) {
        if (!faults::takesFallback(faults::Fallback::farWinding))
            // Along a member aslant to the axes a ray meets the boxes of most faces in the world's frame,
            // and telling whether one is taken or a candidate costs more than its section.
            winding = ofTool.windingOfOthers([&](int face) { return ofTool.isTakenInto(face); },
                                             FirstAsked::section);
        if (!winding)
            return false;
        ofTool.addFacesNear(*winding, clipClearanceOf(kFlushTolerance), candidates, taken.faces);
        sortPlacesOnce(taken.faces);
    } else {
        ofTool.addFacesInto(nearSome, taken.faces);
        sortPlacesOnce(taken.faces);
        RoundTable<char>& isTakenFace = *takenFaces;
        isTakenFace.startRound(ofTool.faceRoom());
        for (const int face : taken.faces)
            isTakenFace.set(face, 1);
        const auto isTaken = [&isTakenFace](int face) { return isTakenFace[face] != 0; };
        if (!faults::takesFallback(faults::Fallback::farWinding))
            winding = ofTool.windingOfOthers(isTaken, FirstAsked::whetherLeftOut);
        if (!winding) {
            ofTool.addAllFaces(taken.faces);
            sortPlacesOnce(taken.faces);
            return true;
        }
        // Where the body's boxes are tighter in the turned frame, the sections of most candidates and faces
        // taken lie far from the box and the ray there: the plane leaves them out.
        if (index.framed)
            taken.sectionedOnly = ofTool.sectionedNear(*winding, clipClearanceOf(kFlushTolerance), isTaken);
    }
    taken.farWinding = winding->winding;
    taken.cutBox = ofTool.box();
    taken.countingDirection = winding->direction;
    return true;
}

/// `sectionFacesFor` and `sectionFacesAlone`, as `inTurnedFrame` says: only the search in the turned frame
/// gives up. The search in the world's frame marks the faces each plane takes in `takenFaces`, which it
/// must be given; the one in the turned frame needs none.
template <class IsCandidate>
std::optional<SectionFaces> sectionFacesIn(const Body& body, const NearFacesIndex& index, bool inTurnedFrame,
                                           const BooleanOperands& input, const IsCandidate& isCandidate,
                                           RoundTable<char>* takenFaces = nullptr)
{
    std::vector<int> near;
    for (int face = 0; face < std::ssize(input.faces); ++face) {
        if (isNearOtherOperand(input.faces[face], kFlushTolerance))
            near.push_back(face);
    }
    SectionFaces sections;
    std::vector<int> candidates;
    std::vector<int> faces;
    std::vector<const BooleanOperands::FaceInfo*> seeds;
    std::vector<PlaneOfTool<IsCandidate>> ofTool;
    PlanesOfFaces planes(input, std::move(near), kFlushTolerance);
    planes.forEach([&](std::span<const int> members) {
        const auto isTool = [&](int face) { return input.faces[face].operand == BooleanOperands::kTool; };
        if (std::none_of(members.begin(), members.end(), isTool))
            return;
        seeds.push_back(&input.faces[members.front()]);
        ofTool.push_back(planeOfTool(body, index, isCandidate, input, members));
    });
    const std::vector<FaceNear> nearSome =
        inTurnedFrame ? std::vector<FaceNear>{} : facesNearSomeOf(index, ofTool, isCandidate);
    for (std::size_t plane = 0; plane < ofTool.size(); ++plane) {
        PlaneSections::OfPlane& taken = sections.planes.add(*seeds[plane]);
        if (!takeSections(ofTool[plane], index, inTurnedFrame, nearSome, taken, candidates, takenFaces))
            return std::nullopt;
        faces.insert(faces.end(), taken.faces.begin(), taken.faces.end());
    }
    sortPlacesOnce(candidates);
    sortPlacesOnce(faces);
    sections.candidates = std::move(candidates);
    sections.faces = std::move(faces);
    const BooleanOperands::Operand& bodyPart = input.operands[BooleanOperands::kBody];
    sections.planes.setNearCount(bodyPart.endFace - bodyPart.firstFace + std::ssize(sections.candidates));
    return sections;
}

} // namespace

SectionFaces sectionFacesFor(const Body& body, NearFacesIndex& index, const BooleanOperands& input,
                             const std::vector<Face*>& candidates)
{
    makeWorldTreeAfreshWhereGrown(index);
    RoundTable<char>& isCandidate = index.candidateFaces;
    isCandidate.startRound(Topology::of(body).faces().size());
    for (const Face* face : candidates)
        isCandidate.set(Topology::indexOf(face), 1);
    return *sectionFacesIn(
        body, index, false, input, [&isCandidate](int face) { return isCandidate[face] != 0; },
        &index.takenFaces);
}

std::optional<SectionFaces>
sectionFacesAlone(const Body& body, const NearFacesIndex& index, const BooleanOperands& input,
                  const std::function<bool(const OrientedBox& box)>& isCandidateBox)
{
    const auto isCandidate = [&](int face) { return isCandidateBox(index.boxes.boxOf(face)); };
    return sectionFacesIn(body, index, true, input, isCandidate);
}

} // namespace Polykern
