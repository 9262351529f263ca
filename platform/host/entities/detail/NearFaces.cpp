#include "NearFaces.h"

namespace Near {
namespace {

bool GoesThrough(const Face& face, std::size_t hole, LoopNote& note, const Box& reach)
{
    return note.isCrowded || Overlap(note.box, reach) || !Settles(face, hole + 1, note);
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

std::vector<NearFace> NearFacesOf(const Faces& first, std::vector<FaceNote>& notes, const Box& reach)
{
    std::vector<NearFace> near;
    for (std::size_t face = 0; face < first.size(); ++face) {
        FaceNote& note = notes[face];
        if (!note.isCrowded && !Overlap(note.loops.front().box, reach) && StaysAsItIs(first[face], note))
            continue;
        near.push_back({face, {}});
        for (std::size_t hole = 0; hole < first[face].holes.size(); ++hole) {
            if (GoesThrough(first[face], hole, note.loops[hole + 1], reach))
                near.back().holes.push_back(hole);
        }
    }
    if (near.size() > 1)
        AddHolesRoundOthers(first, notes, near);
    return near;
}

bool AreMostLoops(const Faces& first, const std::vector<NearFace>& near)
{
    constexpr std::size_t kLeastLoops = 16;
    if (first.size() < kLeastLoops / 2)
        return false;
    // Every face has a loop, so the loops of all need counting only where the near ones are many.
    const std::size_t nearLoops = LoopCountOf(near);
    if (2 * nearLoops <= first.size())
        return false;
    const std::size_t allLoops = LoopCountOf(first);
    return allLoops >= kLeastLoops && 2 * nearLoops > allLoops;
}

} // namespace Near
