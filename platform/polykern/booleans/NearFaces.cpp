#include "detail/NearFaces.h"

#include "PolykernFaults.h"
#include "detail/BooleanAttempt.h"
#include "detail/EdgeLoop.h"
#include "detail/FacesNearToolBox.h"
#include "detail/NearPlane.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Polykern {
namespace {

/// A body of fewer faces is worked on whole: its boolean costs little, and less than working on some of them;
/// so is one with a tool of more than `kLargestShareWorkedOn` as many faces, which comes near most of them.
constexpr int kLeastFaces = 64;

/// Working on the near faces pays where they are at most this share of all.
constexpr double kLargestShareWorkedOn = 0.5;
/// How many boxes of the index a count of the faces near a tool alone looks below before it asks whether
/// working on the tool alone would do.
constexpr int kLooksBeforeWorkingAlone = 64;

/// How far beyond the tool's box, in its frame, a point of the result must lie for the stitching to pass it
/// by: the boolean makes points only within the box, and the weld reaches less far.
constexpr double kClearOfToolReach = 2.0 * kNearFacesReach;

OrientedBox toolBoxIn(const ToolFrame& frame, const Body& tool)
{
    OrientedBox box;
    for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next())
        box.add(frame.placeOf(vertex->point()));
    return box;
}

OrientedBox worldBoxOf(const Body& body)
{
    OrientedBox box;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        box.add(vertex->point().asVector());
    return box;
}

/// Whether the tool's box, in the world's frame, holds the body's: then every face comes near the tool, and
/// an index of the faces would be made in vain.
bool isAllNearTool(const Body& body, const Body& tool)
{
    const OrientedBox toolBox = worldBoxOf(tool);
    return toolBox.holds(worldBoxOf(body), kNearFacesReach + roundingSlackOf(toolBox));
}

/// Whether some vertex meets fewer than three edges, as one that an edit put on an edge or inside a face
/// does. A boolean on the whole body drops such a vertex wherever its edges have the same marks, however far
/// from the tool, which one on the near faces, leaving the far faces as they stand, would not.
bool hasVertexOnFewerThanThreeEdges(const Body& body)
{
    constexpr int kFewestEdgesKept = 3;
    std::vector<int> edgesFrom(body.vertexCount(), 0);
    for (const Face* face = body.faceList(); face; face = face->next()) {
        for (const Edge* edge : EdgeLoop(*face)) {
            if (!edge->isBridge())
                ++edgesFrom[Topology::indexOf(edge->vertex())];
        }
    }
    return std::any_of(edgesFrom.begin(), edgesFrom.end(),
                       [](int edges) { return edges < kFewestEdgesKept; });
}

bool filesNoFace(const FaceBoxes& boxes)
{
    return boxes.box().isEmpty();
}

bool hasFaceWithHoles(const Body& body)
{
    for (const Face* face = body.faceList(); face; face = face->next()) {
        if (hasBridges(*face))
            return true;
    }
    return false;
}

/// The union or subtraction itself, on a body with an index of its faces.
class NearFacesBoolean
{
public:
    NearFacesBoolean(Body& body, const Body& tool, BooleanKind kind, NearFacesIndex& index,
                     NearFacesTry which)
        : m_body(body), m_topology(Topology::of(body)), m_tool(tool), m_kind(kind), m_index(index),
          m_which(which), m_toolFrame(largestFaceOf(tool)), m_toolBox(toolBoxIn(m_toolFrame, tool)),
          m_toolBoxSlack(roundingSlackOf(m_toolBox)), m_worldToolBox(worldBoxOf(tool)),
          m_candidateRounding(std::max(m_toolBoxSlack, roundingSlackOf(m_worldToolBox))),
          m_bodyBounds(index.boxes.box())
    {}

    /// Leaves the body as it was unless it answers `done`. Throws `ErrorCode` where the boolean on the near
    /// faces fails.
    NearFacesOutcome run()
    {
        const std::vector<int> mayComeNear = m_index.framed ? facesThatMayComeNear() : std::vector<int>{};
        const bool isAlone = m_index.framed && comesNearNoFace(mayComeNear);
        if (m_index.framed && !isAlone && m_kind == BooleanKind::kSubtraction)
            m_bodyBounds = {m_index.boxes.box(), m_index.framed->frame, m_index.framed->bodyBox};
        std::vector<Face*> candidates = isAlone ? std::vector<Face*>{} : candidateFaces();
        std::optional<BooleanOperands> candidatesOnly;
        if (isAlone ? isRefusedAlone(candidatesOnly) : isRefused(candidates))
            return NearFacesOutcome::refused;
        if (faults::takesFallback(faults::Fallback::nearFaces))
            throw eInconsistentGeometry;
        // Where the turned frame tells which faces may come near the tool and which sections each plane
        // needs, the operands hold only those, each in its place among all that the boolean looks at.
        bool holdsOnlyWhatIsNeeded = m_index.framed && !isAlone;
        // The planes ask nothing of the candidates left out; the operands of the attempt count them, and
        // take over these where they can.
        if (!candidatesOnly)
            makeOperands(candidatesOnly,
                         holdsOnlyWhatIsNeeded ? facesNamedIn(candidates, mayComeNear) : candidates,
                         holdsOnlyWhatIsNeeded ? CopiedFaceNotes::kept : CopiedFaceNotes::skipped);
        std::optional<SectionFaces> found = sectionFaces(isAlone, candidates, candidatesOnly);
        if (!found)
            return NearFacesOutcome::refused;
        std::optional<std::vector<int>> sectioned;
        if (holdsOnlyWhatIsNeeded) {
            sectioned = found->planes.facesSectionedWhereTold();
            if (!sectioned) {
                makeOperands(candidatesOnly, candidates);
                found = sectionFacesFor(m_body, m_index, *candidatesOnly, candidates);
                holdsOnlyWhatIsNeeded = false;
            }
        }
        const SectionFaces& sections = *found;
        const BooleanOperands input = holdsOnlyWhatIsNeeded
                                          ? operandsHolding(std::move(*candidatesOnly), candidates,
                                                            sections.faces, mayComeNear, *sectioned)
                                          : withSectionFaces(std::move(*candidatesOnly), sections.faces);
        EarlyChords early{[this](const Point3d& point) { return isClearOfTool(point); },
                          [this](const CentredBox& box) { return isBoxClearOfTool(box); },
                          {}};
        BooleanAttempt attempt(input, m_kind, kFlushTolerance, BooleanAttempt::FarBodyFaces::leftOut,
                               &m_index.planePoints, &sections.planes, &early);
        if (!attempt.combine())
            return NearFacesOutcome::done;
        noteNearFaces(input, attempt.nearFaces());
        NearFacesFrame frame =
            addNearFacesFrame(attempt.result(), input, m_topology, m_near, m_index.nearFaces, early.chords);
        FramedBody framed = stitchKeepingEarlyChords(attempt.result(), input, frame, early);
        Topology::of(framed.body)
            .widenTolerance(std::max(m_topology.tolerance(), Topology::of(m_tool).tolerance()));
        const std::vector<const Face*> madeFaces = facesWithinFrame(framed);
        const std::optional<std::vector<SplicedRun>> spliced = splicedRunsOf(framed, frame, m_body, m_index);
        if (!spliced || !isPlausible(input, madeFaces, *spliced, areasBeyond(framed, madeFaces, *spliced),
                                     Topology::of(framed.body).tolerance()))
            return NearFacesOutcome::failed;
        if (!m_near.empty())
            m_index.aloneChecks.forgetOrder();
        m_keepsIndex = graftNearFaces(m_body, m_index, {m_near, frame.edges, framed, madeFaces, *spliced});
        return NearFacesOutcome::done;
    }

    /// Whether the index still holds for the body that `run` left.
    bool keepsIndex() const { return m_keepsIndex; }

private:
    /// The sections that the boolean takes beyond the candidates, and the candidates, which `candidatesOnly`
    /// then holds with the tool. Where the tool is alone, they are looked for in the index's turned frame,
    /// and the candidates found there go first, as where all are found in the world's; where a ray there
    /// does not tell, the candidates and the sections are found in the world's frame after all, and nothing
    /// where those candidates refuse the boolean.
    std::optional<SectionFaces> sectionFaces(bool isAlone, std::vector<Face*>& candidates,
                                             std::optional<BooleanOperands>& candidatesOnly) const
    {
        if (isAlone) {
            std::optional<SectionFaces> sections =
                sectionFacesAlone(m_body, m_index, *candidatesOnly, [this](const OrientedBox& box) {
                    return isCandidateBox(box, roundingSlackOf(box));
                });
            if (sections) {
                if (!sections->candidates.empty())
                    makeOperands(candidatesOnly, facesAt(sections->candidates));
                return std::move(*sections);
            }
            candidates = candidateFaces();
            if (isRefused(candidates))
                return std::nullopt;
            makeOperands(candidatesOnly, candidates);
        }
        return sectionFacesFor(m_body, m_index, *candidatesOnly, candidates);
    }

    /// The operands of `faces` of the body and of the tool, each long loop of the body with the blocks that
    /// the index keeps of it, and with `notes` where others are to take them over.
    void makeOperands(std::optional<BooleanOperands>& operands, std::span<Face* const> faces,
                      CopiedFaceNotes notes = CopiedFaceNotes::skipped) const
    {
        operands.emplace(m_body, faces, m_bodyBounds, m_tool, &m_index.longLoops, notes);
    }

    /// Those of `faces`, in rising order of their places in the body's store, that `places`, in rising order
    /// too, names.
    static std::vector<Face*> facesNamedIn(const std::vector<Face*>& faces, const std::vector<int>& places)
    {
        std::vector<Face*> named;
        auto place = places.begin();
        for (Face* face : faces) {
            const int index = Topology::indexOf(face);
            place = std::lower_bound(place, places.end(), index);
            if (place == places.end())
                break;
            if (*place == index)
                named.push_back(face);
        }
        return named;
    }

    /// `candidatesOnly`, the operands of the candidates, with `sectionFaces` after them.
    BooleanOperands withSectionFaces(BooleanOperands&& candidatesOnly,
                                     const std::vector<int>& sectionFaces) const
    {
        if (sectionFaces.empty())
            return std::move(candidatesOnly);
        return BooleanOperands(std::move(candidatesOnly), m_body, facesAt(sectionFaces), m_bodyBounds, m_tool,
                               &m_index.longLoops);
    }

    /// The operands of the candidates and after them `sectionFaces`, of which they hold only those that
    /// `mayComeNear` or `sectioned` name: the others lie clear of the tool, and their sections clear of
    /// the boxes and the rays of the planes, which would cut them away without a trace. They take over
    /// `nearOnly`, the operands of the candidates that `mayComeNear` names, where it holds the first of them.
    BooleanOperands operandsHolding(BooleanOperands&& nearOnly, const std::vector<Face*>& candidates,
                                    const std::vector<int>& sectionFaces, const std::vector<int>& mayComeNear,
                                    const std::vector<int>& sectioned) const
    {
        std::vector<Face*> faces = candidates;
        const std::vector<Face*> more = facesAt(sectionFaces);
        faces.insert(faces.end(), more.begin(), more.end());
        const std::vector<char> isHeld = heldOf(faces, mayComeNear, sectioned);
        return BooleanOperands(std::move(nearOnly), m_body, faces, isHeld, m_index.areas, m_bodyBounds,
                               m_tool, &m_index.longLoops);
    }

    /// By face of `faces`: whether `one` or `other`, places in the body's store in rising order, names it.
    /// The faces come in runs of rising places, which each list is walked along.
    static std::vector<char> heldOf(std::span<Face* const> faces, const std::vector<int>& one,
                                    const std::vector<int>& other)
    {
        std::vector<char> isHeld(faces.size());
        RisingLookUp inOne(one);
        RisingLookUp inOther(other);
        for (std::size_t face = 0; face < faces.size(); ++face) {
            const int place = Topology::indexOf(faces[face]);
            isHeld[face] = inOne.holds(place) || inOther.holds(place);
        }
        return isHeld;
    }

    /// Looks places up in a list in rising order, walking along it while the places asked for rise, and
    /// from its start again where one falls.
    class RisingLookUp
    {
    public:
        explicit RisingLookUp(const std::vector<int>& places) : m_places(places), m_next(places.begin()) {}

        bool holds(int place)
        {
            if (place < m_lastAsked)
                m_next = m_places.begin();
            m_lastAsked = place;
            m_next = std::find_if(m_next, m_places.end(), [place](int listed) { return listed >= place; });
            return m_next != m_places.end() && *m_next == place;
        }

    private:
        const std::vector<int>& m_places;
        std::vector<int>::const_iterator m_next; ///< The first not below the place last asked for.
        int m_lastAsked = 0;
    };

    /// Whether a box of the index, in the world's frame, is a candidate's: a face whose box comes near enough
    /// to the tool's, both in its frame and in the world's, for the boolean to work on it.
    bool isCandidateBox(const OrientedBox& box, double slack) const
    {
        return isNearWorldToolBox(box, slack) &&
               !m_toolFrame.isBoxApartFrom(box, m_toolBox, candidateReachOf(slack));
    }

    /// The half of `isCandidateBox` in the world's frame, far quicker to tell.
    bool isNearWorldToolBox(const OrientedBox& box, double slack) const
    {
        return !box.isApartFrom(m_worldToolBox, candidateReachOf(slack));
    }

    /// For a box widened by `slack` against rounding.
    double candidateReachOf(double slack) const { return kNearFacesReach + m_candidateRounding + slack; }

    /// Where most faces are candidates there is nothing to gain, and a try on bodies without holes near the
    /// tool leaves out one with any. A tool that comes near no face is worked on alone: the rays that count
    /// how the body winds about its planes tell whether it lies inside.
    bool isRefused(const std::vector<Face*>& candidates) const
    {
        if (isMostOfTheBody(candidates))
            return true;
        // A loop kept in blocks has no bridges, and so spares a walk.
        const auto hasHoles = [this](const Face* face) {
            return !m_index.longLoops.keptOf(Topology::indexOf(face)) && hasBridges(*face);
        };
        return m_which == NearFacesTry::withoutHoles &&
               std::any_of(candidates.begin(), candidates.end(), hasHoles);
    }

    /// `isRefused` for the candidates that the world's frame would find, where the tool comes near no face:
    /// counted only as far as that tells. Where most of the body's faces would be candidates, the tool is
    /// still worked on alone where that makes what the whole body's way, to which the refusal leads, would.
    /// It makes the operands of the tool alone, into `toolAlone`, where it must measure them.
    bool isRefusedAlone(std::optional<BooleanOperands>& toolAlone) const
    {
        const int most = static_cast<int>(std::floor(kLargestShareWorkedOn * m_body.faceCount()));
        const auto isCandidate = [this](const OrientedBox& box, double slack) {
            return isCandidateBox(box, slack);
        };
        if (m_which == NearFacesTry::withoutHoles && m_index.framed->holed.hasMoreFacesWhere(isCandidate, 0))
            return true;
        // Where few enough boxes come near the tool's in the world's frame alone, fewer are candidates. Where
        // working on the tool alone makes what the whole body's way would, nothing is refused whatever the
        // counts tell: so that is told first unless a short count tells already, as the counts walk much of
        // the tree where the boxes of long faces aslant meet the tool's.
        const auto isNearInWorld = [this](const OrientedBox& box, double slack) {
            return isNearWorldToolBox(box, slack);
        };
        const std::optional<bool> manyNearInWorld =
            m_index.boxes.hasMoreFacesWhere(isNearInWorld, most, kLooksBeforeWorkingAlone);
        const bool fewNearInWorld = manyNearInWorld.has_value() && !*manyNearInWorld;
        if (fewNearInWorld || makesWhatTheWholeBodyWayMakes(toolAlone))
            return false;
        const bool isManyNearInWorld =
            manyNearInWorld.has_value() || m_index.boxes.hasMoreFacesWhere(isNearInWorld, most);
        return isManyNearInWorld && m_index.boxes.hasMoreFacesWhere(isCandidate, most);
    }

    /// Whether working on the tool alone makes the body that the whole body's way would, face for face and
    /// vertex for vertex, where no face comes near the tool; `toolAloneMade` gets the operands of the tool
    /// alone where it must measure them. There, that way too keeps every face of the body as it stands and
    /// works on the tool's faces near the body, in the same planes. It does where it finds the same faces of
    /// the tool near the body, as it measures them against a box in the tool's frame round the body's box in
    /// the world's, and that way against the body's own box in that frame, which may be tighter, and where
    /// the body's vertices come in the order in which that way numbers them, as its faces first meet them.
    /// The body keeps the index, so the next boolean tries the near faces without the far parts first: so it
    /// does only where the later ways can't keep bridges that it would make afresh, as neither operand has a
    /// face with holes, and where a new index would be made as well, as the tool has no vertex on fewer than
    /// three edges.
    bool makesWhatTheWholeBodyWayMakes(std::optional<BooleanOperands>& toolAloneMade) const
    {
        if (!filesNoFace(m_index.framed->holed) || hasFaceWithHoles(m_tool) ||
            hasVertexOnFewerThanThreeEdges(m_tool) ||
            !hasVerticesInTheOrderOfTheirFaces(m_body, m_index.aloneChecks))
            return false;
        makeOperands(toolAloneMade, {});
        const BooleanOperands& toolAlone = *toolAloneMade;
        const ToolFrame frame(largestToolFace(toolAlone));
        BodyBoxInFrame bodyBox(m_body, frame, m_index.aloneChecks);
        // The operands of the tool alone hold its faces only.
        const auto isNearAsBothTell = [&](const BooleanOperands::FaceInfo& info) {
            OrientedBox box;
            for (int edge = info.firstEdge; edge < info.endEdge; ++edge)
                box.add(frame.placeOf(toolAlone.mesh.points[toolAlone.mesh.edges[edge].from]));
            return bodyBox.isNear(box, kNearFacesReach) == isNearOtherOperand(info, kFlushTolerance);
        };
        return std::all_of(toolAlone.faces.begin(), toolAlone.faces.end(), isNearAsBothTell);
    }

    /// The faces, by their places in the body's store in rising order, whose boxes in the index's turned
    /// frame come near the tool's box in its frame: every face that the boolean may find near the tool is
    /// among them.
    std::vector<int> facesThatMayComeNear() const
    {
        const BoxFrame& frame = m_index.framed->frame;
        const auto inToolFrame = [this](const Point3d& point) { return m_toolFrame.placeOf(point); };
        std::vector<int> found;
        m_index.framed->boxes.facesWhere(
            [&](const OrientedBox& box, double slack) {
                const double reach = kNearFacesReach + m_toolBoxSlack + slack;
                return !boxRoundCorners(box, frame, inToolFrame).isApartFrom(m_toolBox, reach);
            },
            found);
        std::sort(found.begin(), found.end());
        return found;
    }

    /// Whether none of `mayComeNear` comes near the tool's box in its frame, as the boolean measures the
    /// faces that it works on. Then none of the candidates that the world's frame would find is worked on,
    /// and the sections are looked for in the turned frame, where the boxes of long faces aslant to the
    /// world's axes don't all meet.
    bool comesNearNoFace(const std::vector<int>& mayComeNear) const
    {
        std::vector<const Face*> faces;
        faces.reserve(mayComeNear.size());
        for (const int face : mayComeNear)
            faces.push_back(&m_topology.faces()[face]);
        return !anyFaceNearToolBox(faces, m_toolFrame, m_toolBox, kNearFacesReach);
    }

    bool isMostOfTheBody(const std::vector<Face*>& faces) const
    {
        return std::ssize(faces) > kLargestShareWorkedOn * m_body.faceCount();
    }

    /// The faces, by index, whose boxes come near enough to the tool's, both in its frame and in the world's,
    /// for the boolean to work on them, and some more. Each frame alone takes in every face that the tool
    /// touches, and in the world's frame the boxes of long faces along the axes don't all come near.
    std::vector<Face*> candidateFaces() const
    {
        // A box round several faces that comes near the tool's in the world's frame mostly does in the
        // tool's frame too, where the test costs more than the faces it would pass over: so the tool's frame
        // is asked of each face's own box alone.
        std::vector<int> found;
        m_index.boxes.facesWhere(
            [this](const OrientedBox& box, double slack) { return isNearWorldToolBox(box, slack); },
            [this](const OrientedBox& box, double slack) {
                return !m_toolFrame.isBoxApartFrom(box, m_toolBox, candidateReachOf(slack));
            },
            found);
        std::sort(found.begin(), found.end());
        return facesAt(found);
    }

    /// Measured as a box round the point alone would be, without making one: the stitching asks it of
    /// every point that a run may pass.
    bool isClearOfTool(const Point3d& point) const
    {
        const Vector3d place = m_toolFrame.placeOf(point);
        const double magnitude = largestMagnitude(place);
        const double slack = m_toolBoxSlack + kSearchRoundingSlack * (magnitude + magnitude);
        return m_toolBox.isApartFromPlace(place, kClearOfToolReach + slack);
    }

    /// Whether every point that `box`, in the world's frame, holds is clear of the tool as `isClearOfTool`
    /// tells: the box turned into the tool's frame lies apart from the tool's box by twice that reach, with
    /// twice the slack that a point there would get, as rounding may move the points within it.
    bool isBoxClearOfTool(const CentredBox& box) const
    {
        const Vector3d middle = m_toolFrame.placeOf(Point3d() + box.middle);
        const auto spreadAlong = [&box](const Vector3d& axis) {
            return std::abs(box.half.x * axis.x) + std::abs(box.half.y * axis.y) +
                   std::abs(box.half.z * axis.z) + 2.0 * box.slack;
        };
        const Vector3d spread(spreadAlong(m_toolFrame.along), spreadAlong(m_toolFrame.across),
                              spreadAlong(m_toolFrame.normal));
        OrientedBox turned;
        turned.add(middle - spread);
        turned.add(middle + spread);
        const double magnitude = largestMagnitude(middle) + largestMagnitude(spread);
        const double slack = 2.0 * (m_toolBoxSlack + kSearchRoundingSlack * (magnitude + magnitude));
        return m_toolBox.isApartFrom(turned, 2.0 * kClearOfToolReach + slack);
    }

    std::vector<Face*> facesAt(const std::vector<int>& indices) const
    {
        std::vector<Face*> faces;
        faces.reserve(indices.size());
        for (const int index : indices)
            faces.push_back(&m_topology.faces()[index]);
        return faces;
    }

    /// The body's faces that the result replaces, listed and marked in the index's table of them.
    void noteNearFaces(const BooleanOperands& input, const std::vector<int>& near)
    {
        m_index.nearFaces.startRound(m_topology.faces().size());
        for (const int face : near) {
            if (input.faces[face].operand == BooleanOperands::kBody) {
                m_near.push_back(&m_topology.faces()[Topology::indexOf(input.faces[face].face)]);
                m_index.nearFaces.set(Topology::indexOf(m_near.back()), true);
            }
        }
    }

    /// The body stitched from the result within its frame; with the chords made early kept, where the
    /// stitching takes each as part of a chord, else with every half-edge that they stand for put back.
    FramedBody stitchKeepingEarlyChords(Mesh& result, const BooleanOperands& input, NearFacesFrame& frame,
                                        EarlyChords& early) const
    {
        if (!early.chords.empty()) {
            std::vector<StandingEdge> standing;
            for (const EarlyChord& chord : early.chords) {
                standing.push_back({chord.edge, chord.length});
                standing.push_back({chord.frameEdge, chord.length});
            }
            if (std::optional<FramedBody> framed =
                    stitchFramedKeeping(result, kFlushTolerance, early.isClear, standing))
                return std::move(*framed);
            expandEarlyChords(result, frame, input, m_topology, early.chords);
        }
        return stitchFramed(result, kFlushTolerance, early.isClear);
    }

    std::vector<const Face*> facesWithinFrame(const FramedBody& framed) const
    {
        std::vector<char> isFrameFace(Topology::of(framed.body).faces().size());
        for (const Edge* edge : framed.frame) {
            if (edge)
                isFrameFace[Topology::indexOf(edge->face())] = true;
        }
        std::vector<const Face*> faces;
        for (const Face* face = framed.body.faceList(); face; face = face->next()) {
            if (!isFrameFace[Topology::indexOf(face)])
                faces.push_back(face);
        }
        return faces;
    }

    /// By face made: the area vector of what its chords leave out.
    static std::vector<Vector3d> areasBeyond(const FramedBody& framed, const std::vector<const Face*>& made,
                                             const std::vector<SplicedRun>& spliced)
    {
        std::vector<int> placeOf(Topology::of(framed.body).faces().size(), -1);
        for (std::size_t place = 0; place < made.size(); ++place)
            placeOf[Topology::indexOf(made[place])] = static_cast<int>(place);
        std::vector<Vector3d> areas(made.size());
        for (const SplicedRun& run : spliced) {
            const int place = placeOf[Topology::indexOf(run.chord->face())];
            if (place < 0)
                throw eInconsistentGeometry;
            areas[place] += run.areaBeyond;
        }
        return areas;
    }

    /// Whether the faces made, with what their chords stand for, are sound, and change the body's volume by
    /// no more than the tool's: as much as a boolean on the whole body allows it to. The near faces are
    /// measured past the stretches that the chords stand for.
    bool isPlausible(const BooleanOperands& input, const std::vector<const Face*>& made,
                     const std::vector<SplicedRun>& spliced, const std::vector<Vector3d>& areasBeyond,
                     double tolerance) const
    {
        const Point3d apex = m_tool.vertexList()->point();
        const BodyCheck check = checkFaces(made, apex, tolerance, areasBeyond);
        const double change = check.volume - volumeOfNearFaces(m_near, spliced, apex);
        const auto& [body, tool] = input.operands;
        const double slack = kReachFactor * kFlushTolerance * (body.area + tool.area);
        const bool isUnion = m_kind == BooleanKind::kUnion;
        const double least = isUnion ? 0.0 : -tool.volume;
        const double most = isUnion ? tool.volume : 0.0;
        return check.areFacesSound && std::isfinite(change) && change >= least - slack &&
               change <= most + slack;
    }

    Body& m_body;
    Topology& m_topology;
    const Body& m_tool;
    BooleanKind m_kind;
    NearFacesIndex& m_index;
    NearFacesTry m_which;
    ToolFrame m_toolFrame;
    OrientedBox m_toolBox;      ///< In `m_toolFrame`.
    double m_toolBoxSlack;      ///< Its `roundingSlackOf`, which each point's clearance of it takes.
    OrientedBox m_worldToolBox; ///< In the world's frame.
    double m_candidateRounding; ///< The larger rounding slack of the two boxes of the tool.
    std::vector<Face*> m_near;
    bool m_keepsIndex = true;
    /// The box round the body that the clearances of the tool's faces are measured from: in the world's
    /// frame, and for a subtraction whose tool comes near some face, in the index's turned frame as well.
    /// Where the tool comes near no face, the world's box alone measures them, as the boolean on the whole
    /// body does; so it does in a union, which keeps a tool's face that it finds far before the planes'
    /// faces.
    BodyBounds m_bodyBounds;
};

} // namespace

NearFacesOutcome combineNearFaces(Body& body, const Body& tool, BooleanKind kind, NearFacesTry which)
{
    if (kind == BooleanKind::kIntersection || body.faceCount() < kLeastFaces ||
        tool.faceCount() > kLargestShareWorkedOn * body.faceCount())
        return NearFacesOutcome::refused;
    Topology& topology = Topology::of(body);
    std::shared_ptr<NearFacesIndex> index = topology.caches().takeNearFacesIndex();
    if (!index && which == NearFacesTry::withoutHoles)
        return NearFacesOutcome::refused;
    // An edit drops the index, and a boolean on the near faces leaves such a vertex only where the whole
    // body's way keeps it too: where its edges differ in their marks.
    if (!index && (isAllNearTool(body, tool) || hasVertexOnFewerThanThreeEdges(body)))
        return NearFacesOutcome::refused;
    if (!index)
        index = std::make_shared<NearFacesIndex>(indexFacesOf(body));
    NearFacesBoolean boolean(body, tool, kind, *index, which);
    NearFacesOutcome outcome = NearFacesOutcome::failed;
    try {
        outcome = boolean.run();
    } catch (ErrorCode) {
    }
    if (outcome != NearFacesOutcome::done || boolean.keepsIndex())
        topology.caches().keepNearFacesIndex(std::move(index), outcome == NearFacesOutcome::done);
    return outcome;
}

} // namespace Polykern
