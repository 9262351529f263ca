// Why faces filed by corners lie by their lasting numbers: see FaceOrder.h.

#include "FaceOrder.h"

#include <algorithm>
#include <limits>

namespace Near {
namespace {

/// Moves each item to the place that `placeOf` gives its index.
template <class Items, class PlaceOf>
void Permute(Items& items, PlaceOf placeOf)
{
    Items permuted(items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
        permuted[placeOf(index)] = std::move(items[index]);
    items = std::move(permuted);
}

/// A run of staying faces, by their numbers among them, that shifts by `shift` places.
struct ShiftedRun
{
    std::size_t first;
    std::size_t end;
    std::ptrdiff_t shift;
};

/// The runs of staying faces that the new order shifts: a staying face goes as many places on as moving faces
/// come before it in the new order, less those that did in the old. `moves` come in their new order.
std::vector<ShiftedRun> ShiftedRunsOf(const std::vector<SlotChange>& moves)
{
    constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> oldSlots(moves.size());
    std::ranges::transform(moves, oldSlots.begin(), &SlotChange::slot);
    std::ranges::sort(oldSlots);
    std::vector<ShiftedRun> runs;
    std::size_t nextOld = 0;
    std::size_t nextNew = 0;
    std::ptrdiff_t shift = 0;
    while (nextOld < moves.size() || nextNew < moves.size()) {
        const std::size_t newSlot = nextNew < moves.size() ? moves[nextNew].newSlot : kNoSlot;
        const std::size_t oldSlot = nextOld < moves.size() ? oldSlots[nextOld] : kNoSlot;
        const std::size_t from = std::min(newSlot, oldSlot);
        for (; nextNew < moves.size() && moves[nextNew].newSlot == from; ++nextNew)
            ++shift;
        for (; nextOld < moves.size() && oldSlots[nextOld] == from; ++nextOld)
            --shift;
        if (!runs.empty() && runs.back().end == kNoSlot)
            runs.back().end = from;
        if (shift != 0)
            runs.push_back({from, kNoSlot, shift});
    }
    std::erase_if(runs, [](const ShiftedRun& run) { return run.first == run.end; });
    return runs;
}

/// Shifts the run, from its far end on where it goes further on, so that no number is moved onto one yet to
/// move, and keeps the places of its faces.
void Shift(CornerIndex& index, const StayingFaces& staying, const ShiftedRun& run)
{
    std::vector<std::size_t>& order = index.order;
    const auto at = [&](std::size_t place) { return order.begin() + static_cast<std::ptrdiff_t>(place); };
    const std::size_t first = staying[run.first];
    const std::size_t end = first + (run.end - run.first);
    const std::size_t newFirst = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(first) + run.shift);
    if (run.shift > 0)
        std::move_backward(at(first), at(end), at(end) + run.shift);
    else
        std::move(at(first), at(end), at(newFirst));
    for (std::size_t place = newFirst; place < newFirst + (end - first); ++place)
        index.places[order[place]] = place;
}

} // namespace

void PutInOrder(Faces& faces, std::vector<FaceNote>& notes, CornerIndex& index)
{
    if (!index.isByLastingNumber)
        return;
    Permute(faces, [&](std::size_t id) { return index.places[id]; });
    Permute(notes, [&](std::size_t id) { return index.places[id]; });
    index.isByLastingNumber = false;
}

void PutByLastingNumber(Faces& faces, std::vector<FaceNote>& notes, CornerIndex& index)
{
    if (index.isByLastingNumber)
        return;
    Permute(faces, [&](std::size_t place) { return index.order[place]; });
    Permute(notes, [&](std::size_t place) { return index.order[place]; });
    index.isByLastingNumber = true;
}

std::size_t StayingFaces::operator[](std::size_t index) const
{
    // After as many moving faces as have fewer staying ones before them than it.
    std::size_t before = 0;
    std::size_t after = m_moving.size();
    while (before < after) {
        const std::size_t middle = before + (after - before) / 2;
        if (m_moving[middle] - middle <= index)
            before = middle + 1;
        else
            after = middle;
    }
    return index + before;
}

std::size_t StayingFaces::countBefore(std::size_t place) const
{
    return place - static_cast<std::size_t>(std::ranges::lower_bound(m_moving, place) - m_moving.begin());
}

void Reorder(CornerIndex& index, const StayingFaces& staying, const std::vector<SlotChange>& moves)
{
    const std::vector<ShiftedRun> runs = ShiftedRunsOf(moves);
    for (std::size_t run = runs.size(); run-- > 0;) {
        if (runs[run].shift > 0)
            Shift(index, staying, runs[run]);
    }
    for (const ShiftedRun& run : runs) {
        if (run.shift < 0)
            Shift(index, staying, run);
    }
    for (std::size_t rank = 0; rank < moves.size(); ++rank) {
        const std::size_t place = moves[rank].newSlot + rank;
        index.order[place] = moves[rank].id;
        index.places[moves[rank].id] = place;
    }
}

} // namespace Near
