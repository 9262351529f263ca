#include "NearAssembly.h"

#include "EdgeRuns.h"

#include <iterator>
#include <optional>

namespace Near {
namespace {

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

/// Whether the only new face's outline box holds the box of the near face's outline, and so the first
/// corner of each of its holes, which lie within the outline.
bool IsHeldWhole(const FaceNote& note, const std::vector<NewFace>& faces)
{
    if (faces.size() != 1)
        return false;
    const Box& outer = faces.front().outlineBox;
    const Box& inner = note.loops.front().box;
    return outer[0] <= inner[0] && outer[1] <= inner[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

/// Calls `visit` with each hole of the near face from `firstHole` on that stayed out of the overlay, in
/// their order, while it answers true; answers whether it always did.
template <class Visitor>
bool ForEachStayingHole(const Face& face, const NearFace& near, std::size_t firstHole, Visitor visit)
{
    auto nextNear = std::ranges::lower_bound(near.holes, firstHole);
    for (std::size_t hole = firstHole; hole < face.holes.size(); ++hole) {
        if (nextNear != near.holes.end() && *nextNear == hole) {
            ++nextNear;
            continue;
        }
        if (!visit(hole))
            return false;
    }
    return true;
}

/// A face of the result with its note as they are put together.
struct Assembly
{
    Face face;
    FaceNote note;
    std::vector<std::size_t> freshHoles;

    /// The outline of the new face, without holes yet.
    static Assembly StartedFrom(NewFace& newFace)
    {
        return {{std::move(newFace.face.outline), {}},
                {{{newFace.outlineBox, false, std::nullopt, false, 0, 0, std::move(newFace.outlineRuns),
                   nullptr, std::move(newFace.arcBulges), std::nullopt}},
                 false,
                 std::nullopt,
                 std::nullopt,
                 {}},
                {}};
    }

    void addHole(Loop hole, const LoopNote& holeNote)
    {
        face.holes.push_back(std::move(hole));
        note.loops.push_back(holeNote);
    }

    void addFreshHole(Loop hole)
    {
        freshHoles.push_back(face.holes.size());
        const LoopNote holeNote = NoteOf(hole);
        addHole(std::move(hole), holeNote);
    }
};

/// Moves into `assembly`, which has no holes yet, the holes `staying` of the first operand, which stayed
/// out of the overlay and come in the order of their places, and the new holes of `newFace`, by their
/// places.
void MergeHoles(Assembly& assembly, NewFace& newFace, Faces& first, const std::vector<FaceNote>& notes,
                const std::vector<HoleIndex>& staying)
{
    assembly.face.holes.reserve(staying.size() + newFace.face.holes.size());
    assembly.note.loops.reserve(assembly.face.holes.capacity() + 1);
    std::size_t next = 0;
    const auto takeStayingBefore = [&](const Place& place) {
        for (; next < staying.size(); ++next) {
            const auto [face, hole] = staying[next];
            if (!(PlaceOfHole(face, hole) < place))
                return;
            assembly.addHole(std::move(first[face].holes[hole]), notes[face].loops[hole + 1]);
        }
    };
    for (std::size_t hole = 0; hole < newFace.face.holes.size(); ++hole) {
        takeStayingBefore(newFace.holePlaces[hole]);
        assembly.addFreshHole(std::move(newFace.face.holes[hole]));
    }
    takeStayingBefore({kAfterAllFaces, 0, 0});
}

/// The new face with the holes that stayed out of the overlay among its own by their places, and its note.
Assembly Assembled(NewFace& newFace, Faces& first, const std::vector<FaceNote>& notes)
{
    Assembly assembly = Assembly::StartedFrom(newFace);
    MergeHoles(assembly, newFace, first, notes, newFace.farHoles);
    MarkCrowdedHoles(assembly.face, assembly.note, assembly.freshHoles);
    return assembly;
}

/// The first hole of the near face that the new face's holes move: those before it stay out of the
/// overlay and come before all new ones.
std::size_t FirstMovedHole(const Face& face, const NearFace& near, const NewFace& newFace)
{
    const Place firstNewPlace =
        newFace.holePlaces.empty() ? Place{kAfterAllFaces, 0, 0} : newFace.holePlaces.front();
    std::size_t firstMoved = near.holes.empty() ? face.holes.size() : near.holes.front();
    while (firstMoved > 0 && !(PlaceOfHole(near.face, firstMoved - 1) < firstNewPlace))
        --firstMoved;
    return firstMoved;
}

} // namespace

std::vector<NewFace> NewFacesOf(std::vector<TracedFace>& traced, const NearLoops& loops)
{
    std::vector<NewFace> faces;
    faces.reserve(traced.size());
    for (TracedFace& face : traced) {
        std::vector<Place> holePlaces;
        for (std::size_t hole = 0; hole < face.face.holes.size(); ++hole)
            holePlaces.push_back(hole < face.outlinePieces ? kBeforeAllPlaces
                                                           : loops.placeOf(face.firstEdges[hole + 1]));
        const Box box = face.outlineRuns.empty() ? BoxOf(face.face.outline) : BoxOfRuns(face.outlineRuns);
        const auto [from, to] = face.firstEdges.front();
        faces.push_back({std::move(face.face),
                         loops.placeOf(face.firstEdges.front()),
                         loops.placeOf(std::max(from, to)),
                         std::move(holePlaces),
                         box,
                         {},
                         std::move(face.outlineRuns),
                         std::move(face.arcBulges),
                         std::nullopt});
    }
    return faces;
}

bool FindHomesOfFarHoles(Faces& first, std::vector<FaceNote>& notes, const std::vector<NearFace>& near,
                         std::vector<NewFace>& faces, bool isOnlyChecking, std::uint64_t steps)
{
    return std::ranges::all_of(near, [&](const NearFace& nearFace) {
        if (isOnlyChecking && IsHeldWhole(notes[nearFace.face], faces))
            return true;
        Face& face = first[nearFace.face];
        return ForEachStayingHole(face, nearFace, 0, [&](std::size_t hole) {
            ShowLoop(face.holes[hole], notes[nearFace.face].loops[hole + 1], steps);
            const std::optional<std::size_t> home = HomeOf(face.holes[hole].front().point, faces);
            if (home && !isOnlyChecking)
                faces[*home].farHoles.emplace_back(nearFace.face, hole);
            return home.has_value();
        });
    });
}

bool TakesThePlace(const std::vector<NearFace>& near, const std::vector<NewFace>& newFaces)
{
    return near.size() == 1 && newFaces.size() == 1 && newFaces.front().place.face == near.front().face;
}

void TakePlace(Faces& first, std::vector<FaceNote>& notes, const NearFace& near, NewFace& newFace)
{
    Face& face = first[near.face];
    FaceNote& note = notes[near.face];
    const std::size_t firstMoved = FirstMovedHole(face, near, newFace);
    std::vector<HoleIndex> staying;
    ForEachStayingHole(face, near, firstMoved, [&](std::size_t hole) {
        staying.emplace_back(near.face, hole);
        return true;
    });
    Assembly moved = Assembly::StartedFrom(newFace);
    MergeHoles(moved, newFace, first, notes, staying);

    face.outline = std::move(moved.face.outline);
    note.loops.front() = std::move(moved.note.loops.front());
    face.holes.resize(firstMoved);
    note.loops.resize(firstMoved + 1);
    face.holes.insert(face.holes.end(), std::make_move_iterator(moved.face.holes.begin()),
                      std::make_move_iterator(moved.face.holes.end()));
    note.loops.insert(note.loops.end(), moved.note.loops.begin() + 1, moved.note.loops.end());
    std::vector<std::size_t> fresh;
    for (const std::size_t hole : moved.freshHoles)
        fresh.push_back(firstMoved + hole);
    note.isCrowded = false;
    note.isCrowdedOtherwise = false;
    ForgetHowItComesOut(note);
    note.corners = {};
    MarkCrowdedHoles(face, note, fresh);
}

std::vector<std::size_t> PutAmong(Faces& first, std::vector<FaceNote>& notes,
                                  const std::vector<NearFace>& near, KvDb::BoolOperType operation,
                                  std::vector<NewFace>& newFaces)
{
    std::vector<std::size_t> fresh;
    std::vector<Assembly> assemblies;
    assemblies.reserve(newFaces.size());
    for (NewFace& newFace : newFaces)
        assemblies.push_back(Assembled(newFace, first, notes));

    std::size_t firstChanged =
        operation == KvDb::kBoolIntersect ? 0 : (near.empty() ? first.size() : near.front().face);
    if (!newFaces.empty() && newFaces.front().before)
        firstChanged = std::min(firstChanged, *newFaces.front().before);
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
        const auto comesBefore = [&](const NewFace& face) {
            return face.before ? *face.before <= place : face.place.face <= place;
        };
        for (; next < newFaces.size() && comesBefore(newFaces[next]); ++next) {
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
    return fresh;
}

} // namespace Near
