#include "BatchOverlays.h"

#include "FaceNotes.h"
#include "LoopBoxes.h"
#include "SameBits.h"

#include <algorithm>
#include <bit>

KvDbRegion::BatchOverlays::Overlay::Overlay(std::vector<std::uint64_t> input,
                                            std::optional<std::vector<BatchFace>> faces,
                                            std::uint64_t lastAsked)
    : input(std::move(input)), faces(std::move(faces)), lastAsked(lastAsked), made(lastAsked)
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
    : input(other.input), faces(other.faces), boxes(other.boxes), lastAsked(other.lastAsked),
      made(other.made), crowding(other.crowding), givesBackItsInput(other.givesBackItsInput)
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
        made = other.made;
        crowding = other.crowding;
        givesBackItsInput = other.givesBackItsInput;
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

/// How many overlays that may ask for it, of the whole region or of near faces batch by batch, an overlay of
/// a batch is kept for after the one that last asked for it: orbits of a few steps come round within them.
constexpr std::uint64_t kOverlaysKept = 16;

/// What goes into an overlay of faces alone, read as words that are the same exactly where the overlay's
/// input is: the operation, then each face's count of holes, its loops' sizes and the bits of their corners
/// and bulges. The words are read where the faces lie, so that a batch that went through lately is found
/// without writing them out.
class BatchInput
{
public:
    /// The faces of `region` at `members`, in their order. Both must outlive it.
    BatchInput(const std::vector<KvDbRegion::Face>& region, std::span<const std::size_t> members,
               KvDb::BoolOperType operation)
        : m_region(region), m_members(members), m_operation(operation)
    {}

    std::uint64_t hash() const
    {
        std::uint64_t hash = 0;
        forEachWord([&](std::uint64_t word) {
            hash = MixedIn(hash, word);
            return true;
        });
        return hash;
    }

    bool isSameAs(const std::vector<std::uint64_t>& words) const
    {
        std::size_t next = 0;
        const bool isSame =
            forEachWord([&](std::uint64_t word) { return next < words.size() && words[next++] == word; });
        return isSame && next == words.size();
    }

    std::vector<std::uint64_t> words() const
    {
        std::vector<std::uint64_t> words;
        forEachWord([&](std::uint64_t word) {
            words.push_back(word);
            return true;
        });
        return words;
    }

private:
    /// Calls `visit` with each word while it answers true; answers whether it always did.
    template <class Visitor>
    bool forEachWord(Visitor visit) const
    {
        if (!visit(static_cast<std::uint64_t>(m_operation)))
            return false;
        for (const std::size_t member : m_members) {
            const KvDbRegion::Face& face = m_region[member];
            if (!visit(face.holes.size()) || !forEachWordOf(face.outline, visit))
                return false;
            for (const KvDbRegion::Loop& hole : face.holes) {
                if (!forEachWordOf(hole, visit))
                    return false;
            }
        }
        return true;
    }

    template <class Visitor>
    static bool forEachWordOf(const KvDbRegion::Loop& loop, Visitor& visit)
    {
        if (!visit(loop.size()))
            return false;
        for (const KvDbVertex& vertex : loop) {
            if (!visit(std::bit_cast<std::uint64_t>(vertex.point.x)) ||
                !visit(std::bit_cast<std::uint64_t>(vertex.point.y)) ||
                !visit(std::bit_cast<std::uint64_t>(vertex.bulge)))
                return false;
        }
        return true;
    }

    const std::vector<KvDbRegion::Face>& m_region;
    std::span<const std::size_t> m_members;
    KvDb::BoolOperType m_operation;
};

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
BatchOverlays::Overlay&
KeptOrMadeOverlay(BatchOverlays& overlays, const BatchInput& input,
                  const std::function<const std::vector<KvDbRegion::Face>&()>& gathered,
                  KvDb::BoolOperType operation)
{
    const std::uint64_t hash = input.hash();
    const auto [from, to] = overlays.overlays.equal_range(hash);
    for (auto overlay = from; overlay != to; ++overlay) {
        if (input.isSameAs(overlay->second.input)) {
            overlay->second.lastAsked = overlays.overlaysAsking;
            return overlay->second;
        }
    }
    const std::vector<KvDbRegion::Face>& faces = gathered();
    BatchOverlays::Overlay made(input.words(),
                                FacesFiledByInput(CombinedAtFirstTolerance(faces, operation, {}), faces, {}),
                                overlays.overlaysAsking);
    return overlays.overlays.emplace(hash, std::move(made))->second;
}

} // namespace

BatchOverlays::Overlay& OverlayOfBatch(BatchOverlays& overlays, const std::vector<KvDbRegion::Face>& region,
                                       std::span<const std::size_t> members,
                                       const std::function<const std::vector<KvDbRegion::Face>&()>& gathered,
                                       KvDb::BoolOperType operation)
{
    return KeptOrMadeOverlay(overlays, BatchInput(region, members, operation), gathered, operation);
}

const std::vector<std::pair<bool, bool>>& CrowdingAmongThemselves(BatchOverlays::Overlay& overlay,
                                                                  bool tellsCornerMeetings)
{
    std::optional<std::vector<std::pair<bool, bool>>>& crowding =
        overlay.crowding[tellsCornerMeetings ? 1 : 0];
    if (crowding)
        return *crowding;
    std::vector<KvDbRegion::Face> faces;
    std::vector<KnownBoxes> boxes;
    faces.reserve(overlay.faces->size());
    boxes.reserve(overlay.faces->size());
    for (const BatchOverlays::BatchFace& face : *overlay.faces) {
        faces.push_back(face.face);
        boxes.push_back(face.boxes);
    }
    crowding.emplace();
    crowding->reserve(faces.size());
    for (const FaceNote& note : NotesOf(faces, tellsCornerMeetings, boxes))
        crowding->emplace_back(note.isCrowded, note.isCrowdedOtherwise);
    return *crowding;
}

namespace {

bool IsSameFace(const KvDbRegion::Face& one, const KvDbRegion::Face& other)
{
    return IsSameLoop(one.outline, other.outline) &&
           std::ranges::equal(one.holes, other.holes,
                              [](const KvDbRegion::Loop& hole, const KvDbRegion::Loop& otherHole) {
                                  return IsSameLoop(hole, otherHole);
                              });
}

} // namespace

bool GivesBackItsInput(BatchOverlays::Overlay& overlay, const std::vector<KvDbRegion::Face>& region,
                       std::span<const std::size_t> members)
{
    if (!overlay.givesBackItsInput) {
        const std::vector<BatchOverlays::BatchFace>& faces = *overlay.faces;
        overlay.givesBackItsInput =
            faces.size() == members.size() &&
            std::ranges::equal(faces, members,
                               [&](const BatchOverlays::BatchFace& given, std::size_t member) {
                                   return IsSameFace(given.face, region[member]);
                               });
    }
    return *overlay.givesBackItsInput;
}

namespace {

/// Counts an overlay that may ask for kept ones, and forgets those that none of the last sixteen asked for.
void StartOverlayAsking(BatchOverlays& overlays)
{
    // The one that starts is not counted yet: one asked for by the n-th is kept for the n+1-th to the
    // n+16-th.
    std::erase_if(overlays.overlays, [&](const auto& overlay) {
        return overlay.second.lastAsked + kOverlaysKept <= overlays.overlaysAsking;
    });
    ++overlays.overlaysAsking;
}

} // namespace

void StartWholeOverlay(BatchOverlays& overlays)
{
    StartOverlayAsking(overlays);
    ++overlays.wholeOverlays;
}

void StartNearOverlay(BatchOverlays& overlays)
{
    StartOverlayAsking(overlays);
}

} // namespace Near
