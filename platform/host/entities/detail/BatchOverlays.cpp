#include "BatchOverlays.h"

#include "LoopBoxes.h"
#include "SameBits.h"

#include <algorithm>
#include <bit>

KvDbRegion::BatchOverlays::Overlay::Overlay(std::vector<std::uint64_t> input,
                                            std::optional<std::vector<BatchFace>> faces,
                                            std::uint64_t lastAsked)
    : input(std::move(input)), faces(std::move(faces)), lastAsked(lastAsked)
{
    if (!this->faces)
        return;
    for (const BatchFace& face : *this->faces) {
        boxes.push_back(Near::BoxOf(face.face.outline));
        for (const KvDbRegion::Loop& hole : face.face.holes)
            boxes.push_back(Near::BoxOf(hole));
    }
    pointFacesToBoxes();
}

KvDbRegion::BatchOverlays::Overlay::Overlay(const Overlay& other)
    : input(other.input), faces(other.faces), boxes(other.boxes), lastAsked(other.lastAsked)
{
    pointFacesToBoxes();
}

KvDbRegion::BatchOverlays::Overlay& KvDbRegion::BatchOverlays::Overlay::operator=(const Overlay& other)
{
    if (this != &other) {
        input = other.input;
        faces = other.faces;
        boxes = other.boxes;
        lastAsked = other.lastAsked;
        pointFacesToBoxes();
    }
    return *this;
}

void KvDbRegion::BatchOverlays::Overlay::pointFacesToBoxes()
{
    if (!faces)
        return;
    std::size_t first = 0;
    for (BatchFace& face : *faces) {
        face.boxes = &boxes[first];
        first += 1 + face.face.holes.size();
    }
}

namespace Near {
namespace {

/// How many overlays of the whole region an overlay of a batch is kept for after the one that last asked for
/// it: orbits of a few steps come round within them.
constexpr std::uint64_t kWholeOverlaysKept = 16;

void AddLoop(std::vector<std::uint64_t>& input, const KvDbRegion::Loop& loop)
{
    input.push_back(loop.size());
    for (const KvDbVertex& vertex : loop) {
        input.push_back(std::bit_cast<std::uint64_t>(vertex.point.x));
        input.push_back(std::bit_cast<std::uint64_t>(vertex.point.y));
        input.push_back(std::bit_cast<std::uint64_t>(vertex.bulge));
    }
}

void AddFace(std::vector<std::uint64_t>& input, const KvDbRegion::Face& face)
{
    input.push_back(face.holes.size());
    AddLoop(input, face.outline);
    for (const KvDbRegion::Loop& hole : face.holes)
        AddLoop(input, hole);
}

/// What goes into the overlay, as words that are the same exactly where the overlay's input is.
std::vector<std::uint64_t> InputOf(const std::vector<KvDbRegion::Face>& faces, KvDb::BoolOperType operation)
{
    std::vector<std::uint64_t> input{static_cast<std::uint64_t>(operation)};
    for (const KvDbRegion::Face& face : faces)
        AddFace(input, face);
    return input;
}

/// `InputOf` the faces of the region at `members`, in their order.
std::vector<std::uint64_t> InputOf(const std::vector<KvDbRegion::Face>& region,
                                   const std::vector<std::size_t>& members, KvDb::BoolOperType operation)
{
    std::vector<std::uint64_t> input{static_cast<std::uint64_t>(operation)};
    for (const std::size_t member : members)
        AddFace(input, region[member]);
    return input;
}

std::size_t CornerCountOf(const std::vector<KvDbRegion::Face>& faces)
{
    std::size_t count = 0;
    for (const KvDbRegion::Face& face : faces) {
        count += face.outline.size();
        for (const KvDbRegion::Loop& hole : face.holes)
            count += hole.size();
    }
    return count;
}

/// Whether the overlay filed each loop of the face by a point of its input: the points that it made are
/// numbered after those, in an order that only an overlay of all would tell.
bool IsFiledByInput(const TracedFace& face, std::size_t inputPoints)
{
    return std::ranges::all_of(face.firstEdges, [&](const std::pair<int, int>& edge) {
        return static_cast<std::size_t>(std::min(edge.first, edge.second)) < inputPoints;
    });
}

std::uint64_t HashOf(const std::vector<std::uint64_t>& input)
{
    std::uint64_t hash = 0;
    for (const std::uint64_t word : input)
        hash = MixedIn(hash, word);
    return hash;
}

} // namespace

std::optional<std::vector<BatchOverlays::BatchFace>>
FacesFiledByInput(std::optional<std::vector<TracedFace>> traced, const std::vector<KvDbRegion::Face>& first,
                  const std::vector<KvDbRegion::Face>& second)
{
    if (!traced)
        return std::nullopt;
    const std::size_t inputPoints = CornerCountOf(first) + CornerCountOf(second);
    if (!std::ranges::all_of(*traced,
                             [&](const TracedFace& face) { return IsFiledByInput(face, inputPoints); }))
        return std::nullopt;
    std::vector<BatchOverlays::BatchFace> faces;
    faces.reserve(traced->size());
    for (TracedFace& face : *traced)
        faces.push_back({std::move(face.face), face.firstEdges.front(), nullptr});
    return faces;
}

namespace {

/// The overlay of the faces that `gathered` gives, whose input is `input`, from `overlays` or made and kept.
std::optional<std::vector<BatchOverlays::BatchFace>>
KeptOrMadeOverlay(BatchOverlays& overlays, std::vector<std::uint64_t> input,
                  const std::function<const std::vector<KvDbRegion::Face>&()>& gathered,
                  KvDb::BoolOperType operation)
{
    const std::uint64_t hash = HashOf(input);
    const auto [from, to] = overlays.overlays.equal_range(hash);
    for (auto overlay = from; overlay != to; ++overlay) {
        if (overlay->second.input == input) {
            overlay->second.lastAsked = overlays.wholeOverlays;
            return overlay->second.faces;
        }
    }
    const std::vector<KvDbRegion::Face>& faces = gathered();
    BatchOverlays::Overlay made(std::move(input),
                                FacesFiledByInput(CombinedAtFirstTolerance(faces, operation, {}), faces, {}),
                                overlays.wholeOverlays);
    return overlays.overlays.emplace(hash, std::move(made))->second.faces;
}

} // namespace

std::optional<std::vector<BatchOverlays::BatchFace>>
OverlayOfBatch(BatchOverlays& overlays, const std::vector<KvDbRegion::Face>& faces,
               KvDb::BoolOperType operation)
{
    return KeptOrMadeOverlay(
        overlays, InputOf(faces, operation), [&]() -> const std::vector<KvDbRegion::Face>& { return faces; },
        operation);
}

std::optional<std::vector<BatchOverlays::BatchFace>>
OverlayOfBatch(BatchOverlays& overlays, const std::vector<KvDbRegion::Face>& region,
               const std::vector<std::size_t>& members,
               const std::function<const std::vector<KvDbRegion::Face>&()>& gathered,
               KvDb::BoolOperType operation)
{
    return KeptOrMadeOverlay(overlays, InputOf(region, members, operation), gathered, operation);
}

void StartWholeOverlay(BatchOverlays& overlays)
{
    // The one that starts is not counted yet: one asked for by the n-th is kept for the n+1-th to the
    // n+16-th.
    std::erase_if(overlays.overlays, [&](const auto& overlay) {
        return overlay.second.lastAsked + kWholeOverlaysKept <= overlays.wholeOverlays;
    });
    ++overlays.wholeOverlays;
}

} // namespace Near
