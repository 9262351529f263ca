// Why leaving loops out of the overlay files the result as an overlay of all would: see OverlayPlaces.h.

#include "NearOverlay.h"

#include "NearAssembly.h"

namespace {

using namespace Near;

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
    if (takesThePlace)
        TakePlace(first, notes, near.front(), newFaces.front());
    else
        PutAmong(first, notes, near, operation, newFaces);
    return true;
}
