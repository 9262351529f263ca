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

/// Whether the spans along the axis of the members' boxes that hold something have a point in common, as
/// those of one row have, so that they make one batch.
bool ShareASpan(std::size_t axis, const std::vector<Box>& boxes, const std::vector<std::size_t>& members)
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

/// The members in groups whose boxes' spans along the axis, chained by overlap, make one, in the order of
/// their spans; a member whose box holds nothing joins the first.
std::vector<std::vector<std::size_t>> SplitAlong(std::size_t axis, const std::vector<Box>& boxes,
                                                 std::vector<std::size_t> members)
{
    if (ShareASpan(axis, boxes, members)) {
        std::vector<std::vector<std::size_t>> one;
        one.push_back(std::move(members));
        return one;
    }
    std::vector<std::size_t> order;
    std::vector<std::size_t> empty;
    order.reserve(members.size());
    for (const std::size_t member : members)
        (IsEmpty(boxes[member]) ? empty : order).push_back(member);
    std::ranges::sort(order, {}, [&](std::size_t member) { return boxes[member][axis]; });

    std::vector<std::vector<std::size_t>> groups;
    double reached = 0.0;
    for (const std::size_t member : order) {
        const Box& box = boxes[member];
        if (groups.empty() || box[axis] > reached) {
            groups.emplace_back();
            reached = box[axis + 2];
        } else {
            reached = std::max(reached, box[axis + 2]);
        }
        groups.back().push_back(member);
    }
    groups.front().insert(groups.front().end(), empty.begin(), empty.end());
    return groups;
}

/// How many times a group split along one axis is split again along the other, at most.
constexpr int kMostSplits = 8;

/// Adds to `groups` the members in groups that lie apart, split along the axis, each part then along the
/// other axis, and so on, until no part splits or `splitsLeft` run out. `isChainedAcross` tells whether
/// the members are known to make one group along the other axis, as the parts of a split along it do.
void AddGroupsApart(const std::vector<Box>& boxes, std::vector<std::size_t> members, std::size_t axis,
                    bool isChainedAcross, int splitsLeft, std::vector<std::vector<std::size_t>>& groups)
{
    if (members.size() == 1) {
        groups.push_back(std::move(members));
        return;
    }
    std::vector<std::vector<std::size_t>> parts = SplitAlong(axis, boxes, std::move(members));
    if ((parts.size() == 1 && isChainedAcross) || splitsLeft == 0) {
        std::ranges::move(parts, std::back_inserter(groups));
        return;
    }
    for (std::vector<std::size_t>& part : parts)
        AddGroupsApart(boxes, std::move(part), 1 - axis, true, splitsLeft - 1, groups);
}

/// The faces of each batch by rising index, the batches in the order of their first faces, and the batch
/// that the second operand joins.
struct Batches
{
    std::vector<std::vector<NearFace>> faces;
    std::size_t secondsBatch = 0;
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

    std::vector<std::size_t> all(boxes.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::vector<std::vector<std::size_t>> groups;
    AddGroupsApart(boxes, std::move(all), 1, false, splitsRows ? kMostSplits : 0, groups);
    if (groups.size() < 2)
        return std::nullopt;
    for (std::vector<std::size_t>& group : groups)
        std::ranges::sort(group);
    std::ranges::sort(groups, {}, [](const std::vector<std::size_t>& group) { return group.front(); });

    Batches batches;
    for (const std::vector<std::size_t>& group : groups) {
        batches.faces.emplace_back();
        batches.faces.back().reserve(group.size());
        for (const std::size_t member : group) {
            if (member == first.size()) {
                batches.secondsBatch = batches.faces.size() - 1;
                continue;
            }
            std::vector<std::size_t> holes(first[member].holes.size());
            std::iota(holes.begin(), holes.end(), std::size_t{0});
            batches.faces.back().push_back({member, std::move(holes)});
        }
    }
    return batches;
}

/// The faces of the batch by rising index: the batch holds all of their holes, so these are the faces
/// that go through its overlay, whole.
std::vector<std::size_t> MembersOf(const std::vector<NearFace>& batch)
{
    std::vector<std::size_t> members;
    members.reserve(batch.size());
    for (const NearFace& face : batch)
        members.push_back(face.face);
    return members;
}

/// A face that an overlay of a batch gives, with its place among all.
struct PlacedFace
{
    Face face;
    Place place;
    KnownBoxes boxes;
};

/// The faces that the overlay of the batch gives, with their places among all, in their order; nothing
/// where they cannot be filed among the other batches' faces. A batch without the second operand is looked
/// up in `overlays` first.
std::optional<std::vector<PlacedFace>> FacesOfBatch(const Faces& first, const std::vector<NearFace>& batch,
                                                    KvDb::BoolOperType operation, const Faces& second,
                                                    BatchOverlays& overlays)
{
    const NearLoops loops(first, batch);
    std::vector<PlacedFace> faces;
    if (second.empty()) {
        const std::optional<std::vector<BatchOverlays::BatchFace>>& kept = OverlayOfBatch(
            overlays, first, MembersOf(batch), [&]() -> const Faces& { return loops.faces(); }, operation);
        if (!kept)
            return std::nullopt;
        faces.reserve(kept->size());
        for (const BatchOverlays::BatchFace& face : *kept)
            faces.push_back({face.face, loops.placeOf(face.firstEdge), face.boxes});
    } else {
        std::optional<std::vector<BatchOverlays::BatchFace>> made = FacesFiledByInput(
            CombinedAtFirstTolerance(loops.faces(), operation, second), loops.faces(), second);
        if (!made)
            return std::nullopt;
        faces.reserve(made->size());
        for (BatchOverlays::BatchFace& face : *made)
            faces.push_back({std::move(face.face), loops.placeOf(face.firstEdge), face.boxes});
    }
    if (!std::ranges::is_sorted(faces, {}, &PlacedFace::place))
        return std::nullopt;
    return faces;
}

/// The faces in the order of their places, those at one place in their order, and their `boxes` in the same
/// order: the places are sorted alone, as moving them is cheaper than moving the faces.
Faces InOrderOfPlaces(std::vector<PlacedFace>& placed, std::vector<KnownBoxes>& boxes)
{
    std::vector<std::size_t> order(placed.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(
        order, [&](std::size_t one, std::size_t other) { return placed[one].place < placed[other].place; });
    Faces faces;
    faces.reserve(placed.size());
    boxes.clear();
    boxes.reserve(placed.size());
    for (const std::size_t face : order) {
        faces.push_back(std::move(placed[face].face));
        boxes.push_back(placed[face].boxes);
    }
    return faces;
}

} // namespace

std::optional<Faces> CombinedInBatches(const Faces& first, const std::vector<FaceNote>& notes,
                                       KvDb::BoolOperType operation, const Faces& second,
                                       BatchOverlays& overlays, std::vector<KnownBoxes>& boxes)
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
    const Faces none;
    for (std::size_t batch = 0; batch < batches->faces.size(); ++batch) {
        const Faces& secondOfBatch = batch == batches->secondsBatch ? second : none;
        std::optional<std::vector<PlacedFace>> made =
            FacesOfBatch(first, batches->faces[batch], operation, secondOfBatch, overlays);
        if (!made)
            return std::nullopt;
        std::ranges::move(*made, std::back_inserter(all));
    }
    return InOrderOfPlaces(all, boxes);
}

} // namespace Near
