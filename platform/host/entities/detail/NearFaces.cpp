#include "NearFaces.h"

#include "CornerChains.h"
#include "FaceClearance.h"

#include <algorithm>

namespace Near {
namespace {

/// Whether the hole lies clear of all else, so that it comes out of the overlay as an overlay of it alone
/// gives it.
bool IsClear(const LoopNote& note, const Box& reach)
{
    return !note.isCrowded && !Overlap(note.box, reach);
}

/// Notes the loops of a face that stays out of the overlay that take the next loop of their orbit, and
/// whose orbits do not come round yet: the others take it by the count of steps.
void NoteOrbitingLoops(std::size_t face, const FaceNote& note, std::vector<LoopIndex>& orbiting)
{
    for (std::size_t loop = 0; loop < note.loops.size(); ++loop) {
        if (!*note.loops[loop].settles && !ComesRound(note.loops[loop]))
            orbiting.emplace_back(face, loop);
    }
}

/// Whether the face, whose box meets that of the second operand, keeps clear of it all the same. Told only
/// where its loops stand as they are, none stepping along an orbit. Kept out of the loops over the faces,
/// as only faces whose boxes meet the second operand's ask it.
[[gnu::noinline]] bool KeepsClearWithin(const Face& face, FaceNote& note, const Clearance& clearance)
{
    if (!clearance.canTell(face, note))
        return false;
    const bool isStanding =
        std::ranges::none_of(note.loops, [](const LoopNote& loop) { return loop.orbit != nullptr; });
    return isStanding && clearance.keepsClear(face, note);
}

/// Whether the face, which comes near others, meets them only at shared corners and stays out of the overlay
/// as it is. Kept out of the loops over the faces, as only faces that come near others ask it.
[[gnu::noinline]] bool StaysOutAtCorners(const Face& face, FaceNote& note, const Box& reach)
{
    return MayStayOutAtCorners(note, reach) && StaysAsItIs(face, note);
}

/// Whether the face stays out of the overlay: it keeps clear of the second operand, whose box is `reach`,
/// and of all else, and comes out as it is or with the next loops of their orbits; notes in `orbiting` those
/// of its loops whose orbits do not come round yet. A face that comes near others stays out only where
/// `mayLeaveChains` and it meets them only at shared corners. It is asked of every face that a union looks
/// at, so it is kept inline in their loops.
[[gnu::always_inline]] inline bool StaysOut(const Faces& first, std::vector<FaceNote>& notes,
                                            std::size_t face, const Box& reach, const Clearance& clearance,
                                            std::vector<LoopIndex>& orbiting, bool mayLeaveChains)
{
    FaceNote& note = notes[face];
    if (note.isCrowded)
        return mayLeaveChains && StaysOutAtCorners(first[face], note, reach);
    if (Overlap(note.loops.front().box, reach) && !KeepsClearWithin(first[face], note, clearance))
        return false;
    if (StaysAsItIs(first[face], note))
        return true;
    if (!StaysOrTakesItsOrbit(first[face], note))
        return false;
    NoteOrbitingLoops(face, note, orbiting);
    return true;
}

/// Adds the face to `near`, with those of its holes that go through the overlay; notes in `orbiting` the
/// holes that stay out and take the next loop of an orbit that does not come round yet.
void AddNearFace(const Faces& first, std::vector<FaceNote>& notes, std::size_t face, const Box& reach,
                 std::vector<NearFace>& near, std::vector<LoopIndex>& orbiting)
{
    FaceNote& note = notes[face];
    near.push_back({face, {}});
    for (std::size_t hole = 0; hole < first[face].holes.size(); ++hole) {
        LoopNote& holeNote = note.loops[hole + 1];
        if (IsClear(holeNote, reach) && Settles(first[face], hole + 1, holeNote))
            continue;
        if (IsClear(holeNote, reach) && HasOrbit(holeNote)) {
            if (!ComesRound(holeNote))
                orbiting.emplace_back(face, hole + 1);
        } else {
            near.back().holes.push_back(hole);
        }
    }
}

/// Leaves out of `orbiting` the holes that go through the overlay after all.
void DropHolesGoingThrough(const std::vector<NearFace>& near, std::vector<LoopIndex>& orbiting)
{
    std::erase_if(orbiting, [&](const LoopIndex& loop) {
        const auto nearFace = std::ranges::lower_bound(near, loop.first, {}, &NearFace::face);
        return nearFace != near.end() && nearFace->face == loop.first &&
               std::ranges::binary_search(nearFace->holes, loop.second - 1);
    });
}

/// Adds to the near faces their holes that meet the box of another near face, which may lie inside them.
void AddHolesRoundOthers(const Faces& first, const std::vector<FaceNote>& notes, std::vector<NearFace>& near)
{
    for (NearFace& nearFace : near) {
        const FaceNote& note = notes[nearFace.face];
        std::vector<std::size_t> holes;
        for (std::size_t hole = 0; hole < first[nearFace.face].holes.size(); ++hole) {
            const bool meetsOther = std::ranges::any_of(near, [&](const NearFace& other) {
                return other.face != nearFace.face &&
                       Overlap(note.loops[hole + 1].box, notes[other.face].loops.front().box);
            });
            if (meetsOther || std::ranges::binary_search(nearFace.holes, hole))
                holes.push_back(hole);
        }
        nearFace.holes = std::move(holes);
    }
}

std::size_t LoopCountOf(const NearFace& face)
{
    return 1 + face.holes.size();
}

std::size_t LoopCountOf(const Face& face)
{
    return 1 + face.holes.size();
}

template <class FaceList>
std::size_t LoopCountOf(const FaceList& faces)
{
    std::size_t count = 0;
    for (const auto& face : faces)
        count += LoopCountOf(face);
    return count;
}

} // namespace

std::vector<NearFace> NearFacesOf(const Faces& first, std::vector<FaceNote>& notes, const Faces& second,
                                  const Box& reach, const std::optional<std::vector<std::size_t>>& lookedAt,
                                  std::vector<LoopIndex>& orbiting, bool mayLeaveChains)
{
    std::vector<NearFace> near;
    orbiting.clear();
    const Clearance clearance(second, reach);
    const auto lookAt = [&](std::size_t face) __attribute__((always_inline))
    {
        if (!StaysOut(first, notes, face, reach, clearance, orbiting, mayLeaveChains))
            AddNearFace(first, notes, face, reach, near, orbiting);
    };
    if (lookedAt) {
        for (const std::size_t face : *lookedAt)
            lookAt(face);
    } else {
        for (std::size_t face = 0; face < first.size(); ++face)
            lookAt(face);
    }
    if (near.size() > 1) {
        AddHolesRoundOthers(first, notes, near);
        DropHolesGoingThrough(near, orbiting);
    }
    return near;
}

namespace {

/// `AreMostLoops` of near faces that hold `nearLoops` loops in all; the more, the likelier.
bool AreMostOf(const Faces& first, std::size_t nearLoops)
{
    constexpr std::size_t kLeastLoops = 16;
    if (first.size() < kLeastLoops / 2)
        return false;
    // Every face has a loop, so the loops of all need counting only where the near ones are many.
    if (2 * nearLoops <= first.size())
        return false;
    const std::size_t allLoops = LoopCountOf(first);
    return allLoops >= kLeastLoops && 2 * nearLoops > allLoops;
}

} // namespace

bool AreMostLoops(const Faces& first, const std::vector<NearFace>& near)
{
    const std::size_t nearLoops = LoopCountOf(near);
    if (!AreMostOf(first, nearLoops))
        return false;
    // Few faces hold most loops by their holes: an overlay of all would note anew the many faces that stay
    // out, which costs more than the holes spare unless they hold most loops by far.
    return 2 * near.size() > first.size() || 3 * nearLoops > 2 * LoopCountOf(first);
}

bool AreManyLoops(const Faces& first, const std::vector<NearFace>& near)
{
    constexpr std::size_t kShare = 5;
    const std::size_t nearLoops = LoopCountOf(near);
    // Every face has a loop, so the loops of all need counting only where the near ones are many.
    if (kShare * nearLoops < std::max(first.size(), kLeastChainedLoops))
        return false;
    const std::size_t allLoops = LoopCountOf(first);
    return allLoops >= kLeastChainedLoops && kShare * nearLoops >= allLoops;
}

bool AreMostLoopsWhenCrowded(const Faces& first, const std::vector<FaceNote>& notes,
                             const std::optional<std::vector<std::size_t>>& lookedAt)
{
    // A crowded face goes through with its outline at least, so their count is no more than the near loops.
    const auto isCrowded = [&](std::size_t face) { return notes[face].isCrowded; };
    const std::size_t crowded =
        lookedAt ? static_cast<std::size_t>(std::ranges::count_if(*lookedAt, isCrowded))
                 : static_cast<std::size_t>(std::ranges::count_if(notes, &FaceNote::isCrowded));
    return AreMostOf(first, crowded);
}

} // namespace Near
