// Why leaving loops out of the overlay files the result as an overlay of all would: see OverlayPlaces.h.

#include "NearOverlay.h"

#include "CornerFiling.h"
#include "NearAssembly.h"
#include "ShortOverlay.h"

namespace {

using namespace Near;

bool CombineWhole(Faces& first, std::vector<FaceNote>& notes, std::uint64_t steps,
                  KvDb::BoolOperType operation, const Faces& second)
{
    ShowAllLoops(first, notes, steps);
    std::optional<Faces> whole = Combined(first, operation, second);
    if (!whole)
        return false;
    first = std::move(*whole);
    notes.clear();
    return true;
}

/// The overlay of the near loops with `second`, from the near outline cut short where it can be.
std::optional<std::vector<TracedFace>> TracedNear(const NearLoops& loops, std::vector<FaceNote>& notes,
                                                  const std::vector<NearFace>& near,
                                                  KvDb::BoolOperType operation, const Faces& second,
                                                  const Box& reach)
{
    const Faces& faces = loops.faces();
    if (faces.empty() && second.empty())
        return std::vector<TracedFace>();
    if (faces.size() == 1 && faces.front().holes.empty()) {
        std::vector<EdgeRun>& runs = notes[near.front().face].loops.front().runs;
        if (std::optional<std::vector<TracedFace>> cut =
                CombinedCutShort(faces.front().outline, runs, operation, second, reach))
            return cut;
    }
    return CombinedAtFirstTolerance(faces, operation, second);
}

/// Gives the near faces the loops that go through the overlay where their notes stepped them on.
void ShowLoopsGoingThrough(Faces& first, std::vector<FaceNote>& notes, const std::vector<NearFace>& near,
                           std::uint64_t steps)
{
    for (const NearFace& nearFace : near) {
        Face& face = first[nearFace.face];
        FaceNote& note = notes[nearFace.face];
        ShowLoop(face.outline, note.loops.front(), steps);
        for (const std::size_t hole : nearFace.holes)
            ShowLoop(face.holes[hole], note.loops[hole + 1], steps);
    }
}

} // namespace

bool CombineInto(Faces& first, std::vector<FaceNote>& notes, KvDbRegion::CornerIndex& corners,
                 KvDbRegion::FaceFiling& filing, KvDb::BoolOperType operation, const Faces& second)
{
    std::uint64_t& steps = filing.steps;
    if (notes.size() != first.size())
        notes = NotesOf(first);
    if (UnitedAtCorners(first, notes, corners, steps, operation, second))
        return true;
    const Box reach = BoxOfAll(second);
    std::vector<LoopIndex> orbiting;
    const std::vector<NearFace> near = NearFacesOf(first, notes, reach, orbiting);
    if (AreMostLoops(first, near) || !FindNextLoops(first, notes, orbiting, steps))
        return CombineWhole(first, notes, steps, operation, second);
    ShowLoopsGoingThrough(first, notes, near, steps);
    const NearLoops loops(first, near);
    std::optional<std::vector<TracedFace>> traced = TracedNear(loops, notes, near, operation, second, reach);
    if (!traced)
        return CombineWhole(first, notes, steps, operation, second);

    std::vector<NewFace> newFaces = NewFacesOf(*traced, loops);
    if (operation == KvDb::kBoolIntersect) {
        PutAmong(first, notes, near, operation, newFaces, steps);
        return true;
    }
    const bool takesThePlace = TakesThePlace(near, newFaces);
    if (!FindHomesOfFarHoles(first, notes, near, newFaces, takesThePlace, steps))
        return CombineWhole(first, notes, steps, operation, second);
    TakeNextLoops(first, notes, orbiting, steps);
    if (takesThePlace)
        TakePlace(first, notes, near.front(), newFaces.front(), steps);
    else
        PutAmong(first, notes, near, operation, newFaces, steps);
    return true;
}
