// Why leaving loops out of the overlay files the result as an overlay of all would: see OverlayPlaces.h.

#include "NearOverlay.h"

#include "CornerFiling.h"
#include "NearAssembly.h"
#include "ShortOverlay.h"

namespace {

using namespace Near;

bool CombineWhole(Faces& first, std::vector<FaceNote>& notes, KvDb::BoolOperType operation,
                  const Faces& second)
{
    ShowAllLoops(first, notes);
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
void ShowLoopsGoingThrough(Faces& first, std::vector<FaceNote>& notes, const std::vector<NearFace>& near)
{
    for (const NearFace& nearFace : near) {
        Face& face = first[nearFace.face];
        FaceNote& note = notes[nearFace.face];
        ShowLoop(face.outline, note.loops.front());
        for (const std::size_t hole : nearFace.holes)
            ShowLoop(face.holes[hole], note.loops[hole + 1]);
    }
}

} // namespace

bool CombineInto(Faces& first, std::vector<FaceNote>& notes, KvDbRegion::CornerIndex& corners,
                 KvDb::BoolOperType operation, const Faces& second)
{
    if (notes.size() != first.size())
        notes = NotesOf(first);
    const CornerUnion atCorners = UnitedAtCorners(first, notes, corners, operation, second);
    if (atCorners == CornerUnion::kUnited)
        return true;
    if (atCorners == CornerUnion::kOverlayAll)
        return CombineWhole(first, notes, operation, second);
    const Box reach = BoxOfAll(second);
    std::vector<LoopIndex> orbiting;
    const std::vector<NearFace> near = NearFacesOf(first, notes, reach, orbiting);
    if (AreMostLoops(first, near) || !FindNextLoops(first, notes, orbiting))
        return CombineWhole(first, notes, operation, second);
    ShowLoopsGoingThrough(first, notes, near);
    const NearLoops loops(first, near);
    std::optional<std::vector<TracedFace>> traced = TracedNear(loops, notes, near, operation, second, reach);
    if (!traced)
        return CombineWhole(first, notes, operation, second);

    std::vector<NewFace> newFaces = NewFacesOf(*traced, loops);
    if (operation == KvDb::kBoolIntersect) {
        PutAmong(first, notes, near, operation, newFaces);
        return true;
    }
    const bool takesThePlace = TakesThePlace(near, newFaces);
    if (!FindHomesOfFarHoles(first, notes, near, newFaces, takesThePlace))
        return CombineWhole(first, notes, operation, second);
    TakeNextLoops(first, notes, orbiting);
    if (takesThePlace)
        TakePlace(first, notes, near.front(), newFaces.front());
    else
        PutAmong(first, notes, near, operation, newFaces);
    return true;
}
