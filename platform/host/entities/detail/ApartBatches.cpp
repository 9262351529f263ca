// Why the batches' overlays are filed as an overlay of all would file them: see OverlayPlaces.h. Loops
// whose boxes, widened by the overlay's reach, do not meet are never paired, cut or joined by the overlay,
// so each batch comes out of an overlay of its own as it does among all.

#include "ApartBatches.h"

#include "BatchOverlays.h"
#include "NearAssembly.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace Near {
namespace {

bool IsBoundless(const Box& box)
{
    return std::ranges::any_of(box, [](double side) { return std::isnan(side); });
}

bool IsEmpty(const Box& box)
{
    return box[0] > box[2] || box[1] > box[3];
}

/// The members' places in `order` from `from` up to `to`.
struct Range
{
    std::size_t from = 0;
    std::size_t to = 0;
};

/// Whether the spans along the axis of the members' boxes that hold something have a point in common, as
/// those of one row have, so that they make one batch.
bool ShareASpan(std::size_t axis, const std::vector<Box>& boxes, std::span<const std::size_t> members)
{
    double highestLow = -std::numeric_limits<double>::infinity();
    double lowestHigh = std::numeric_limits<double>::infinity();
    for (const std::size_t member : members) {
        const Box& box = boxes[member];
        if (IsEmpty(box))
            continue;
        highestLow = std::max(highestLow, box[axis]);
        lowestHigh = std::min(lowestHigh, box[axis + 2]);
    }
    return highestLow <= lowestHigh;
}

/// Rearranges the members into groups whose boxes' spans along the axis, chained by overlap, make one, in
/// the order of their spans; a member whose box holds nothing joins the first. Adds to `ends` the end of
/// each group among the members. The members are moved about in place, as only which group each falls in
/// counts.
void SplitAlong(std::size_t axis, const std::vector<Box>& boxes, std::span<std::size_t> members,
                std::vector<std::size_t>& ends)
{
    if (ShareASpan(axis, boxes, members)) {
        ends.push_back(members.size());
        return;
    }
    const auto filled = std::partition(members.begin(), members.end(),
                                       [&](std::size_t member) { return IsEmpty(boxes[member]); });
    std::sort(filled, members.end(),
              [&](std::size_t one, std::size_t other) { return boxes[one][axis] < boxes[other][axis]; });

    double reached = 0.0;
    for (auto member = filled; member != members.end(); ++member) {
        const Box& box = boxes[*member];
        if (member == filled || box[axis] > reached) {
            if (member != filled)
                ends.push_back(static_cast<std::size_t>(member - members.begin()));
            reached = box[axis + 2];
        } else {
            reached = std::max(reached, box[axis + 2]);
        }
    }
    ends.push_back(members.size());
}

/// How many times a group split along one axis is split again along the other, at most.
constexpr int kMostSplits = 8;

/// Adds to `groups` the members at `range` of `order` in groups that lie apart, split along the axis, each
/// part then along the other axis, and so on, until no part splits or `splitsLeft` run out; the members are
/// moved about within the range so that each group lies in one. `isChainedAcross` tells whether the members
/// are known to make one group along the other axis, as the parts of a split along it do. `ends` is room
/// for the ends of parts, which each split adds to and takes back.
void AddGroupsApart(const std::vector<Box>& boxes, std::vector<std::size_t>& order, Range range,
                    std::size_t axis, bool isChainedAcross, int splitsLeft, std::vector<Range>& groups,
                    std::vector<std::size_t>& ends)
{
    if (range.to - range.from == 1) {
        groups.push_back(range);
        return;
    }
    const std::size_t firstEnd = ends.size();
    SplitAlong(axis, boxes, std::span<std::size_t>(order).subspan(range.from, range.to - range.from), ends);
    const bool isLast = (ends.size() == firstEnd + 1 && isChainedAcross) || splitsLeft == 0;
    std::size_t from = range.from;
    for (std::size_t end = firstEnd; end < ends.size(); ++end) {
        const Range part{from, range.from + ends[end]};
        if (isLast)
            groups.push_back(part);
        else
            AddGroupsApart(boxes, order, part, 1 - axis, true, splitsLeft - 1, groups, ends);
        from = part.to;
    }
    ends.resize(firstEnd);
}

/// The faces in batches that lie apart: each batch the faces at a range of `members`, by rising index, the
/// batches in the order of their first faces, and the batch that the second operand joins.
struct Batches
{
    std::vector<std::size_t> members;
    std::vector<Range> ranges;
    std::size_t secondsBatch = 0;

    std::span<const std::size_t> membersOf(std::size_t batch) const
    {
        return std::span<const std::size_t>(members).subspan(ranges[batch].from,
                                                             ranges[batch].to - ranges[batch].from);
    }
};

/// The faces in batches that lie apart, as rows do, and where `splitsRows` the stretches of a row between
/// gaps, so that no box of one meets a box of another; nothing where they make one batch, or a box reaches
/// everywhere.
std::optional<Batches> BatchesOf(const Faces& first, const std::vector<FaceNote>& notes, const Faces& second,
                                 bool splitsRows)
{
    std::vector<Box> boxes;
    boxes.reserve(first.size() + 1);
    for (std::size_t face = 0; face < first.size(); ++face)
        boxes.push_back(notes.size() == first.size() ? notes[face].loops.front().box
                                                     : BoxOf(first[face].outline));
    boxes.push_back(BoxOfAll(second));
    if (std::ranges::any_of(boxes, IsBoundless))
        return std::nullopt;

    Batches batches;
    batches.members.resize(boxes.size());
    std::iota(batches.members.begin(), batches.members.end(), std::size_t{0});
    std::vector<std::size_t> ends;
    AddGroupsApart(boxes, batches.members, {0, boxes.size()}, 1, false, splitsRows ? kMostSplits : 0,
                   batches.ranges, ends);
    if (batches.ranges.size() < 2)
        return std::nullopt;
    const auto at = [&](std::size_t place) {
        return batches.members.begin() + static_cast<std::ptrdiff_t>(place);
    };
    for (const Range& range : batches.ranges)
        std::sort(at(range.from), at(range.to));
    std::ranges::sort(batches.ranges, {}, [&](const Range& range) { return batches.members[range.from]; });
    // The second operand, numbered after every face, is the last of its batch.
    for (std::size_t batch = 0; batch < batches.ranges.size(); ++batch) {
        Range& range = batches.ranges[batch];
        if (batches.members[range.to - 1] == first.size()) {
            batches.secondsBatch = batch;
            --range.to;
        }
    }
    return batches;
}

/// The faces at `members`, each with all of its holes, as the loops of an overlay take them.
std::vector<NearFace> WholeFacesOf(const Faces& first, std::span<const std::size_t> members)
{
    std::vector<NearFace> faces;
    faces.reserve(members.size());
    for (const std::size_t member : members) {
        std::vector<std::size_t> holes(first[member].holes.size());
        std::iota(holes.begin(), holes.end(), std::size_t{0});
        faces.push_back({member, std::move(holes)});
    }
    return faces;
}

/// Where the points of an overlay of whole faces, in their order, come among all, as `NearLoops` tells of
/// those faces: it spares the lists of near faces that `NearLoops` reads where an overlay is kept, and keeps
/// its room from one batch to the next.
class WholeFacePlaces
{
public:
    void number(const Faces& first, std::span<const std::size_t> members)
    {
        m_starts.clear();
        m_places.clear();
        m_pointCount = 0;
        for (const std::size_t member : members) {
            addLoop(first[member].outline, {member, 0, 0});
            for (std::size_t hole = 0; hole < first[member].holes.size(); ++hole)
                addLoop(first[member].holes[hole], PlaceOfHole(member, hole));
        }
    }

    Place placeOf(const std::pair<int, int>& firstEdge) const
    {
        const int point = std::min(firstEdge.first, firstEdge.second);
        if (point >= m_pointCount)
            return {kAfterAllFaces, 0, point};
        const std::size_t loop = std::ranges::upper_bound(m_starts, point) - m_starts.begin() - 1;
        return {m_places[loop].face, m_places[loop].loop, point - m_starts[loop]};
    }

private:
    void addLoop(const Loop& loop, const Place& place)
    {
        m_starts.push_back(m_pointCount);
        m_places.push_back(place);
        m_pointCount += static_cast<int>(loop.size());
    }

    std::vector<int> m_starts;
    std::vector<Place> m_places;
    int m_pointCount = 0;
};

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
                     WholeFacePlaces& places, std::vector<PlacedFace>& placed)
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
        const bool isWorthKnowing = kept.faces->size() > 1 && kept.made < overlays.wholeOverlays;
        BatchOverlays::Overlay* const known = isWorthKnowing ? &kept : nullptr;
        for (std::size_t face = 0; face < kept.faces->size(); ++face) {
            const BatchOverlays::BatchFace& given = (*kept.faces)[face];
            placed.push_back(
                {given.face, places.placeOf(given.firstEdge), {given.boxes, known, face, batch}});
        }
    } else {
        const std::vector<NearFace> faces = WholeFacesOf(first, members);
        const NearLoops loops(first, faces);
        std::optional<std::vector<BatchOverlays::BatchFace>> made = FacesFiledByInput(
            CombinedAtFirstTolerance(loops.faces(), operation, second), loops.faces(), second);
        if (!made)
            return false;
        for (BatchOverlays::BatchFace& face : *made)
            placed.push_back({std::move(face.face), loops.placeOf(face.firstEdge), {face.boxes}});
    }
    return std::is_sorted(
        placed.begin() + static_cast<std::ptrdiff_t>(from), placed.end(),
        [](const PlacedFace& one, const PlacedFace& other) { return one.place < other.place; });
}

/// The order of the faces by their places, those at one place in their order, where each batch's faces are
/// so already: counted out by the faces that the places lie on, as there are as many of those as of faces.
/// The places on one face all come from the batch that holds it, in its order, as do those after all faces
/// from the batch that the second operand joins.
std::vector<std::size_t> OrderOfPlaces(const std::vector<PlacedFace>& placed, std::size_t faceCount)
{
    const auto bucketOf = [&](const PlacedFace& face) { return std::min(face.place.face, faceCount); };
    std::vector<std::size_t> starts(faceCount + 2, 0);
    for (const PlacedFace& face : placed)
        ++starts[bucketOf(face) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::size_t> order(placed.size());
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t face = 0; face < placed.size(); ++face)
        order[next[bucketOf(placed[face])]++] = face;
    return order;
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
                                       BatchOverlays& overlays, std::vector<BatchedFace>& sources)
{
    // Overlays of a row's stretches one by one cost more than one of the row, and repay that only where a
    // stretch comes back as it went in: never at the first overlay of the whole region.
    const bool splitsRows = overlays.wholeOverlays > 0;
    StartWholeOverlay(overlays);
    const std::optional<Batches> batches = BatchesOf(first, notes, second, splitsRows);
    if (!batches)
        return std::nullopt;

    std::vector<PlacedFace> all;
    all.reserve(first.size() + second.size());
    WholeFacePlaces places;
    const Faces none;
    for (std::size_t batch = 0; batch < batches->ranges.size(); ++batch) {
        const Faces& secondOfBatch = batch == batches->secondsBatch ? second : none;
        if (!AddFacesOfBatch(first, batch, batches->membersOf(batch), operation, secondOfBatch, overlays,
                             places, all))
            return std::nullopt;
    }
    return InOrderOfPlaces(all, first.size(), sources);
}

std::vector<FaceNote> NotesOfBatched(const Faces& faces, bool tellsCornerMeetings,
                                     const std::vector<BatchedFace>& sources)
{
    std::vector<KnownBoxes> boxes;
    std::vector<KnownCrowding> crowding;
    boxes.reserve(sources.size());
    crowding.reserve(sources.size());
    for (const BatchedFace& source : sources) {
        boxes.push_back(source.boxes);
        if (!source.overlay) {
            crowding.emplace_back();
            continue;
        }
        const auto [isCrowded, isCrowdedOtherwise] =
            CrowdingAmongThemselves(*source.overlay, tellsCornerMeetings).at(source.index);
        crowding.push_back({source.batch, isCrowded, isCrowdedOtherwise});
    }
    return NotesOf(faces, tellsCornerMeetings, boxes, crowding);
}

} // namespace Near
