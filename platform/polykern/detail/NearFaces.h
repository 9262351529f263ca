#pragma once

#include "PolykernBody.h"

#include "detail/AloneChecks.h"
#include "detail/BooleanAttempt.h"
#include "detail/BooleanOperands.h"
#include "detail/BoxFrame.h"
#include "detail/EarlyChords.h"
#include "detail/FaceAreas.h"
#include "detail/FaceBoxes.h"
#include "detail/PlanePointTables.h"
#include "detail/PlaneSections.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Polykern {

/// How far a face may lie from the tool, in the tool's frame, and still be worked on: as far as a boolean
/// with the flush tolerance looks. A face farther off is left out of the work.
inline constexpr double kNearFacesReach = kReachFactor * kFlushTolerance;

/// The boxes of a body's faces in a frame turned to the body's own directions.
struct FramedFaceBoxes
{
    BoxFrame frame;
    FaceBoxes boxes; ///< In `frame`.
    /// Round every point of the body, in `frame`: tight where the faces' boxes in `boxes` are not, as those
    /// of faces made beside stretches kept, which are boxes round the stretches' boxes in the world's frame.
    OrientedBox bodyBox;
    /// The faces with holes alone, in the world's frame, where a try without holes looks for a candidate
    /// among them when the tool comes near no face.
    FaceBoxes holed;
};

/// What a union or a subtraction on the faces near its tool keeps for the next: the boxes of the body's
/// faces.
struct NearFacesIndex
{
    FaceBoxes boxes; ///< In the world's frame.
    /// Where the body's faces lie aslant to the world's axes when the index is made, as along a slanted
    /// member, the boxes in a frame turned to them as well, in which the faces near a box, a plane or a ray
    /// are looked for where the tool comes near no face: there the boxes of long faces don't all meet.
    std::optional<FramedFaceBoxes> framed;
    /// Where there is such a frame, how many faces the tree of the boxes in the world's frame held when it
    /// was last made afresh; 0 where it never was (`makeWorldTreeAfreshWhereGrown`).
    int worldTreeFacesWhenMade = 0;
    /// The count of changes to the marks of edges when a body kept it (`BodyCaches`).
    std::uint64_t edgeMarkChanges = 0;
    /// The count of changes to the flags of vertices when a boolean kept it, which left every vertex without
    /// flags; nothing where it was made afresh.
    std::optional<std::uint64_t> vertexFlagChanges;
    /// The area vectors of the faces, as far as a boolean has asked for those of faces that it looks at but
    /// leaves out of its work; each forgotten as its face is filed again.
    FaceAreas areas;
    /// The long loops of the faces, in blocks, as far as a boolean has asked for them.
    LongLoops longLoops;
    /// What the checks on tools worked on alone learnt of the body.
    AloneChecks aloneChecks;
    /// While a boolean on the near faces puts the faces made in their place: where each half-edge of the
    /// body lies in the stretches kept. Kept from one boolean to the next only to spare making it afresh.
    RoundTable<StretchPlace> stretchPlaces;
    /// While a boolean on the near faces measures the stretches kept: the blocks of the loops that hold
    /// them. Kept from one boolean to the next only to spare making it afresh.
    BlocksByStart blockStarts;
    /// While a boolean on the near faces combines its planes: what they note by the operands' points. Kept
    /// from one boolean to the next only to spare making and clearing it afresh.
    PlanePointTables planePoints;
    /// While a boolean on the near faces looks for the sections that its planes take: which faces of the
    /// body are candidates, by index. Kept from one boolean to the next only to spare making it afresh.
    RoundTable<char> candidateFaces;
    /// While a plane of such a boolean counts how the faces it leaves out wind about it: which faces it
    /// takes, by index. Kept from one boolean to the next only to spare making it afresh.
    RoundTable<char> takenFaces;
    /// While a boolean on the near faces frames and grafts the faces it made: which faces of the body they
    /// replace, by index. Kept from one boolean to the next only to spare making it afresh.
    RoundTable<char> nearFaces;
};

/// The index of a body's faces, made afresh, turned to the directions of the body's first face where the
/// boxes in that frame are much tighter than in the world's.
POLYKERNLIB_EXPORT NearFacesIndex indexFacesOf(const Body& body);
/// Files `face` under `place`, its index, which is not filed yet, measuring its boxes: as where closing the
/// gaps moves the face there.
void fileFace(NearFacesIndex& index, int place, const Face& face);
/// Files `face` at `place`, which is not filed yet, under `box`, in the world's frame, and under `framedBox`
/// in the index's turned frame, where it has one. Whether the face has bridges, and so is filed among the
/// faces with holes there, is walked for, but where `hasBridges` tells it, which must then be so.
void fileFace(NearFacesIndex& index, int place, const Face& face, const OrientedBox& box,
              const OrientedBox& framedBox, std::optional<bool> hasBridges = std::nullopt);
/// Where the index has a turned frame, makes the tree of its boxes in the world's frame afresh
/// (`FaceBoxes::makeAfresh`) once it holds twice as many faces as when it was last made, or first holds
/// enough. Boxes of faces aslant to the world's axes overlap widely there, so that filing them one at a time
/// groups them ever worse as the body grows, and each search walks more of the tree; in the turned frame they
/// are tight, and filing serves. For a boolean about to search the world's frame.
void makeWorldTreeAfreshWhereGrown(NearFacesIndex& index);
/// Widens the box round the body in the index's turned frame, where it has one, to hold `box`, a box in that
/// frame, unless it is empty: for the points that a boolean makes, which faces filed under wider boxes hold.
void holdInTurnedBodyBox(NearFacesIndex& index, const OrientedBox& box);
/// Takes the face at `place` out of the index; nothing if it is not filed.
void eraseFace(NearFacesIndex& index, int place);
/// Files every face again under its box where it now lies, as after a move of the body.
POLYKERNLIB_EXPORT void refitFaces(NearFacesIndex& index, const PartStore<Face>& faces);

/// The faces of a body beyond the candidates of a boolean on the faces near its tool, by index, whose
/// sections the boolean takes, and what each plane of the tool's faces takes of them.
struct SectionFaces
{
    /// Candidates found by `sectionFacesAlone`, which go first, sectioned in every plane.
    std::vector<int> candidates;
    std::vector<int> faces;
    PlaneSections planes;
};

/// The sections that a boolean on `candidates`, some faces of `body`, needs in each plane of the tool's faces
/// that `input`, the operands of the candidates and the tool, holds: the plane cuts its sections to the box
/// round its members and the tool, and takes those of the faces whose boxes reach into it near the plane; how
/// the sections of all others wind about the box's low corner is counted along a ray from there. Where no
/// ray tells, the plane takes the sections of every face that it passes through. The index's table of
/// candidates is set for the search.
SectionFaces sectionFacesFor(const Body& body, NearFacesIndex& index, const BooleanOperands& input,
                             const std::vector<Face*>& candidates);
/// The same for a tool that comes near no face, as the index's turned frame tells, where `input` holds the
/// tool alone and `isCandidateBox` tells the candidates by their boxes in the world's frame. Of the
/// candidates and the faces above, it takes, as the turned frame finds them, only those whose sections may
/// come near a plane's box or its ray, and so change what the plane makes of its border or give it up; it
/// tells the others apart by their boxes in the world's frame, as the ray counts them. The candidates found
/// come with the sections. Nothing where a ray does not tell: then the world's frame must be searched.
std::optional<SectionFaces>
sectionFacesAlone(const Body& body, const NearFacesIndex& index, const BooleanOperands& input,
                  const std::function<bool(const OrientedBox& box)>& isCandidateBox);

/// A stretch of a near face's loop, from `first` to `last`, that a chord of a face made stands for: the
/// graft leaves it where it stands, in the place of the chord.
struct SplicedRun
{
    const Edge* chord;
    Edge* first;
    Edge* last;
    /// The area vector of the stretch closed by the chord run back: what the chord's face leaves out.
    Vector3d areaBeyond;
    OrientedBox box; ///< Round the stretch's points, in the world's frame.
    /// The blocks of its loop that it holds whole, in its order, where the index keeps the loop in blocks:
    /// they stand until the graft forgets the near faces' blocks.
    std::vector<const LoopBlock*> wholeBlocks;
};

/// The stretches of `spliced` that lie in `face`'s loop.
std::vector<const SplicedRun*> stretchesOf(const Face& face, const std::vector<SplicedRun>& spliced);

/// Visits the segments of `face`'s loop in turn, from the start to the end point of each, where each of
/// `stretches`, which lie in that loop, is one segment from its first point to its last's end: a walk of
/// what the loop holds beside them.
template <class Visit>
void walkPastStretches(const Face& face, std::span<const SplicedRun* const> stretches, Visit visit)
{
    const Edge* start = stretches.empty() ? face.edgeLoop() : stretches.front()->last->next();
    const Edge* edge = start;
    do {
        const auto startsHere = [edge](const SplicedRun* stretch) { return stretch->first == edge; };
        const auto stretch = std::find_if(stretches.begin(), stretches.end(), startsHere);
        if (stretch == stretches.end()) {
            visit(edge->point(), edge->endPoint());
            edge = edge->next();
        } else {
            visit((*stretch)->first->point(), (*stretch)->last->endPoint());
            edge = (*stretch)->last->next();
        }
    } while (edge != start);
}

/// The volume that `faces`, near faces of a body, add to it as measured from `apex`, where `spliced` holds
/// stretches of their loops: walked past, each counting by its area beyond.
double volumeOfNearFaces(std::span<Face* const> faces, const std::vector<SplicedRun>& spliced,
                         const Point3d& apex);

/// The frame of a boolean on the near faces: the other faces' half-edges along their border, as its
/// half-edges in the mesh stand for them, in their order.
struct NearFacesFrame
{
    /// For each half-edge of the frame the other faces' that it stands for, the first where it stands for
    /// the partners of a chord's stretch: that of the stretch's last half-edge.
    std::vector<Edge*> edges;
    /// The same, but the last that each stands for: that of the first half-edge of a chord's stretch.
    /// Empty once `expandEarlyChords` has put the chords' half-edges back.
    std::vector<Edge*> lastEdges;

    Edge* lastAt(int place) const { return lastEdges.empty() ? edges[place] : lastEdges[place]; }
};

/// Adds to `result` a frame of the faces of `topology` that are not near (`isNear`, by face) along the
/// border of `near`, the near faces, whose vertices have points in `input`: for each loop of the other
/// faces' half-edges that meet near faces, a face of those half-edges in that order. The partners of the
/// stretch of each of `chords`, made early in the result, go in as one half-edge, which the chord notes.
NearFacesFrame addNearFacesFrame(Mesh& result, const BooleanOperands& input, Topology& topology,
                                 std::span<Face* const> near, const RoundTable<char>& isNear,
                                 std::vector<EarlyChord>& chords);

/// Puts the half-edges that `chords` stand for, in the result and in its frame, in their places, as the
/// mesh and the frame would hold them had no chord been made early, and forgets the chords.
void expandEarlyChords(Mesh& result, NearFacesFrame& frame, const BooleanOperands& input, Topology& topology,
                       std::vector<EarlyChord>& chords);

/// The stretches of the near faces for the chords of `made`, whose frame stands for the half-edges of
/// `frame`, in `body`. Nothing where a chord's stretch is not a run of its face's loop without bridges. A
/// stretch of a loop kept in blocks by `index` is measured block by block where it holds whole blocks, so
/// its area may differ from the sum half-edge by half-edge in the last places.
std::optional<std::vector<SplicedRun>> splicedRunsOf(const FramedBody& made, const NearFacesFrame& frame,
                                                     const Body& body, NearFacesIndex& index);

/// What a boolean on the faces near its tool made, for `graftNearFaces`.
struct NearFacesResult
{
    const std::vector<Face*>& near; ///< The body's faces that the result replaces.
    /// The other faces' half-edges that meet the near faces, in the order of the frame's half-edges.
    const std::vector<Edge*>& frame;
    const FramedBody& made;
    const std::vector<const Face*>& madeFaces; ///< The faces of `made` within the frame.
    const std::vector<SplicedRun>& spliced;    ///< What the chords of `made` stand for.
};

/// Puts the faces made in place of the near faces of `body`, and joins them to the others where the frame
/// joined them, settling the marks of those edges; each chord's stretch of a near face stays, with its
/// partners and marks, in the place of the chord. The vertices of the near faces that no other face uses
/// go. Every vertex is left without flags, and the index files the faces as they now stand, those that
/// closing the gaps in the body's stores moved under their new places. Returns whether the index still
/// holds, as it always does.
bool graftNearFaces(Body& body, NearFacesIndex& index, const NearFacesResult& result);

/// Which bodies a boolean on the faces near its tool is tried on.
enum class NearFacesTry
{
    /// Those that keep an index of their faces, where no face near the tool has holes.
    withoutHoles,
    any,
};

/// What came of a boolean on the faces near its tool.
enum class NearFacesOutcome
{
    done,
    /// Not tried: `NearFacesTry` leaves the body out, or nothing is to be gained (an intersection, or a tool
    /// near every face).
    refused,
    /// Given up: the boolean on the near faces fails, or would change a half-edge that joins them to the
    /// others. Another try on the near faces would fail alike.
    failed,
};

/// A union or a subtraction done on the faces of `body` whose boxes come near the tool, which leaves the
/// others as they stand: the result's faces take those faces' places and meet the others along the half-edges
/// between the two, which the boolean leaves alone. The body keeps the index of its faces for the next.
/// `body` stays as it was unless the answer is `done`. Neither body may be empty.
NearFacesOutcome combineNearFaces(Body& body, const Body& tool, BooleanKind kind, NearFacesTry which);

} // namespace Polykern
