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
#include <numeric>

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

/// Calls `meet` with each pair of the boxes `indices` of `boxOf` that meet, the lower index first. A sweep
/// along x pairs only boxes whose spans in x meet.
template <class BoxOf, class Meet>
void ForEachMeetingPair(std::vector<std::size_t> indices, BoxOf boxOf, Meet meet)
{
    std::ranges::sort(indices, {}, [&](std::size_t index) { return boxOf(index)[0]; });
    for (auto one = indices.begin(); one != indices.end(); ++one) {
        const Box& box = boxOf(*one);
        for (auto other = one + 1; other != indices.end() && boxOf(*other)[0] <= box[2]; ++other) {
            if (Overlap(box, boxOf(*other)))
                meet(std::min(*one, *other), std::max(*one, *other));
        }
    }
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

/// Marks the hole when it comes near an edge of the outline, whose boxes `edges` holds, or makes them.
void MarkIfNearOutline(const Face& face, LoopNote& hole, std::vector<Box>& edges)
{
    if (edges.empty()) {
        for (std::size_t edge = 0; edge < face.outline.size(); ++edge)
            edges.push_back(BoxOfEdge(face.outline, edge));
    }
    hole.isCrowded = hole.isCrowded ||
                     std::ranges::any_of(edges, [&](const Box& edge) { return Overlap(hole.box, edge); });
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
        MarkIfNearOutline(face, holeNote, edges);
    }
}

/// Marks all holes of the face that come near the outline or another hole. The boxes of the holes and of
/// the outline's edges are swept together.
void MarkAllCrowdedHoles(const Face& face, FaceNote& note)
{
    const std::size_t holeCount = face.holes.size();
    if (holeCount == 0)
        return;
    std::vector<Box> edges;
    for (std::size_t edge = 0; edge < face.outline.size(); ++edge)
        edges.push_back(BoxOfEdge(face.outline, edge));
    std::vector<std::size_t> boxes(holeCount + edges.size());
    std::iota(boxes.begin(), boxes.end(), std::size_t{0});
    const auto boxOf = [&](std::size_t box) -> const Box& {
        return box < holeCount ? note.loops[box + 1].box : edges[box - holeCount];
    };
    ForEachMeetingPair(boxes, boxOf, [&](std::size_t one, std::size_t other) {
        if (one >= holeCount)
            return;
        note.loops[one + 1].isCrowded = true;
        if (other < holeCount)
            note.loops[other + 1].isCrowded = true;
    });
}

/// Calls `visit` with the box of each edge of the face's loops that meets `box`, until it answers true;
/// answers whether it did.
template <class Visitor>
bool AnyEdgeMeeting(const Face& face, const Box& box, Visitor visit)
{
    const auto anyOf = [&](const Loop& loop) {
        for (std::size_t edge = 0; edge < loop.size(); ++edge) {
            const Box edgeBox = BoxOfEdge(loop, edge);
            if (Overlap(edgeBox, box) && visit(edgeBox))
                return true;
        }
        return false;
    };
    return anyOf(face.outline) || std::ranges::any_of(face.holes, anyOf);
}

/// Whether an edge of one face comes near an edge of the other.
bool ComeNear(const Face& one, const Box& oneBox, const Face& other, const Box& otherBox)
{
    return Overlap(oneBox, otherBox) && AnyEdgeMeeting(one, otherBox, [&](const Box& edge) {
               return AnyEdgeMeeting(other, edge, [](const Box&) { return true; });
           });
}

/// Marks the faces `fresh` that come near another face, and those others.
void MarkCrowdedFaces(const Faces& faces, std::vector<FaceNote>& notes, const std::vector<std::size_t>& fresh)
{
    for (const std::size_t face : fresh) {
        const Box& box = notes[face].loops.front().box;
        for (std::size_t other = 0; other < notes.size(); ++other) {
            const Box& otherBox = notes[other].loops.front().box;
            if (other == face || !Overlap(box, otherBox) || (notes[face].isCrowded && notes[other].isCrowded))
                continue;
            if (ComeNear(faces[face], box, faces[other], otherBox))
                notes[face].isCrowded = notes[other].isCrowded = true;
        }
    }
}

FaceNote NoteOf(const Face& face)
{
    FaceNote note{{NoteOf(face.outline)}, false, std::nullopt};
    for (const Loop& hole : face.holes)
        note.loops.push_back(NoteOf(hole));
    MarkAllCrowdedHoles(face, note);
    return note;
}

std::vector<FaceNote> NotesOf(const Faces& faces)
{
    std::vector<FaceNote> notes;
    notes.reserve(faces.size());
    for (const Face& face : faces)
        notes.push_back(NoteOf(face));
    std::vector<std::size_t> all(faces.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    ForEachMeetingPair(
        all, [&](std::size_t face) -> const Box& { return notes[face].loops.front().box; },
        [&](std::size_t one, std::size_t other) {
            const bool isKnown = notes[one].isCrowded && notes[other].isCrowded;
            if (!isKnown && ComeNear(faces[one], notes[one].loops.front().box, faces[other],
                                     notes[other].loops.front().box))
                notes[one].isCrowded = notes[other].isCrowded = true;
        });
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
    if (!note.staysAsItIs) {
        note.staysAsItIs = true;
        for (std::size_t loop = 0; loop < note.loops.size() && *note.staysAsItIs; ++loop) {
            if ((loop > 0 && note.loops[loop].isCrowded) || !Settles(face, loop, note.loops[loop]))
                note.staysAsItIs = false;
        }
    }
    return *note.staysAsItIs;
}

bool GoesThrough(const Face& face, std::size_t hole, LoopNote& note, const Box& reach)
{
    return note.isCrowded || Overlap(note.box, reach) || !Settles(face, hole + 1, note);
}

/// Adds to the near faces their holes that meet the box of another near face, which may lie inside them.
void AddHolesRoundOthers(const Faces& first, const std::vector<FaceNote>& notes, std::vector<NearFace>& near)
{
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
    if (near.size() > 1)
        AddHolesRoundOthers(first, notes, near);
    return near;
}

/// Whether the near faces hold more than half of the loops of a large region, when overlaying all costs
/// little more than overlaying them, and less than failing to. In a small region either costs little.
bool AreMostLoops(const Faces& first, const std::vector<NearFace>& near)
{
    constexpr std::size_t kLeastLoops = 16;
    if (first.size() < kLeastLoops / 2)
        return false;
    std::size_t nearLoops = 0;
    for (const NearFace& face : near)
        nearLoops += 1 + face.holes.size();
    std::size_t allLoops = 0;
    for (const Face& face : first)
        allLoops += 1 + face.holes.size();
    return allLoops >= kLeastLoops && 2 * nearLoops > allLoops;
}

/// Where a point of the overlay comes among the points of an overlay of all: those of the first
/// operand's faces by the face, then by the loop, the outline first, and then along the loop; all others
/// after them, in their order.
struct Place
{
    std::size_t face;
    std::size_t loop;
    int point;

    auto operator<=>(const Place&) const = default;
};

constexpr std::size_t kAfterAllFaces = std::numeric_limits<std::size_t>::max();

/// The place of the first point of a hole.
Place PlaceOfHole(std::size_t face, std::size_t hole)
{
    return {face, hole + 1, 0};
}

/// The loops that go through the overlay, and the places of their points among all.
class NearLoops
{
public:
    NearLoops(const Faces& first, const std::vector<NearFace>& near)
    {
        for (const NearFace& nearFace : near) {
            const Face& face = first[nearFace.face];
            m_faces.push_back({face.outline, {}});
            addLoop(face.outline, {nearFace.face, 0, 0});
            for (const std::size_t hole : nearFace.holes) {
                m_faces.back().holes.push_back(face.holes[hole]);
                addLoop(face.holes[hole], PlaceOfHole(nearFace.face, hole));
            }
        }
    }

    const Faces& faces() const { return m_faces; }

    /// The place among all of a point of the overlay of these loops with the second operand.
    Place placeOf(int point) const
    {
        if (point >= m_pointCount)
            return {kAfterAllFaces, 0, point};
        const std::size_t loop = std::ranges::upper_bound(m_starts, point) - m_starts.begin() - 1;
        return {m_places[loop].face, m_places[loop].loop, point - m_starts[loop]};
    }

    /// Where the overlay of all would file a loop that begins with the edge between these points.
    Place placeOf(const std::pair<int, int>& firstEdge) const
    {
        return placeOf(std::min(firstEdge.first, firstEdge.second));
    }

private:
    void addLoop(const Loop& loop, const Place& place)
    {
        m_starts.push_back(m_pointCount);
        m_places.push_back(place);
        m_pointCount += static_cast<int>(loop.size());
    }

    Faces m_faces;
    std::vector<int> m_starts;
    std::vector<Place> m_places;
    int m_pointCount = 0;
};

// Putting the result together.

/// A face of the result that went through the overlay, with the places of its holes, and the holes of
/// the near faces that stayed out of the overlay and go to it, in their order.
struct NewFace
{
    Face face;
    Place place;
    std::vector<Place> holePlaces;
    Box outlineBox;
    std::vector<std::pair<std::size_t, std::size_t>> farHoles; ///< Faces and holes of the first operand.
};

std::vector<NewFace> NewFacesOf(std::vector<TracedFace>& traced, const NearLoops& loops)
{
    std::vector<NewFace> faces;
    faces.reserve(traced.size());
    for (TracedFace& face : traced) {
        std::vector<Place> holePlaces;
        for (std::size_t hole = 0; hole < face.face.holes.size(); ++hole)
            holePlaces.push_back(loops.placeOf(face.firstEdges[hole + 1]));
        const Box box = BoxOf(face.face.outline);
        faces.push_back(
            {std::move(face.face), loops.placeOf(face.firstEdges.front()), std::move(holePlaces), box, {}});
    }
    return faces;
}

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

/// Finds for each hole of the near faces that stayed out of the overlay the new face that holds it, which
/// is the one whose outline holds it most closely, and notes it there unless `isOnlyChecking`. False where
/// a box cannot tell which that is.
bool FindHomesOfFarHoles(const Faces& first, const std::vector<NearFace>& near, std::vector<NewFace>& faces,
                         bool isOnlyChecking)
{
    for (const NearFace& nearFace : near) {
        const Face& face = first[nearFace.face];
        for (std::size_t hole = 0, nextNear = 0; hole < face.holes.size(); ++hole) {
            if (nextNear < nearFace.holes.size() && nearFace.holes[nextNear] == hole) {
                ++nextNear;
                continue;
            }
            const std::optional<std::size_t> home = HomeOf(face.holes[hole].front().point, faces);
            if (!home)
                return false;
            if (!isOnlyChecking)
                faces[*home].farHoles.emplace_back(nearFace.face, hole);
        }
    }
    return true;
}

/// A face of the result with its note as they are put together.
struct Assembly
{
    Face face;
    FaceNote note;
    std::vector<std::size_t> freshHoles;

    void addFreshHole(Loop hole)
    {
        freshHoles.push_back(face.holes.size());
        face.holes.push_back(std::move(hole));
        note.loops.push_back(NoteOf(face.holes.back()));
    }
};

/// Puts the new holes of `newFace` among the holes already in `assembly`, holes of the first operand at
/// `oldPlaces`, by their places.
void MergeHoles(Assembly& assembly, NewFace& newFace, const std::vector<Place>& oldPlaces)
{
    Assembly merged{
        {std::move(assembly.face.outline), {}}, {{assembly.note.loops.front()}, false, std::nullopt}, {}};
    merged.face.holes.reserve(assembly.face.holes.size() + newFace.face.holes.size());
    merged.note.loops.reserve(merged.face.holes.capacity() + 1);
    std::size_t old = 0;
    const auto takeOldHolesBefore = [&](const Place& place) {
        for (; old < oldPlaces.size() && oldPlaces[old] < place; ++old) {
            merged.face.holes.push_back(std::move(assembly.face.holes[old]));
            merged.note.loops.push_back(assembly.note.loops[old + 1]);
        }
    };
    for (std::size_t hole = 0; hole < newFace.face.holes.size(); ++hole) {
        takeOldHolesBefore(newFace.holePlaces[hole]);
        merged.addFreshHole(std::move(newFace.face.holes[hole]));
    }
    takeOldHolesBefore({kAfterAllFaces, 0, 0});
    assembly = std::move(merged);
}

/// The new face with the holes that stayed out of the overlay among its own by their places, and its note.
Assembly Assembled(NewFace& newFace, Faces& first, const std::vector<FaceNote>& notes)
{
    Assembly assembly{{std::move(newFace.face.outline), {}},
                      {{{newFace.outlineBox, false, std::nullopt}}, false, std::nullopt},
                      {}};
    std::vector<Place> farPlaces;
    for (const auto& [face, hole] : newFace.farHoles) {
        assembly.face.holes.push_back(std::move(first[face].holes[hole]));
        assembly.note.loops.push_back(notes[face].loops[hole + 1]);
        farPlaces.push_back(PlaceOfHole(face, hole));
    }
    MergeHoles(assembly, newFace, farPlaces);
    MarkCrowdedHoles(assembly.face, assembly.note, assembly.freshHoles);
    return assembly;
}

/// Whether a new face takes the place of the only near face and all its holes that stayed out.
bool TakesThePlace(const std::vector<NearFace>& near, const std::vector<NewFace>& newFaces)
{
    return near.size() == 1 && newFaces.size() == 1 && newFaces.front().place.face == near.front().face;
}

/// The near face becomes the new face: its outline and the holes that went through the overlay give
/// way to the new ones, among those that stayed out by their places. Only holes from the first that
/// changes move.
void TakePlace(Face& face, FaceNote& note, const NearFace& near, NewFace& newFace)
{
    const std::size_t firstNear = near.holes.empty() ? face.holes.size() : near.holes.front();
    const Place firstNewPlace =
        newFace.holePlaces.empty() ? Place{kAfterAllFaces, 0, 0} : newFace.holePlaces.front();
    std::size_t firstChanged = firstNear;
    while (firstChanged > 0 && !(PlaceOfHole(near.face, firstChanged - 1) < firstNewPlace))
        --firstChanged;

    Assembly tail{{std::move(newFace.face.outline), {}},
                  {{{newFace.outlineBox, false, std::nullopt}}, false, std::nullopt},
                  {}};
    std::vector<Place> tailPlaces;
    for (std::size_t hole = firstChanged, nextNear = 0; hole < face.holes.size(); ++hole) {
        while (nextNear < near.holes.size() && near.holes[nextNear] < hole)
            ++nextNear;
        if (nextNear < near.holes.size() && near.holes[nextNear] == hole)
            continue;
        tail.face.holes.push_back(std::move(face.holes[hole]));
        tail.note.loops.push_back(note.loops[hole + 1]);
        tailPlaces.push_back(PlaceOfHole(near.face, hole));
    }
    MergeHoles(tail, newFace, tailPlaces);

    face.outline = std::move(tail.face.outline);
    note.loops.front() = tail.note.loops.front();
    face.holes.resize(firstChanged);
    note.loops.resize(firstChanged + 1);
    std::vector<std::size_t> fresh;
    for (std::size_t hole = 0; hole < tail.face.holes.size(); ++hole) {
        face.holes.push_back(std::move(tail.face.holes[hole]));
        note.loops.push_back(tail.note.loops[hole + 1]);
    }
    for (const std::size_t hole : tail.freshHoles)
        fresh.push_back(firstChanged + hole);
    note.isCrowded = false;
    note.staysAsItIs.reset();
    MarkCrowdedHoles(face, note, fresh);
}

/// The faces that stayed out of the overlay, in their order, with the new ones among them by their places.
/// An intersection keeps only the new ones. Faces before the first near one stay where they are.
void PutAmong(Faces& first, std::vector<FaceNote>& notes, const std::vector<NearFace>& near,
              KvDb::BoolOperType operation, std::vector<NewFace>& newFaces)
{
    std::vector<std::size_t> fresh;
    std::vector<Assembly> assemblies;
    assemblies.reserve(newFaces.size());
    for (NewFace& newFace : newFaces)
        assemblies.push_back(Assembled(newFace, first, notes));

    const std::size_t firstChanged =
        operation == KvDb::kBoolIntersect ? 0 : (near.empty() ? first.size() : near.front().face);
    Faces tail(std::make_move_iterator(first.begin() + static_cast<std::ptrdiff_t>(firstChanged)),
               std::make_move_iterator(first.end()));
    std::vector<FaceNote> tailNotes(
        std::make_move_iterator(notes.begin() + static_cast<std::ptrdiff_t>(firstChanged)),
        std::make_move_iterator(notes.end()));
    first.resize(firstChanged);
    notes.resize(firstChanged);

    std::vector<char> isNear(tail.size());
    for (const NearFace& nearFace : near)
        isNear[nearFace.face - firstChanged] = true;
    // No new face has the place of a face that stays.
    std::size_t next = 0;
    const auto takeNewFacesUpTo = [&](std::size_t place) {
        for (; next < newFaces.size() && newFaces[next].place.face <= place; ++next) {
            fresh.push_back(first.size());
            first.push_back(std::move(assemblies[next].face));
            notes.push_back(std::move(assemblies[next].note));
        }
    };
    for (std::size_t face = 0; face < tail.size(); ++face) {
        if (isNear[face] || operation == KvDb::kBoolIntersect)
            continue;
        takeNewFacesUpTo(firstChanged + face);
        first.push_back(std::move(tail[face]));
        notes.push_back(std::move(tailNotes[face]));
    }
    takeNewFacesUpTo(kAfterAllFaces);
    MarkCrowdedFaces(first, notes, fresh);
}

bool CombineWhole(Faces& first, std::vector<FaceNote>& notes, KvDb::BoolOperType operation,
                  const Faces& second)
{
    std::optional<Faces> whole = Combined(first, operation, second);
    if (!whole)
        return false;
    first = std::move(*whole);
    notes.clear();
    return true;
}

} // namespace

bool CombineInto(Faces& first, std::vector<FaceNote>& notes, KvDb::BoolOperType operation,
                 const Faces& second)
{
    if (notes.size() != first.size())
        notes = NotesOf(first);
    const std::vector<NearFace> near = NearFacesOf(first, notes, BoxOfAll(second));
    if (AreMostLoops(first, near))
        return CombineWhole(first, notes, operation, second);
    const NearLoops loops(first, near);
    std::optional<std::vector<TracedFace>> traced =
        loops.faces().empty() && second.empty() ? std::vector<TracedFace>()
                                                : CombinedAtFirstTolerance(loops.faces(), operation, second);
    if (!traced)
        return CombineWhole(first, notes, operation, second);

    std::vector<NewFace> newFaces = NewFacesOf(*traced, loops);
    if (operation == KvDb::kBoolIntersect) {
        PutAmong(first, notes, near, operation, newFaces);
        return true;
    }
    const bool takesThePlace = TakesThePlace(near, newFaces);
    if (!FindHomesOfFarHoles(first, near, newFaces, takesThePlace))
        return CombineWhole(first, notes, operation, second);
    if (takesThePlace) {
        const std::size_t face = near.front().face;
        TakePlace(first[face], notes[face], near.front(), newFaces.front());
        MarkCrowdedFaces(first, notes, {face});
    } else {
        PutAmong(first, notes, near, operation, newFaces);
    }
    return true;
}
