// The overlay files the loops of its result by the points at the ends of their first edges, each loop
// starting at its corner with the lowest point, and numbers the points as they come in: the first
// operand's loops in turn, then the second's, then the points it makes. Only the order of those numbers
// counts. So the loops of the region that lie clear of all else come out of an overlay of everything as
// they went in, and where they were, provided an overlay of their own gives them back; and the loops that
// an overlay of the rest gives, numbered as they would be among all, are filed among them by those
// numbers.

#include "NearOverlay.h"

#include "RegionOverlay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace {

using Face = KvDbRegion::Face;
using Faces = std::vector<Face>;
using Loop = KvDbRegion::Loop;
using Box = KvDbRegion::Box;
using LoopNote = KvDbRegion::LoopNote;
using FaceNote = KvDbRegion::FaceNote;

/// How far apart loops may lie and still change each other in the overlay: ten times the largest tolerance
/// it tries.
constexpr double kOverlayReach = 100.0 * KvDbRegion::kTolerance;

constexpr double kFar = std::numeric_limits<double>::infinity();

// Boxes.

/// How far an arc strays from its chord: one of at most half a circle by its height, a longer one by no
/// more than its diameter.
double ReachBeyondChord(double chord, double bulge)
{
    const double steepness = std::abs(bulge);
    return steepness <= 1.0 ? steepness * chord / 2.0
                            : chord * (1.0 + steepness * steepness) / (2.0 * steepness);
}

/// Widens the box round the corners of loops by what the overlay can reach, by `arcReach` and by the
/// rounding of coordinates of its size. A box with a side that is not a number reaches everywhere.
Box Widened(const Box& box, double arcReach)
{
    constexpr double kRoundingShare = 1e-12;
    const double size = std::max({std::abs(box[0]), std::abs(box[1]), std::abs(box[2]), std::abs(box[3])});
    const double margin = kOverlayReach + arcReach + kRoundingShare * size;
    const Box widened{box[0] - margin, box[1] - margin, box[2] + margin, box[3] + margin};
    if (std::ranges::any_of(widened, [](double side) { return std::isnan(side); }))
        return {-kFar, -kFar, kFar, kFar};
    return widened;
}

void Add(Box& box, const KvGePoint2d& point)
{
    box = {std::min(box[0], point.x), std::min(box[1], point.y), std::max(box[2], point.x),
           std::max(box[3], point.y)};
}

double ArcReachOf(const Loop& loop, std::size_t index)
{
    if (loop[index].bulge == 0.0)
        return 0.0;
    const double chord = loop[index].point.distanceTo(loop[(index + 1) % loop.size()].point);
    return ReachBeyondChord(chord, loop[index].bulge);
}

Box BoxOf(const Loop& loop)
{
    Box box{kFar, kFar, -kFar, -kFar};
    double arcReach = 0.0;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        Add(box, loop[index].point);
        arcReach = std::max(arcReach, ArcReachOf(loop, index));
    }
    return Widened(box, arcReach);
}

Box BoxOfEdge(const Loop& loop, std::size_t index)
{
    Box box{kFar, kFar, -kFar, -kFar};
    Add(box, loop[index].point);
    Add(box, loop[(index + 1) % loop.size()].point);
    return Widened(box, ArcReachOf(loop, index));
}

bool Overlap(const Box& one, const Box& other)
{
    return one[0] <= other[2] && other[0] <= one[2] && one[1] <= other[3] && other[1] <= one[3];
}

bool Holds(const Box& box, const KvGePoint2d& point)
{
    return box[0] <= point.x && point.x <= box[2] && box[1] <= point.y && point.y <= box[3];
}

/// The box round the outlines of all faces; one that meets nothing when there are none.
Box BoxOfAll(const Faces& faces)
{
    Box all{kFar, kFar, -kFar, -kFar};
    for (const Face& face : faces) {
        const Box box = BoxOf(face.outline);
        all = {std::min(all[0], box[0]), std::min(all[1], box[1]), std::max(all[2], box[2]),
               std::max(all[3], box[3])};
    }
    return all;
}

// Notes.

bool IsSameBits(double one, double other)
{
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
}

bool IsSameLoop(const Loop& one, const Loop& other)
{
    return std::ranges::equal(one, other, [](const KvDbVertex& vertex, const KvDbVertex& otherVertex) {
        return IsSameBits(vertex.point.x, otherVertex.point.x) &&
               IsSameBits(vertex.point.y, otherVertex.point.y) && IsSameBits(vertex.bulge, otherVertex.bulge);
    });
}

bool OutlineSettles(const Loop& outline)
{
    const std::optional<std::vector<TracedFace>> faces =
        CombinedAtFirstTolerance({{outline, {}}}, KvDb::kBoolUnite, {});
    return faces && faces->size() == 1 && faces->front().face.holes.empty() &&
           IsSameLoop(faces->front().face.outline, outline);
}

/// Whether the hole comes back as it is in a face that is a box far round it.
bool HoleSettles(const Loop& hole, const Box& box)
{
    const double margin = 1.0 + (box[2] - box[0]) + (box[3] - box[1]);
    const Loop frame{{{box[0] - margin, box[1] - margin}, 0.0},
                     {{box[2] + margin, box[1] - margin}, 0.0},
                     {{box[2] + margin, box[3] + margin}, 0.0},
                     {{box[0] - margin, box[3] + margin}, 0.0}};
    const std::optional<std::vector<TracedFace>> faces =
        CombinedAtFirstTolerance({{frame, {hole}}}, KvDb::kBoolUnite, {});
    return faces && faces->size() == 1 && faces->front().face.holes.size() == 1 &&
           IsSameLoop(faces->front().face.holes.front(), hole);
}

/// Whether an overlay of the loop alone gives it back as it is; tried once.
bool Settles(const Face& face, std::size_t loop, LoopNote& note)
{
    if (!note.settles)
        note.settles = loop == 0 ? OutlineSettles(face.outline) : HoleSettles(face.holes[loop - 1], note.box);
    return *note.settles;
}

LoopNote NoteOf(const Loop& loop)
{
    return {BoxOf(loop), false, std::nullopt};
}

/// Marks the holes `fresh` that come near the outline or another hole, and those other holes. Holes that
/// are not fresh are known not to come near the outline.
void MarkCrowdedHoles(const Face& face, FaceNote& note, const std::vector<std::size_t>& fresh)
{
    std::vector<Box> edges;
    for (const std::size_t hole : fresh) {
        LoopNote& holeNote = note.loops[hole + 1];
        for (std::size_t other = 0; other < face.holes.size(); ++other) {
            if (other != hole && Overlap(holeNote.box, note.loops[other + 1].box))
                holeNote.isCrowded = note.loops[other + 1].isCrowded = true;
        }
        if (edges.empty()) {
            for (std::size_t edge = 0; edge < face.outline.size(); ++edge)
                edges.push_back(BoxOfEdge(face.outline, edge));
        }
        holeNote.isCrowded = holeNote.isCrowded || std::ranges::any_of(edges, [&](const Box& edge) {
                                 return Overlap(holeNote.box, edge);
                             });
    }
}

/// Marks the faces `fresh` whose outlines' boxes meet that of another face, and those others.
void MarkCrowdedFaces(std::vector<FaceNote>& notes, const std::vector<std::size_t>& fresh)
{
    for (const std::size_t face : fresh) {
        for (std::size_t other = 0; other < notes.size(); ++other) {
            if (other != face && Overlap(notes[face].loops.front().box, notes[other].loops.front().box))
                notes[face].isCrowded = notes[other].isCrowded = true;
        }
    }
}

FaceNote NoteOf(const Face& face)
{
    FaceNote note{{NoteOf(face.outline)}};
    std::vector<std::size_t> holes;
    for (const Loop& hole : face.holes) {
        holes.push_back(note.loops.size() - 1);
        note.loops.push_back(NoteOf(hole));
    }
    MarkCrowdedHoles(face, note, holes);
    return note;
}

std::vector<FaceNote> NotesOf(const Faces& faces)
{
    std::vector<FaceNote> notes;
    std::vector<std::size_t> all;
    for (const Face& face : faces) {
        all.push_back(notes.size());
        notes.push_back(NoteOf(face));
    }
    MarkCrowdedFaces(notes, all);
    return notes;
}

// What goes through the overlay.

/// A face of the first operand that goes through the overlay, with those of its holes that do.
struct NearFace
{
    std::size_t face;
    std::vector<std::size_t> holes;
};

/// Whether a face that lies clear of the second operand and of all other faces comes out of the overlay
/// as it is.
bool StaysAsItIs(const Face& face, FaceNote& note)
{
    for (std::size_t loop = 0; loop < note.loops.size(); ++loop) {
        if ((loop > 0 && note.loops[loop].isCrowded) || !Settles(face, loop, note.loops[loop]))
            return false;
    }
    return true;
}

bool GoesThrough(const Face& face, std::size_t hole, LoopNote& note, const Box& reach)
{
    return note.isCrowded || Overlap(note.box, reach) || !Settles(face, hole + 1, note);
}

/// The faces of `first` that go through the overlay, with their holes that do: those that come near the
/// box `reach` of the second operand or near other loops, and those that an overlay of their own changes.
std::vector<NearFace> NearFacesOf(const Faces& first, std::vector<FaceNote>& notes, const Box& reach)
{
    std::vector<NearFace> near;
    for (std::size_t face = 0; face < first.size(); ++face) {
        FaceNote& note = notes[face];
        if (!note.isCrowded && !Overlap(note.loops.front().box, reach) && StaysAsItIs(first[face], note))
            continue;
        near.push_back({face, {}});
        for (std::size_t hole = 0; hole < first[face].holes.size(); ++hole) {
            if (GoesThrough(first[face], hole, note.loops[hole + 1], reach))
                near.back().holes.push_back(hole);
        }
    }
    // A face inside a hole of another comes near that hole.
    for (NearFace& nearFace : near) {
        const FaceNote& note = notes[nearFace.face];
        std::vector<std::size_t> holes;
        for (std::size_t hole = 0; hole < first[nearFace.face].holes.size(); ++hole) {
            const bool meetsOther = std::ranges::any_of(near, [&](const NearFace& other) {
                return other.face != nearFace.face &&
                       Overlap(note.loops[hole + 1].box, notes[other.face].loops.front().box);
            });
            if (meetsOther || std::ranges::binary_search(nearFace.holes, hole))
                holes.push_back(hole);
        }
        nearFace.holes = std::move(holes);
    }
    return near;
}

/// Where a point of the overlay comes among the points of an overlay of all: those of the first
/// operand's faces by the face and then by the place among the face's points, all others after them.
struct Place
{
    std::size_t face;
    long long point;

    auto operator<=>(const Place&) const = default;
};

constexpr std::size_t kAfterAllFaces = std::numeric_limits<std::size_t>::max();

/// The place of the first point of each loop of a face, the outline first.
std::vector<long long> LoopStarts(const Face& face)
{
    std::vector<long long> starts{0};
    long long point = static_cast<long long>(face.outline.size());
    for (const Loop& hole : face.holes) {
        starts.push_back(point);
        point += static_cast<long long>(hole.size());
    }
    return starts;
}

/// The loops that go through the overlay, and the places of their points among all.
class NearLoops
{
public:
    NearLoops(const Faces& first, const std::vector<NearFace>& near)
    {
        for (const NearFace& nearFace : near) {
            const Face& face = first[nearFace.face];
            const std::vector<long long> starts = LoopStarts(face);
            m_faces.push_back({face.outline, {}});
            addLoop(face.outline, nearFace.face, starts.front());
            for (const std::size_t hole : nearFace.holes) {
                m_faces.back().holes.push_back(face.holes[hole]);
                addLoop(face.holes[hole], nearFace.face, starts[hole + 1]);
            }
        }
    }

    const Faces& faces() const { return m_faces; }

    /// The place among all of a point of the overlay of these loops with the second operand.
    Place placeOf(int point) const
    {
        if (point >= m_pointCount)
            return {kAfterAllFaces, point};
        const std::size_t loop = std::ranges::upper_bound(m_starts, point) - m_starts.begin() - 1;
        return {m_places[loop].face, m_places[loop].point + (point - m_starts[loop])};
    }

    /// Where the overlay of all would file a loop that begins with the edge between these points.
    Place placeOf(const std::pair<int, int>& firstEdge) const
    {
        return placeOf(std::min(firstEdge.first, firstEdge.second));
    }

private:
    void addLoop(const Loop& loop, std::size_t face, long long start)
    {
        m_starts.push_back(m_pointCount);
        m_places.push_back({face, start});
        m_pointCount += static_cast<int>(loop.size());
    }

    Faces m_faces;
    std::vector<int> m_starts;
    std::vector<Place> m_places;
    int m_pointCount = 0;
};

// Putting the result together.

/// A loop with its note and its place among all.
struct PlacedLoop
{
    Loop loop;
    LoopNote note;
    Place place;
};

/// A face of the result that went through the overlay, with the holes that stayed out and go to it, in
/// their order.
struct NewFace
{
    TracedFace traced;
    Place place;
    Box outlineBox;
    std::vector<PlacedLoop> farHoles;
};

/// The new face whose outline's box holds the point; nothing where that is not one face.
std::optional<std::size_t> HomeOf(const KvGePoint2d& point, const std::vector<NewFace>& faces)
{
    std::optional<std::size_t> home;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (!Holds(faces[face].outlineBox, point))
            continue;
        if (home)
            return std::nullopt;
        home = face;
    }
    return home;
}

/// Gives each hole of the near faces that stayed out of the overlay to the new face that holds it, which
/// is the one whose outline holds it most closely. False, with nothing moved, where a box cannot tell
/// which that is.
bool GiveFarHoles(Faces& first, std::vector<FaceNote>& notes, const std::vector<NearFace>& near,
                  std::vector<NewFace>& faces)
{
    struct Move
    {
        std::size_t face;
        std::size_t hole;
        std::size_t home;
        long long start;
    };
    std::vector<Move> moves;
    for (const NearFace& nearFace : near) {
        const Face& face = first[nearFace.face];
        const std::vector<long long> starts = LoopStarts(face);
        for (std::size_t hole = 0, nextNear = 0; hole < face.holes.size(); ++hole) {
            if (nextNear < nearFace.holes.size() && nearFace.holes[nextNear] == hole) {
                ++nextNear;
                continue;
            }
            const std::optional<std::size_t> home = HomeOf(face.holes[hole].front().point, faces);
            if (!home)
                return false;
            moves.push_back({nearFace.face, hole, *home, starts[hole + 1]});
        }
    }
    for (const Move& move : moves) {
        faces[move.home].farHoles.push_back({std::move(first[move.face].holes[move.hole]),
                                             notes[move.face].loops[move.hole + 1],
                                             {move.face, move.start}});
    }
    return true;
}

/// The new face with its holes in the order of their places, and its note.
std::pair<Face, FaceNote> Assembled(NewFace& newFace, const NearLoops& loops)
{
    Face& traced = newFace.traced.face;
    Face face{std::move(traced.outline), {}};
    FaceNote note{{{newFace.outlineBox, false, std::nullopt}}};
    std::vector<std::size_t> fresh;
    auto far = newFace.farHoles.begin();
    const auto takeFarHolesBefore = [&](const Place& place) {
        for (; far != newFace.farHoles.end() && far->place < place; ++far) {
            face.holes.push_back(std::move(far->loop));
            note.loops.push_back(far->note);
        }
    };
    for (std::size_t hole = 0; hole < traced.holes.size(); ++hole) {
        takeFarHolesBefore(loops.placeOf(newFace.traced.firstEdges[hole + 1]));
        fresh.push_back(face.holes.size());
        face.holes.push_back(std::move(traced.holes[hole]));
        note.loops.push_back(NoteOf(face.holes.back()));
    }
    takeFarHolesBefore({kAfterAllFaces, std::numeric_limits<long long>::max()});
    MarkCrowdedHoles(face, note, fresh);
    return {std::move(face), std::move(note)};
}

/// The faces that stayed out of the overlay, in their order, with the new ones among them by their places.
/// An intersection keeps only the new ones.
void PutTogether(Faces& first, std::vector<FaceNote>& notes, const std::vector<NearFace>& near,
                 KvDb::BoolOperType operation, std::vector<NewFace>& newFaces, const NearLoops& loops)
{
    std::vector<char> isNear(first.size());
    for (const NearFace& nearFace : near)
        isNear[nearFace.face] = true;

    Faces faces;
    std::vector<FaceNote> faceNotes;
    std::vector<std::size_t> fresh;
    // No new face has the place of a face that stays.
    auto next = newFaces.begin();
    const auto takeNewFacesUpTo = [&](std::size_t place) {
        for (; next != newFaces.end() && next->place.face <= place; ++next) {
            auto [face, note] = Assembled(*next, loops);
            fresh.push_back(faces.size());
            faces.push_back(std::move(face));
            faceNotes.push_back(std::move(note));
        }
    };
    for (std::size_t face = 0; face < first.size(); ++face) {
        if (isNear[face] || operation == KvDb::kBoolIntersect)
            continue;
        takeNewFacesUpTo(face);
        faces.push_back(std::move(first[face]));
        faceNotes.push_back(std::move(notes[face]));
    }
    takeNewFacesUpTo(kAfterAllFaces);
    MarkCrowdedFaces(faceNotes, fresh);
    first = std::move(faces);
    notes = std::move(faceNotes);
}

bool CombineWhole(Faces& first, std::vector<FaceNote>& notes, KvDb::BoolOperType operation, const Faces& second)
{
    std::optional<Faces> whole = Combined(first, operation, second);
    if (!whole)
        return false;
    first = std::move(*whole);
    notes.clear();
    return true;
}

} // namespace

bool CombineInto(Faces& first, std::vector<FaceNote>& notes, KvDb::BoolOperType operation, const Faces& second)
{
    if (notes.size() != first.size())
        notes = NotesOf(first);
    const std::vector<NearFace> near = NearFacesOf(first, notes, BoxOfAll(second));
    const NearLoops loops(first, near);
    std::optional<std::vector<TracedFace>> traced =
        loops.faces().empty() && second.empty() ? std::vector<TracedFace>()
                                                : CombinedAtFirstTolerance(loops.faces(), operation, second);
    if (!traced)
        return CombineWhole(first, notes, operation, second);

    std::vector<NewFace> newFaces;
    for (TracedFace& face : *traced) {
        const Place place = loops.placeOf(face.firstEdges.front());
        const Box box = BoxOf(face.face.outline);
        newFaces.push_back({std::move(face), place, box, {}});
    }
    if (operation != KvDb::kBoolIntersect && !GiveFarHoles(first, notes, near, newFaces))
        return CombineWhole(first, notes, operation, second);
    PutTogether(first, notes, near, operation, newFaces, loops);
    return true;
}
