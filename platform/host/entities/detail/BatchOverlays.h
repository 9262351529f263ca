#pragma once

// An overlay of faces alone depends on nothing but their loops, to the bit, and their order. Rows of circles
// that touch, whose batches lie apart, come back to where they stood once the overlay settles them or steps
// them round an orbit, so an overlay of such a batch is seldom new: the region keeps the overlays of the
// batches of its last few overlays, whole or of near faces, by what went in, and a batch that went in as it
// stands takes what came out. What is kept of each is what went in and the faces that came out, with a pair
// of numbers for each; not the runs, bulges and edges that the overlay traced besides.

#include "RegionOverlay.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

struct KvDbRegion::BatchOverlays
{
    /// A face that an overlay of a batch gave, and the first edge of its outline as the batch numbers its
    /// points: where the face comes among all depends on which faces the batch holds, so it is told anew each
    /// time.
    struct BatchFace
    {
        KvDbRegion::Face face;
        std::pair<int, int> firstEdge;
        /// The boxes of the face's loops, the outline first, as `BoxOf` gives them, where they are known:
        /// a batch that goes in as one did comes out with the same loops, so their boxes are kept with its
        /// overlay, and stay where they are until the next overlay that may ask for kept ones starts.
        const KvDbRegion::Box* boxes = nullptr;
    };

    /// What went into an overlay, the operation, each face's count of holes and its loops' sizes and the bits
    /// of their corners and bulges, and what came out of it: its faces alone, or nothing where it failed or
    /// filed a loop by a point that it made.
    struct Overlay
    {
        Overlay(std::vector<std::uint64_t> input, std::optional<std::vector<BatchFace>> faces,
                std::uint64_t lastAsked);
        /// A copy's faces point to the copy's boxes.
        Overlay(const Overlay& other);
        Overlay(Overlay&& other) noexcept = default;
        Overlay& operator=(const Overlay& other);
        Overlay& operator=(Overlay&& other) noexcept = default;
        ~Overlay() = default;

        std::vector<std::uint64_t> input;
        std::optional<std::vector<BatchFace>> faces;
        /// The boxes of the loops of all the faces, in their order, where `faces` points.
        std::vector<KvDbRegion::Box> boxes;
        /// The count of overlays that may ask for it, the one that asked among them, when it was last asked
        /// for, and when it was made.
        std::uint64_t lastAsked = 0;
        std::uint64_t made = 0;
        /// Whether each face comes near another of the batch, and whether otherwise than at shared corners,
        /// as the notes of the faces alone mark them; at 1 where those that meet only at shared corners are
        /// told apart, at 0 where they are not. Made where first asked for.
        std::array<std::optional<std::vector<std::pair<bool, bool>>>, 2> crowding;
        /// Whether the overlay gave back the faces that went in, to the bit and in their order, as a settled
        /// stretch does. Made where first asked for.
        std::optional<bool> givesBackItsInput;

    private:
        void pointFacesToBoxes();
    };

    /// The overlays by a hash of what went in.
    std::unordered_multimap<std::uint64_t, Overlay> overlays;
    /// The overlays of the whole region that have started, by any operation, whether or not its faces then
    /// fell into batches.
    std::uint64_t wholeOverlays = 0;
    /// The overlays that have started which may ask for overlays of batches: those of the whole region, and
    /// those of near faces taken batch by batch. Kept overlays age by these.
    std::uint64_t overlaysAsking = 0;
    /// How many more unions leave their near faces whole, and how many the next that could not take them
    /// batch by batch puts off: as many again as the one before.
    std::uint64_t nearBatchesPutOff = 0;
    std::uint64_t nextPutOff = 1;
};

namespace Near {

using BatchOverlays = KvDbRegion::BatchOverlays;

/// The faces of `traced`, an overlay of `first` with `second`, each with its first edge; nothing where there
/// are none or a loop is filed by a point that the overlay made, as only an overlay of all tells the place
/// of such a point.
std::optional<std::vector<BatchOverlays::BatchFace>>
FacesFiledByInput(std::optional<std::vector<TracedFace>> traced, const std::vector<KvDbRegion::Face>& first,
                  const std::vector<KvDbRegion::Face>& second);

/// `FacesFiledByInput` of `CombinedAtFirstTolerance(faces, operation, {})` of the faces of `region` at
/// `members`, in their order, with the boxes of their loops: taken from `overlays` where the same faces, to
/// the bit and in the same order, went through one lately; made and kept there otherwise. `gathered` gives
/// the faces as one list, and is asked for only where the overlay is made, so that a batch that went
/// through lately costs no copy of its faces. What is kept stays where it is until the next overlay that
/// may ask for kept ones starts, as does the overlay itself.
BatchOverlays::Overlay& OverlayOfBatch(BatchOverlays& overlays, const std::vector<KvDbRegion::Face>& region,
                                       std::span<const std::size_t> members,
                                       const std::function<const std::vector<KvDbRegion::Face>&()>& gathered,
                                       KvDb::BoolOperType operation);

/// Whether each face of the overlay, which holds faces, comes near another of them, and whether otherwise
/// than at shared corners, as `NotesOf(faces, tellsCornerMeetings, boxes)` marks them: made once for each
/// way of telling meetings and kept with the overlay.
const std::vector<std::pair<bool, bool>>& CrowdingAmongThemselves(BatchOverlays::Overlay& overlay,
                                                                  bool tellsCornerMeetings);

/// Whether the overlay, which holds faces, gave back the faces of `region` at `members` as they stand, to the
/// bit and in their order; these must be what went into it. Told once and kept with the overlay.
bool GivesBackItsInput(BatchOverlays::Overlay& overlay, const std::vector<KvDbRegion::Face>& region,
                       std::span<const std::size_t> members);

/// Counts an overlay of the whole region that starts, and forgets the overlays of batches that none of the
/// last sixteen overlays that may ask for them asked for.
void StartWholeOverlay(BatchOverlays& overlays);

/// Counts an overlay of near faces batch by batch that starts, and forgets as `StartWholeOverlay` does.
void StartNearOverlay(BatchOverlays& overlays);

} // namespace Near
