// Why leaving loops out of the overlay files the result as an overlay of all would: see OverlayPlaces.h.

#include "NearOverlay.h"

#include "ApartBatches.h"
#include "CornerFiling.h"
#include "FaceFiling.h"
#include "NearAssembly.h"
#include "SettledLoops.h"
#include "ShortOverlay.h"

#include <utility>

namespace {

using namespace Near;

/// The filing's overlays of batches, made where there are none and copied where a copy of the region
/// shares them, as every overlay of the whole region writes to them. A region and its copies are used on one
/// thread, as for the region's other shared tables, so the count of owners tells whether another shares them.
BatchOverlays& OwnBatchOverlays(FaceFiling& filing)
{
    std::shared_ptr<BatchOverlays>& overlays = filing.batchOverlays;
    if (!overlays)
        overlays = std::make_shared<BatchOverlays>();
    else if (overlays.use_count() > 1)
        overlays = std::make_shared<BatchOverlays>(*overlays);
    return *overlays;
}

bool CombineWhole(Faces& first, std::vector<FaceNote>& notes, FaceFiling& filing,
                  KvDb::BoolOperType operation, const Faces& second)
{
    ShowAllLoops(first, notes, filing.steps);
    std::optional<Faces> whole = CombinedInBatches(first, notes, operation, second, OwnBatchOverlays(filing));
    if (!whole)
        whole = Combined(first, operation, second);
    if (!whole)
        return false;
    std::vector<FaceNote> fresh = NotesOf(*whole);
    SettledLoops(first, notes).markIn(*whole, fresh);
    first = std::move(*whole);
    notes = std::move(fresh);
    DropFiling(filing);
    filing.overlaidWhole = true;
    return true;
}

/// The overlay of the near loops with `second`, from the near outline cut short where it can be.
std::optional<std::vector<TracedFace>> TracedNear(const NearLoops& loops, std::vector<FaceNote>& notes,
                                                  const std::vector<NearFace>& near,
                                                  KvDb::BoolOperType operation, const Faces& second,
                                                  const Box& reach)
{
    if (loops.isEmpty() && second.empty())
        return std::vector<TracedFace>();
    if (const Loop* only = loops.onlyOutline()) {
        LoopNote& outline = notes[near.front().face].loops.front();
        if (std::optional<std::vector<TracedFace>> cut =
                CombinedCutShort(*only, outline.runs, outline.arcBulges, operation, second, reach))
            return cut;
    }
    return CombinedAtFirstTolerance(loops.faces(), operation, second);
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

/// Marks the fresh faces that come near others, looking only at the faces that the filing finds near each,
/// and files again the faces that the union may have changed.
void FileFreshFaces(Faces& first, std::vector<FaceNote>& notes, const std::vector<std::size_t>& fresh,
                    FaceFiling& filing)
{
    if (!filing.filed) {
        for (const std::size_t face : fresh)
            MarkCrowdedFace(first, notes, face, std::nullopt, filing.steps);
        return;
    }
    std::vector<std::size_t> touched = fresh;
    for (const std::size_t face : fresh) {
        const std::optional<std::vector<std::size_t>> others =
            FacesToLookAt(filing, first.size(), notes[face].loops.front().box);
        if (!others)
            DropFiling(filing);
        MarkCrowdedFace(first, notes, face, others, filing.steps);
        if (others)
            touched.insert(touched.end(), others->begin(), others->end());
    }
    Refile(notes, filing, std::move(touched));
}

} // namespace

bool CombineInto(Faces& first, std::vector<FaceNote>& notes, KvDbRegion::CornerIndex& corners,
                 FaceFiling& filing, KvDb::BoolOperType operation, const Faces& second)
{
    std::uint64_t& steps = filing.steps;
    const bool followsWholeOverlay = std::exchange(filing.overlaidWhole, false);
    if (notes.size() != first.size()) {
        notes = NotesOf(first);
        DropFiling(filing);
    }
    const CornerUnion atCorners = UnitedAtCorners(first, notes, corners, steps, operation, second);
    if (atCorners == CornerUnion::kUnited) {
        DropFiling(filing);
        return true;
    }
    if (atCorners == CornerUnion::kOverlayAll)
        return CombineWhole(first, notes, filing, operation, second);
    FileWhenItPays(notes, filing);
    const Box reach = BoxOfAll(second);
    const std::optional<std::vector<std::size_t>> lookedAt = FacesToLookAt(filing, first.size(), reach);
    if (followsWholeOverlay && AreMostLoopsWhenCrowded(first, notes, lookedAt))
        return CombineWhole(first, notes, filing, operation, second);
    std::vector<LoopIndex> orbiting;
    const std::vector<NearFace> near = NearFacesOf(first, notes, second, reach, lookedAt, orbiting);
    if (AreMostLoops(first, near) || !FindNextLoops(first, notes, orbiting, steps))
        return CombineWhole(first, notes, filing, operation, second);
    ShowLoopsGoingThrough(first, notes, near, steps);
    const NearLoops loops(first, near);
    std::optional<std::vector<TracedFace>> traced = TracedNear(loops, notes, near, operation, second, reach);
    if (!traced)
        return CombineWhole(first, notes, filing, operation, second);

    std::vector<NewFace> newFaces = NewFacesOf(*traced, loops);
    if (operation == KvDb::kBoolIntersect) {
        DropFiling(filing);
        FileFreshFaces(first, notes, PutAmong(first, notes, near, operation, newFaces), filing);
        return true;
    }
    const bool takesThePlace = TakesThePlace(near, newFaces);
    if (!FindHomesOfFarHoles(first, notes, near, newFaces, takesThePlace, steps))
        return CombineWhole(first, notes, filing, operation, second);
    TakeNextLoops(first, notes, orbiting, steps);
    if (takesThePlace) {
        TakePlace(first, notes, near.front(), newFaces.front());
        Unfile(filing, near.front().face);
        FileFreshFaces(first, notes, {near.front().face}, filing);
        return true;
    }
    // Faces from the first near one on move; a union that moves none but those after the filed ones keeps the
    // filing.
    if (!near.empty() && (!filing.filed || near.front().face < FiledCount(filing)))
        DropFiling(filing);
    FileFreshFaces(first, notes, PutAmong(first, notes, near, operation, newFaces), filing);
    return true;
}
