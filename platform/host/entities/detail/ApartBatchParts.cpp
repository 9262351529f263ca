// Why faces in batches apart come out of overlays of their own as they do among all: see ApartBatches.cpp.

#include "ApartBatchParts.h"

#include "LoopBoxes.h"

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

} // namespace

/// The faces `among`, by rising index, in batches that lie apart, as rows do, and where `splitsRows` the
/// stretches of a row between gaps, so that no box of one meets a box of another; nothing where they make
/// one batch, or a box reaches everywhere.
std::optional<Batches> BatchesOf(const Faces& first, const std::vector<FaceNote>& notes,
                                 const std::vector<std::size_t>& among, const Faces& second, bool splitsRows)
{
    std::vector<Box> boxes;
    boxes.reserve(among.size() + 1);
    for (const std::size_t face : among)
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
        if (batches.members[range.to - 1] == among.size()) {
            batches.secondsBatch = batch;
            --range.to;
        }
    }
    // Rising positions among them are rising faces.
    for (std::size_t& member : batches.members) {
        if (member < among.size())
            member = among[member];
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

int PointCountOf(const Face& face)
{
    std::size_t count = face.outline.size();
    for (const Loop& hole : face.holes)
        count += hole.size();
    return static_cast<int>(count);
}

int PointCountOf(const Faces& faces)
{
    int count = 0;
    for (const Face& face : faces)
        count += PointCountOf(face);
    return count;
}

} // namespace Near
