// Why the batches' overlays are filed as an overlay of all would file them: see OverlayPlaces.h. Loops
// whose boxes, widened by the overlay's reach, do not meet are never paired, cut or joined by the overlay,
// so each batch comes out of an overlay of its own as it does among all.

#include "ApartBatches.h"

#include "ApartBatchParts.h"
#include "BatchOverlays.h"
#include "NearAssembly.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace Near {
namespace {

/// A face that an overlay of a batch gives, with its place among all and where it came from.
struct PlacedFace
{
    Face face;
    Place place;
    BatchedFace source;
};

/// Adds to `placed` the faces that the overlay of the batch gives, with their places among all, in their
/// order; false where they cannot be filed among the other batches' faces. A batch without the second
/// operand, numbered `batch`, is looked up in `overlays` first.
bool AddFacesOfBatch(const Faces& first, std::size_t batch, std::span<const std::size_t> members,
                     KvDb::BoolOperType operation, const Faces& second, BatchOverlays& overlays,
                     bool leavesInPlace, WholeFacePlaces& places, std::vector<PlacedFace>& placed)
{
    const std::size_t from = placed.size();
    if (second.empty()) {
        std::optional<std::vector<NearFace>> faces;
        std::optional<NearLoops> loops;
        const auto gathered = [&]() -> const Faces& {
            faces.emplace(WholeFacesOf(first, members));
            loops.emplace(first, *faces);
            return loops->faces();
        };
        BatchOverlays::Overlay& kept = OverlayOfBatch(overlays, first, members, gathered, operation);
        if (!kept.faces)
            return false;
        places.number(first, members);
        // How the faces of an overlay come near each other is worth keeping only where there are pairs of
        // them, and once it is asked for again.
        const bool isWorthKnowing = kept.faces->size() > 1 && kept.made < overlays.overlaysAsking;
        BatchOverlays::Overlay* const known = isWorthKnowing ? &kept : nullptr;
        const bool isLeft = leavesInPlace && GivesBackItsInput(kept, first, members);
        for (std::size_t face = 0; face < kept.faces->size(); ++face) {
            const BatchOverlays::BatchFace& given = (*kept.faces)[face];
            const Place place = places.placeOf(given.firstEdge);
            if (isLeft)
                placed.push_back({Face(), place, {given.boxes, known, face, batch, members[face]}});
            else
                placed.push_back({given.face, place, {given.boxes, known, face, batch, std::nullopt}});
        }
    } else {
        const std::vector<NearFace> faces = WholeFacesOf(first, members);
        const NearLoops loops(first, faces);
        std::optional<std::vector<BatchOverlays::BatchFace>> made = FacesFiledByInput(
            CombinedAtFirstTolerance(loops.faces(), operation, second), loops.faces(), second);
        if (!made)
            return false;
        for (BatchOverlays::BatchFace& face : *made)
            placed.push_back({std::move(face.face),
                              loops.placeOf(face.firstEdge),
                              {face.boxes, nullptr, 0, 0, std::nullopt}});
    }
    return std::is_sorted(
        placed.begin() + static_cast<std::ptrdiff_t>(from), placed.end(),
        [](const PlacedFace& one, const PlacedFace& other) { return one.place < other.place; });
}

/// The faces in the order of their places, those at one place in their order, and where they came from in
/// the same order: the places are ordered alone, as moving them is cheaper than moving the faces.
Faces InOrderOfPlaces(std::vector<PlacedFace>& placed, std::size_t faceCount,
                      std::vector<BatchedFace>& sources)
{
    Faces faces;
    faces.reserve(placed.size());
    sources.clear();
    sources.reserve(placed.size());
    for (const std::size_t face : OrderOfPlaces(placed, faceCount)) {
        faces.push_back(std::move(placed[face].face));
        sources.push_back(placed[face].source);
    }
    return faces;
}

} // namespace

std::optional<Faces> CombinedInBatches(const Faces& first, const std::vector<FaceNote>& notes,
                                       KvDb::BoolOperType operation, const Faces& second,
                                       BatchOverlays& overlays, std::vector<BatchedFace>& sources,
                                       bool leavesInPlace)
{
    // Overlays of a row's stretches one by one cost more than one of the row, and repay that only where a
    // stretch comes back as it went in: never at the first overlay of the whole region.
    const bool splitsRows = overlays.wholeOverlays > 0;
    StartWholeOverlay(overlays);
    std::vector<std::size_t> faces(first.size());
    std::iota(faces.begin(), faces.end(), std::size_t{0});
    const std::optional<Batches> batches = BatchesOf(first, notes, faces, second, splitsRows);
    if (!batches)
        return std::nullopt;

    std::vector<PlacedFace> all;
    all.reserve(first.size() + second.size());
    WholeFacePlaces places;
    const Faces none;
    for (std::size_t batch = 0; batch < batches->ranges.size(); ++batch) {
        const Faces& secondOfBatch = batch == batches->secondsBatch ? second : none;
        if (!AddFacesOfBatch(first, batch, batches->membersOf(batch), operation, secondOfBatch, overlays,
                             leavesInPlace, places, all))
            return std::nullopt;
    }
    return InOrderOfPlaces(all, first.size(), sources);
}

void TakeFacesLeftInPlace(Faces& first, Faces& combined, const std::vector<BatchedFace>& sources)
{
    for (std::size_t face = 0; face < sources.size(); ++face) {
        if (sources[face].leftAt)
            combined[face] = std::move(first[*sources[face].leftAt]);
    }
}

std::vector<bool> FacesLeftInPlace(const std::vector<BatchedFace>& sources)
{
    std::vector<bool> left;
    left.reserve(sources.size());
    for (const BatchedFace& source : sources)
        left.push_back(source.leftAt.has_value());
    return left;
}

std::vector<FaceNote> NotesOfBatched(const Faces& faces, bool tellsCornerMeetings,
                                     const std::vector<BatchedFace>& sources, std::vector<FaceNote>& before)
{
    if (sources.empty())
        return NotesOf(faces, tellsCornerMeetings);
    std::vector<FaceNote> notes;
    std::vector<KnownCrowding> crowding;
    notes.reserve(sources.size());
    crowding.reserve(sources.size());
    for (std::size_t face = 0; face < sources.size(); ++face) {
        const BatchedFace& source = sources[face];
        if (source.leftAt)
            notes.push_back(NoteOfFaceInPlace(before[*source.leftAt], faces[face], source.boxes));
        else
            notes.push_back(NoteOfFace(faces[face], source.boxes));
        if (!source.overlay) {
            crowding.emplace_back();
            continue;
        }
        const auto [isCrowded, isCrowdedOtherwise] =
            CrowdingAmongThemselves(*source.overlay, tellsCornerMeetings).at(source.index);
        crowding.push_back({source.batch, isCrowded, isCrowdedOtherwise});
    }
    MarkCrowdedFaces(faces, notes, tellsCornerMeetings, crowding);
    return notes;
}

} // namespace Near
