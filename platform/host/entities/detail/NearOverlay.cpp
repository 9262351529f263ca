// Why leaving loops out of the overlay files the result as an overlay of all would: see OverlayPlaces.h.

#include "NearOverlay.h"

#include "ApartBatches.h"
#include "CornerChains.h"
#include "CornerFiling.h"
#include "FaceFiling.h"
#include "HoleClusters.h"
#include "NearAssembly.h"
#include "NearBatches.h"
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

/// Overlays all of `first` with `second`. Where `tellsCornerMeetings` and the region is large, notes which
/// faces meet others only at shared corners, so that later unions may leave them out.
bool CombineWhole(Faces& first, std::vector<FaceNote>& notes, FaceFiling& filing,
                  KvDb::BoolOperType operation, const Faces& second, bool tellsCornerMeetings)
{
    ShowAllLoops(first, notes, filing.steps);
    std::vector<BatchedFace> sources;
    // Telling which faces may move compares the faces after with those before, so these must stay whole.
    const bool leavesInPlace = !tellsCornerMeetings;
    std::optional<Faces> whole =
        CombinedInBatches(first, notes, operation, second, OwnBatchOverlays(filing), sources, leavesInPlace);
    if (!whole) {
        sources.clear();
        whole = Combined(first, operation, second);
    }
    if (!whole)
        return false;
    TakeFacesLeftInPlace(first, *whole, sources);
    const bool tellsCorners = tellsCornerMeetings && HasEnoughLoopsToChain(*whole);
    std::vector<FaceNote> fresh = NotesOfBatched(*whole, tellsCorners, sources, notes);
    SettledLoops(first, notes).markIn(*whole, fresh, FacesLeftInPlace(sources));
    filing.knowsWhatMayMove = tellsCorners && MarkWhatMayMoveAfterAll(first, notes, *whole, fresh);
    if (tellsCorners)
        filing.foundNoCornerMeetings = !filing.knowsWhatMayMove;
    first = std::move(*whole);
    notes = std::move(fresh);
    DropFiling(filing);
    filing.overlaidWhole = true;
    return true;
}

/// The overlay of the near loops with `second`, from the near outline cut short where it can be. The faces
/// that went beside come out of it again.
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

/// Whether the union overlays the whole region so that the faces' notes tell which of them meet others only
/// at shared corners: they do not yet and may, and the near faces hold many of the region's loops. Until the
/// notes tell it, each face that comes near another goes through every union, and such faces soon cost more
/// than an overlay of all. Not where the last overlay of all that told it found no such faces.
bool PaysToTellCornerMeetings(const Faces& first, const std::vector<NearFace>& near, const FaceFiling& filing,
                              KvDb::BoolOperType operation, bool tellsCorners)
{
    return tellsCorners && !filing.knowsWhatMayMove && !filing.foundNoCornerMeetings &&
           operation != KvDb::kBoolIntersect && AreManyLoops(first, near);
}

/// The new faces of the overlay of the near faces with `second`, and the outlines `beside`, which come out
/// of it again: batch by batch where the near faces fall into batches apart and the new faces need not
/// find slots among faces that meet others only at shared corners, else at once. Nothing where the modeller
/// fails or a face beside does not come out as it went in.
std::optional<std::vector<NewFace>> NewFacesOfNear(const Faces& first, std::vector<FaceNote>& notes,
                                                   FaceFiling& filing, const std::vector<NearFace>& near,
                                                   const std::vector<std::size_t>& beside,
                                                   KvDb::BoolOperType operation, const Faces& second,
                                                   const Box& reach, bool mayLeaveChains)
{
    if (!mayLeaveChains && beside.empty() && near.size() > 1) {
        BatchOverlays& overlays = OwnBatchOverlays(filing);
        if (overlays.nearBatchesPutOff > 0) {
            --overlays.nearBatchesPutOff;
        } else if (std::optional<std::vector<NewFace>> batched =
                       NewFacesInBatches(first, notes, near, operation, second, overlays)) {
            overlays.nextPutOff = 1;
            return batched;
        } else {
            // Where the near faces could not be taken batch by batch, they are seldom so soon after.
            overlays.nearBatchesPutOff = overlays.nextPutOff;
            overlays.nextPutOff *= 2;
        }
    }
    const NearLoops loops(first, near, beside);
    std::optional<std::vector<TracedFace>> traced = TracedNear(loops, notes, near, operation, second, reach);
    if (!traced || !DropFacesBeside(*traced, first, beside))
        return std::nullopt;
    return NewFacesOf(*traced, loops);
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
            MarkCrowdedFace(first, notes, face, std::nullopt, filing.steps, filing.knowsWhatMayMove);
        return;
    }
    std::vector<std::size_t> touched = fresh;
    for (const std::size_t face : fresh) {
        const std::optional<std::vector<std::size_t>> others =
            FacesToLookAt(filing, first.size(), notes[face].loops.front().box);
        if (!others)
            DropFiling(filing);
        MarkCrowdedFace(first, notes, face, others, filing.steps, filing.knowsWhatMayMove);
        if (others)
            touched.insert(touched.end(), others->begin(), others->end());
    }
    Refile(notes, filing, std::move(touched));
}

/// Whether the only new face, which takes the place of the only near face, is filed where that face was
/// among those that stay out of the overlay.
bool KeepsItsSlot(const Faces& first, const std::vector<NearFace>& near, const std::vector<NewFace>& newFaces)
{
    const std::optional<std::size_t>& before = newFaces.front().before;
    return !before || *before == std::min(first.size(), near.front().face + 1);
}

/// The first face that a union moves: the first near one, or the first that a new face comes before.
std::size_t FirstMovedFace(const Faces& first, const std::vector<NearFace>& near,
                           const std::vector<NewFace>& newFaces)
{
    std::size_t moved = near.empty() ? first.size() : near.front().face;
    if (!newFaces.empty() && newFaces.front().before)
        moved = std::min(moved, *newFaces.front().before);
    return moved;
}

/// Puts the new faces of a union among those of `first` and files them: in the place of the only near face
/// where `takesThePlace`, else where they fall. Where `before` is given, marks the faces that the next union
/// must overlay again.
void PutNewFaces(Faces& first, std::vector<FaceNote>& notes, FaceFiling& filing, KvDb::BoolOperType operation,
                 const std::vector<NearFace>& near, std::vector<NewFace>& newFaces, bool takesThePlace,
                 const std::optional<NearFacesBefore>& before)
{
    if (takesThePlace) {
        TakePlace(first, notes, near.front(), newFaces.front());
        Unfile(filing, near.front().face);
        FileFreshFaces(first, notes, {near.front().face}, filing);
        if (before)
            before->markWhatMayMove(first, notes, {near.front().face});
        return;
    }
    // Faces from the first that changes on move; a union that moves none but those after the filed ones keeps
    // the filing.
    const std::size_t firstMoved = FirstMovedFace(first, near, newFaces);
    if (firstMoved < first.size() && (!filing.filed || firstMoved < FiledCount(filing)))
        DropFiling(filing);
    const std::vector<std::size_t> fresh = PutAmong(first, notes, near, operation, newFaces);
    FileFreshFaces(first, notes, fresh, filing);
    if (before)
        before->markWhatMayMove(first, notes, fresh);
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
        filing.knowsWhatMayMove = false;
        filing.foundNoCornerMeetings = false;
    }
    const CornerUnion atCorners = UnitedAtCorners(first, notes, corners, steps, operation, second);
    if (atCorners == CornerUnion::kUnited) {
        DropFiling(filing);
        filing.knowsWhatMayMove = false;
        return true;
    }
    // Where filing by corners is put off, the faces meet otherwise somewhere, and those that meet others only
    // at shared corners may stay out of later overlays; where it is not, it is tried again soon.
    const bool tellsCorners = corners.retryIn > 0;
    if (atCorners == CornerUnion::kOverlayAll)
        return CombineWhole(first, notes, filing, operation, second, tellsCorners);
    FileWhenItPays(notes, filing);
    const Box reach = BoxOfAll(second);
    if (operation == KvDb::kBoolIntersect || !HasEnoughLoopsToChain(first))
        filing.knowsWhatMayMove = false;
    const bool mayLeaveChains = filing.knowsWhatMayMove;
    const std::optional<std::vector<std::size_t>> lookedAt = FacesToLookAt(filing, first.size(), reach);
    // Where faces that meet others only at shared corners may stay out, crowded faces need not go through.
    if (followsWholeOverlay && !mayLeaveChains && AreMostLoopsWhenCrowded(first, notes, lookedAt))
        return CombineWhole(first, notes, filing, operation, second, tellsCorners);
    std::vector<LoopIndex> orbiting;
    std::vector<NearFace> near = NearFacesOf(first, notes, second, reach, lookedAt, orbiting, mayLeaveChains);
    LeaveOutStandingClusters(first, notes, near, reach, filing.clusterOverlays);
    if (AreMostLoops(first, near) || PaysToTellCornerMeetings(first, near, filing, operation, tellsCorners) ||
        !FindNextLoops(first, notes, orbiting, steps))
        return CombineWhole(first, notes, filing, operation, second, tellsCorners);
    const std::optional<std::vector<std::size_t>> beside =
        mayLeaveChains ? BesideFacesOf(first, notes, near) : std::vector<std::size_t>();
    if (!beside)
        return CombineWhole(first, notes, filing, operation, second, tellsCorners);
    ShowLoopsGoingThrough(first, notes, near, steps);
    std::optional<std::vector<NewFace>> made =
        NewFacesOfNear(first, notes, filing, near, *beside, operation, second, reach, mayLeaveChains);
    if (!made)
        return CombineWhole(first, notes, filing, operation, second, tellsCorners);

    std::vector<NewFace> newFaces = std::move(*made);
    if (operation == KvDb::kBoolIntersect) {
        DropFiling(filing);
        FileFreshFaces(first, notes, PutAmong(first, notes, near, operation, newFaces), filing);
        return true;
    }
    if (mayLeaveChains && !FindSlotsAmongStaying(first, notes, near, newFaces))
        return CombineWhole(first, notes, filing, operation, second, tellsCorners);
    const bool takesThePlace = TakesThePlace(near, newFaces) && KeepsItsSlot(first, near, newFaces);
    if (!FindHomesOfFarHoles(first, notes, near, newFaces, takesThePlace, steps))
        return CombineWhole(first, notes, filing, operation, second, tellsCorners);
    TakeNextLoops(first, notes, orbiting, steps);
    const std::optional<NearFacesBefore> before =
        mayLeaveChains ? std::optional<NearFacesBefore>(std::in_place, first, notes, near) : std::nullopt;
    PutNewFaces(first, notes, filing, operation, near, newFaces, takesThePlace, before);
    return true;
}
