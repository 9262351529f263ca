#include "FaceNotes.h"

#include "CornerChains.h"
#include "EdgeDistances.h"
#include "LoopHollows.h"
#include "RegionOverlay.h"
#include "SameBits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace Near {

Loop FrameRound(const Box& box)
{
    const double margin = 1.0 + (box[2] - box[0]) + (box[3] - box[1]);
    return {{{box[0] - margin, box[1] - margin}, 0.0},
            {{box[2] + margin, box[1] - margin}, 0.0},
            {{box[2] + margin, box[3] + margin}, 0.0},
            {{box[0] - margin, box[3] + margin}, 0.0}};
}

namespace {

/// Whether the hole, whose box meets that of the outline's edge that leaves the corner `edge`, comes near it.
bool ComesNearOutline(const Face& face, std::size_t hole, std::size_t edge, const Box& edgeBox)
{
    return ComesNearEdge(face.holes[hole], face.outline, edge, edgeBox);
}

/// Marks the hole when it comes near an edge of the outline, whose boxes `edges` holds, or makes them.
void MarkIfNearOutline(const Face& face, std::size_t hole, LoopNote& note, std::vector<Box>& edges)
{
    if (edges.empty())
        edges = EdgeBoxesOf(face.outline);
    for (std::size_t edge = 0; edge < edges.size() && !note.isCrowded; ++edge)
        note.isCrowded = Overlap(note.box, edges[edge]) && ComesNearOutline(face, hole, edge, edges[edge]);
}

/// Marks all holes of the face that come near the outline or another hole. The boxes of the holes and of
/// the outline's edges are swept together, and a hole is measured against each edge whose box meets its own.
void MarkAllCrowdedHoles(const Face& face, FaceNote& note)
{
    const std::size_t holeCount = face.holes.size();
    if (holeCount == 0)
        return;
    const std::vector<Box> edges = EdgeBoxesOf(face.outline);
    std::vector<std::size_t> boxes(holeCount + edges.size());
    std::iota(boxes.begin(), boxes.end(), std::size_t{0});
    const auto boxOf = [&](std::size_t box) -> const Box& {
        return box < holeCount ? note.loops[box + 1].box : edges[box - holeCount];
    };
    ForEachMeetingPair(boxes, boxOf, [&](std::size_t one, std::size_t other) {
        if (one >= holeCount)
            return;
        if (other < holeCount) {
            note.loops[one + 1].isCrowded = note.loops[other + 1].isCrowded = true;
            return;
        }
        LoopNote& hole = note.loops[one + 1];
        hole.isCrowded =
            hole.isCrowded || ComesNearOutline(face, one, other - holeCount, edges[other - holeCount]);
    });
}

/// Calls `visit` with the box of each edge of the loop that meets `box`, until it answers true; answers
/// whether it did. A straight edge is boxed only where it meets `box`, and passed over at once where
/// `liesBeyond` tells so of its chord.
template <class LiesBeyondReach, class Visitor>
bool AnyEdgeOfLoopMeeting(const Loop& loop, const Box& box, LiesBeyondReach liesBeyond, Visitor visit)
{
    for (std::size_t edge = 0; edge < loop.size(); ++edge) {
        const KvGePoint2d& from = loop[edge].point;
        const KvGePoint2d& to = loop[(edge + 1) % loop.size()].point;
        if (loop[edge].bulge == 0.0 && (liesBeyond(from, to) || !ChordMeets(from, to, box)))
            continue;
        const Box edgeBox = BoxOfEdge(loop, edge);
        if (Overlap(edgeBox, box) && visit(edgeBox))
            return true;
    }
    return false;
}

/// Calls `visit` with the box of each edge of the face's loops that meets `box`, until it answers true;
/// answers whether it did. A straight edge is boxed only where it meets `box`, told at once on a long loop
/// where it lies beyond the reach of chords round the box, and a loop in whose kept hollow the box lies is
/// passed over. Where the face is known to have straight edges only, `isStraight`, so is a loop whose box
/// misses `box`, as it holds the boxes of its edges; an arc's box may reach beyond it.
template <class Visitor>
bool AnyEdgeMeeting(const Face& face, const FaceNote& note, const Box& box, Visitor visit,
                    bool isStraight = false)
{
    const auto anyOf = [&](const Loop& loop, const LoopNote& loopNote) {
        if ((isStraight && !Overlap(loopNote.box, box)) || LiesInKeptHollow(loopNote, box))
            return false;
        if (loop.size() < kLeastEdgesPassedOver)
            return AnyEdgeOfLoopMeeting(
                loop, box, [](const KvGePoint2d&, const KvGePoint2d&) { return false; }, visit);
        const Box reach = ReachOfChords(box, loopNote.box);
        return AnyEdgeOfLoopMeeting(
            loop, box,
            [&](const KvGePoint2d& from, const KvGePoint2d& to) { return LiesBeyond(from, to, reach); },
            visit);
    };
    if (anyOf(face.outline, note.loops.front()))
        return true;
    for (std::size_t hole = 0; hole < face.holes.size(); ++hole) {
        if (anyOf(face.holes[hole], note.loops[hole + 1]))
            return true;
    }
    return false;
}

/// Whether the face has straight edges only, and corners of finite coordinates.
bool HasOnlyStraightEdges(const Face& face, const FaceNote& note)
{
    if (!IsStraightAndFinite(face.outline, note.loops.front()))
        return false;
    for (std::size_t hole = 0; hole < face.holes.size(); ++hole) {
        if (!IsStraightAndFinite(face.holes[hole], note.loops[hole + 1]))
            return false;
    }
    return true;
}

/// Whether an edge of the other face may come near an edge of the one: where the one's edges are all
/// straight, only an edge that meets the box of one of its loops can, as that box holds the boxes of the
/// loop's edges. It spares boxing the one's edges where the other sprawls round it. Whether the one's edges
/// are all straight is kept in `oneIsStraight`, as the one is asked about beside many faces.
bool MayComeNear(const Face& one, const FaceNote& oneNote, const Face& other, const FaceNote& otherNote,
                 std::optional<bool>& oneIsStraight)
{
    if (!oneIsStraight)
        oneIsStraight = HasOnlyStraightEdges(one, oneNote);
    if (!*oneIsStraight)
        return true;
    // An edge that meets the box of a hole meets every box round it, as that of the outline mostly is.
    const Box& outlineBox = oneNote.loops.front().box;
    return std::ranges::any_of(oneNote.loops, [&](const LoopNote& loop) {
        const bool isWithinOutline = &loop != &oneNote.loops.front() && Holds(outlineBox, loop.box);
        return !isWithinOutline &&
               AnyEdgeMeeting(other, otherNote, loop.box, [](const Box&) { return true; });
    });
}

/// Whether an edge of one face comes near an edge of the other; `oneIsStraight` as `MayComeNear` keeps it.
bool ComeNear(const Face& one, const FaceNote& oneNote, const Face& other, const FaceNote& otherNote,
              std::optional<bool>& oneIsStraight)
{
    const Box& otherBox = otherNote.loops.front().box;
    return Overlap(oneNote.loops.front().box, otherBox) &&
           MayComeNear(one, oneNote, other, otherNote, oneIsStraight) &&
           AnyEdgeMeeting(
               one, oneNote, otherBox,
               [&](const Box& edge) {
                   return AnyEdgeMeeting(other, otherNote, edge, [](const Box&) { return true; });
               },
               *oneIsStraight);
}

/// Makes the hollows of the face's loops, where it is to be asked of often.
void MakeHollows(const Face& face, FaceNote& note)
{
    HollowOf(face.outline, note.loops.front());
    for (std::size_t hole = 0; hole < face.holes.size(); ++hole)
        HollowOf(face.holes[hole], note.loops[hole + 1]);
}

/// How the faces meet at shared corners, as `HowTheyMeetAtCorners` tells, where a face lying in a hole of the
/// other comes after it: one that comes first would number the corners of the hole that it shares, so that
/// the hole's face could not go through without it. Whether the one's edges are all straight is kept in
/// `oneIsStraight`, as `MayComeNear` keeps it.
CornerMeeting MeetingAtCorners(const Faces& faces, const std::vector<FaceNote>& notes, std::size_t one,
                               std::size_t other, std::optional<bool>& oneIsStraight)
{
    if (!oneIsStraight)
        oneIsStraight = HasOnlyStraightEdges(faces[one], notes[one]);
    const CornerMeeting meeting =
        HowTheyMeetAtCorners(faces[one], notes[one], faces[other], notes[other], *oneIsStraight);
    if ((meeting == CornerMeeting::kInHoleOfOne && other < one) ||
        (meeting == CornerMeeting::kInHoleOfOther && one < other))
        return CornerMeeting::kOtherwise;
    return meeting;
}

/// Marks both faces when they come near each other, and whether otherwise than at shared corners, unless
/// both are marked so already; where not `tellsCornerMeetings`, every meeting counts as otherwise. Of a face
/// lying in a hole of the other, only the other counts as meeting otherwise. Whether
/// the one's edges are all straight is kept in `oneIsStraight`, which must be forgotten where its loops or
/// their notes change but for their hollows.
void MarkIfNear(const Faces& faces, std::vector<FaceNote>& notes, std::size_t one, std::size_t other,
                bool tellsCornerMeetings, std::optional<bool>& oneIsStraight)
{
    if (notes[one].isCrowdedOtherwise && notes[other].isCrowdedOtherwise)
        return;
    // Loops that share a corner come near each other there.
    const CornerMeeting meeting = tellsCornerMeetings
                                      ? MeetingAtCorners(faces, notes, one, other, oneIsStraight)
                                      : CornerMeeting::kOtherwise;
    if (meeting == CornerMeeting::kOtherwise &&
        !ComeNear(faces[one], notes[one], faces[other], notes[other], oneIsStraight))
        return;
    notes[one].isCrowded = notes[other].isCrowded = true;
    // A face whose hole holds another goes through with that hole wherever the other does.
    if (meeting == CornerMeeting::kOtherwise || meeting == CornerMeeting::kInHoleOfOne)
        notes[one].isCrowdedOtherwise = true;
    if (meeting == CornerMeeting::kOtherwise || meeting == CornerMeeting::kInHoleOfOther)
        notes[other].isCrowdedOtherwise = true;
}

/// Steps the note, whose orbit comes round, on by the steps it owes of the region's `steps`, as the unions
/// that counted them would have stepped it one by one. Answers whether it comes to the orbit's last loop
/// where the orbit comes round to that loop: it settles there.
bool TakeOwedSteps(LoopNote& note, std::uint64_t steps)
{
    const std::uint64_t owed = steps - note.stepsTaken;
    const std::uint64_t loopCount = note.orbit->loops.size();
    const std::uint64_t roundTo = *note.orbit->comesRoundTo;
    std::uint64_t step = note.orbitStep + owed;
    if (step >= loopCount)
        step = roundTo + (step - roundTo) % (loopCount - roundTo);
    note.orbitStep = static_cast<std::uint32_t>(step);
    note.stepsTaken = steps;
    note.runs.clear();
    note.isBehind = true;
    return roundTo + 1 == loopCount && step == roundTo;
}

/// The note of a loop whose box is known.
LoopNote NoteWithBox(const Box& box)
{
    return {box, false, std::nullopt, false, 0, 0, {}, nullptr, nullptr, std::nullopt};
}

} // namespace

FaceNote NoteOfFace(const Face& face, KnownBoxes boxes)
{
    const bool knowsBoxes = boxes != nullptr;
    FaceNote note{{}, false, std::nullopt, std::nullopt, {}};
    note.loops.reserve(1 + face.holes.size());
    note.loops.push_back(knowsBoxes ? NoteWithBox(boxes[0]) : NoteOf(face.outline));
    for (std::size_t hole = 0; hole < face.holes.size(); ++hole)
        note.loops.push_back(knowsBoxes ? NoteWithBox(boxes[hole + 1]) : NoteOf(face.holes[hole]));
    MarkAllCrowdedHoles(face, note);
    return note;
}

namespace {

/// Whether the overlay filed the loop that it gave by one of the corners that the loop had: by the end of
/// its first edge that came first, the outline's corners numbered first and a hole's after its frame's.
/// A loop filed by points that the overlay made comes after every face in an overlay of all, wherever its
/// face lies.
bool IsFiledByItsCorners(const TracedFace& traced, bool isHole, std::size_t frameCorners, std::size_t corners)
{
    const std::pair<int, int> firstEdge = isHole ? traced.firstEdges.at(1) : traced.firstEdges.front();
    const int first = std::min(firstEdge.first, firstEdge.second);
    const int from = isHole ? static_cast<int>(frameCorners) : 0;
    return first >= from && first < from + static_cast<int>(corners);
}

} // namespace

LoopNote NoteOf(const Loop& loop)
{
    return NoteWithBox(BoxOf(loop));
}

std::vector<FaceNote> NotesOf(const Faces& faces, bool tellsCornerMeetings,
                              const std::vector<KnownBoxes>& knownBoxes,
                              const std::vector<KnownCrowding>& knownCrowding)
{
    std::vector<FaceNote> notes;
    notes.reserve(faces.size());
    for (std::size_t face = 0; face < faces.size(); ++face)
        notes.push_back(NoteOfFace(faces[face], face < knownBoxes.size() ? knownBoxes[face] : nullptr));
    MarkCrowdedFaces(faces, notes, tellsCornerMeetings, knownCrowding);
    return notes;
}

void MarkCrowdedFaces(const Faces& faces, std::vector<FaceNote>& notes, bool tellsCornerMeetings,
                      const std::vector<KnownCrowding>& knownCrowding)
{
    const auto batchOf = [&](std::size_t face) {
        return face < knownCrowding.size() ? knownCrowding[face].batch : std::nullopt;
    };
    for (std::size_t face = 0; face < notes.size() && face < knownCrowding.size(); ++face) {
        if (knownCrowding[face].batch) {
            notes[face].isCrowded = knownCrowding[face].isCrowded;
            notes[face].isCrowdedOtherwise = knownCrowding[face].isCrowdedOtherwise;
        }
    }
    std::vector<std::size_t> all(faces.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::vector<std::optional<bool>> isStraight(faces.size());
    ForEachMeetingPair(
        all, [&](std::size_t face) -> const Box& { return notes[face].loops.front().box; },
        [&](std::size_t one, std::size_t other) {
            // Marks are only ever set, so those known of a batch are what measuring its faces again gives.
            const std::optional<std::size_t> batch = batchOf(one);
            if (!batch || batch != batchOf(other))
                MarkIfNear(faces, notes, one, other, tellsCornerMeetings, isStraight[one]);
        });
}

FaceNote NoteOfFaceInPlace(FaceNote& before, const Face& face, KnownBoxes boxes)
{
    FaceNote note{std::move(before.loops), false, std::nullopt, std::nullopt, {}};
    for (std::size_t loop = 0; loop < note.loops.size(); ++loop) {
        LoopNote& loopNote = note.loops[loop];
        const bool keepsSettling = loopNote.settles == true && !loopNote.isBehind &&
                                   (loop == 0 || std::ranges::equal(loopNote.box, boxes[loop], IsSameBits));
        loopNote = NoteWithBox(boxes[loop]);
        if (keepsSettling)
            loopNote.settles = true;
    }
    MarkAllCrowdedHoles(face, note);
    return note;
}

bool ShowLoop(Loop& loop, LoopNote& note, std::uint64_t steps)
{
    const bool settles = ComesRound(note) && note.stepsTaken < steps && TakeOwedSteps(note, steps);
    if (note.isBehind) {
        loop = note.orbit->loops[note.orbitStep];
        note.isBehind = false;
        ForgetHollow(note);
    }
    if (settles) {
        note.settles = true;
        note.orbit = nullptr;
    }
    return settles;
}

void ShowLoops(Face& face, FaceNote& note, std::uint64_t steps)
{
    bool settled = false;
    for (std::size_t loop = 0; loop < note.loops.size(); ++loop) {
        // A loop without an orbit is shown as it stands.
        if (note.loops[loop].orbit || note.loops[loop].isBehind)
            settled = ShowLoop(LoopAt(face, loop), note.loops[loop], steps) || settled;
    }
    if (settled)
        ForgetHowItComesOut(note);
}

void ShowAllLoops(Faces& faces, std::vector<FaceNote>& notes, std::uint64_t steps)
{
    if (notes.size() != faces.size())
        return;
    for (std::size_t face = 0; face < faces.size(); ++face)
        ShowLoops(faces[face], notes[face], steps);
}

bool IsSameLoop(const Loop& one, const Loop& other)
{
    return std::ranges::equal(one, other, [](const KvDbVertex& vertex, const KvDbVertex& otherVertex) {
        return IsSamePoint(vertex.point, otherVertex.point) && IsSameBits(vertex.bulge, otherVertex.bulge);
    });
}

std::optional<Loop> LoopAlone(const Loop& loop, bool isHole, const Box& box)
{
    Faces alone(1);
    if (isHole) {
        alone.front().outline = FrameRound(box);
        alone.front().holes.push_back(loop);
    } else {
        alone.front().outline = loop;
    }
    std::optional<std::vector<TracedFace>> faces = CombinedAtFirstTolerance(alone, KvDb::kBoolUnite, {});
    if (!faces || faces->size() != 1 || faces->front().face.holes.size() != alone.front().holes.size())
        return std::nullopt;
    if (!IsFiledByItsCorners(faces->front(), isHole, alone.front().outline.size(), loop.size()))
        return std::nullopt;
    Face& given = faces->front().face;
    return std::move(isHole ? given.holes.front() : given.outline);
}

bool SettlesAlone(const Face& face, std::size_t loop, LoopNote& note)
{
    const Loop& given = loop == 0 ? face.outline : face.holes[loop - 1];
    std::optional<Loop> alone = LoopAlone(given, loop > 0, note.box);
    if (!alone)
        return false;
    if (IsSameLoop(*alone, given))
        return true;
    KvDbRegion::LoopOrbit orbit{{given}, std::nullopt, note.box};
    Add(orbit.box, BoxOf(*alone));
    orbit.loops.push_back(std::move(*alone));
    note.orbit = std::make_shared<const KvDbRegion::LoopOrbit>(std::move(orbit));
    note.orbitStep = 0;
    note.box = note.orbit->box;
    return false;
}

bool HasCrowdedHole(const FaceNote& note)
{
    return std::any_of(note.loops.begin() + 1, note.loops.end(),
                       [](const LoopNote& hole) { return hole.isCrowded; });
}

bool StaysAlone(const Face& face, FaceNote& note)
{
    if (HasCrowdedHole(note))
        return false;
    for (std::size_t loop = 0; loop < note.loops.size(); ++loop) {
        if (!Settles(face, loop, note.loops[loop]))
            return false;
    }
    return true;
}

void MarkCrowdedHoles(const Face& face, FaceNote& note, const std::vector<std::size_t>& fresh)
{
    std::vector<Box> edges;
    for (const std::size_t hole : fresh) {
        LoopNote& holeNote = note.loops[hole + 1];
        for (std::size_t other = 0; other < face.holes.size(); ++other) {
            if (other != hole && Overlap(holeNote.box, note.loops[other + 1].box))
                holeNote.isCrowded = note.loops[other + 1].isCrowded = true;
        }
        MarkIfNearOutline(face, hole, holeNote, edges);
    }
}

void MarkCrowdedFace(Faces& faces, std::vector<FaceNote>& notes, std::size_t fresh,
                     const std::optional<std::vector<std::size_t>>& others, std::uint64_t steps,
                     bool tellsCornerMeetings)
{
    const Box& box = notes[fresh].loops.front().box;
    const std::size_t* const listed = others ? others->data() : nullptr;
    const std::size_t count = others ? others->size() : notes.size();
    // Showing the fresh face's loops once does all that showing them again would. Its hollows repay making
    // them where it is looked at beside many others, as a face nested in many is.
    constexpr std::size_t kLookedBeforeHollows = 8;
    std::size_t looked = 0;
    // The fresh face's loops change only by their hollows once shown, so whether they are straight holds.
    std::optional<bool> isStraight;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t other = listed ? listed[index] : index;
        if (other == fresh || !Overlap(box, notes[other].loops.front().box))
            continue;
        if (notes[fresh].isCrowdedOtherwise && notes[other].isCrowdedOtherwise)
            continue;
        if (looked == 0)
            ShowLoops(faces[fresh], notes[fresh], steps);
        if (++looked == kLookedBeforeHollows)
            MakeHollows(faces[fresh], notes[fresh]);
        ShowLoopsIfBehind(faces[other], notes[other], steps);
        MarkIfNear(faces, notes, fresh, other, tellsCornerMeetings, isStraight);
    }
}

} // namespace Near
