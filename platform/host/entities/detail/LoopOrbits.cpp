#include "LoopOrbits.h"

#include <algorithm>

namespace Near {
namespace {

using LoopOrbit = KvDbRegion::LoopOrbit;

/// The most loops that an orbit holds while none comes round again; after them it starts again from the
/// last.
constexpr std::size_t kLongestOrbit = 24;

/// The place in the orbit of the loop that follows the one at `step`, where it is known.
std::optional<std::size_t> NextStep(const LoopOrbit& orbit, std::size_t step)
{
    if (step + 1 < orbit.loops.size())
        return step + 1;
    return orbit.comesRoundTo;
}

/// The orbit whose last loop is at `step`, with `next`, the overlay of that loop alone, and the place of that
/// loop in it. Where `next` is an earlier loop, the orbit comes round to it; beyond the longest orbit, it
/// starts again from the last.
std::pair<std::shared_ptr<const LoopOrbit>, std::size_t> Grown(const LoopOrbit& orbit, std::size_t step,
                                                               Loop next)
{
    LoopOrbit grown = orbit;
    const auto seen =
        std::ranges::find_if(orbit.loops, [&](const Loop& earlier) { return IsSameLoop(earlier, next); });
    if (seen != orbit.loops.end()) {
        grown.comesRoundTo = static_cast<std::size_t>(seen - orbit.loops.begin());
    } else {
        Add(grown.box, BoxOf(next));
        if (grown.loops.size() >= kLongestOrbit) {
            grown.loops.erase(grown.loops.begin(), grown.loops.end() - 1);
            step = 0;
        }
        grown.loops.push_back(std::move(next));
    }
    return {std::make_shared<const LoopOrbit>(std::move(grown)), step};
}

} // namespace

bool TakesItsOrbitsAlone(const Face& face, FaceNote& note)
{
    if (HasCrowdedHole(note))
        return false;
    for (std::size_t loop = 0; loop < note.loops.size(); ++loop) {
        if (!(Settles(face, loop, note.loops[loop]) || HasOrbit(note.loops[loop])))
            return false;
    }
    return true;
}

bool FindNextLoops(Faces& faces, std::vector<FaceNote>& notes, const std::vector<LoopIndex>& loops,
                   std::uint64_t steps)
{
    for (const auto& [face, loop] : loops) {
        LoopNote& note = notes[face].loops[loop];
        if (NextStep(*note.orbit, note.orbitStep))
            continue;
        std::optional<Loop> next = LoopAlone(note.orbit->loops.back(), loop > 0, note.orbit->box);
        if (!next) {
            ShowLoop(LoopAt(faces[face], loop), note, steps);
            note.orbit = nullptr;
            ForgetHowItComesOut(notes[face]);
            return false;
        }
        auto [grown, step] = Grown(*note.orbit, note.orbitStep, std::move(*next));
        note.orbit = std::move(grown);
        note.orbitStep = static_cast<std::uint32_t>(step);
        note.stepsTaken = steps;
        note.box = note.orbit->box;
    }
    return true;
}

void TakeNextLoops(Faces& faces, std::vector<FaceNote>& notes, const std::vector<LoopIndex>& loops,
                   std::uint64_t& steps)
{
    ++steps;
    for (const auto& [face, loop] : loops) {
        LoopNote& note = notes[face].loops[loop];
        const std::size_t step = *NextStep(*note.orbit, note.orbitStep);
        note.orbitStep = static_cast<std::uint32_t>(step);
        note.stepsTaken = steps;
        note.runs.clear();
        note.isBehind = true;
        if (NextStep(*note.orbit, step) == step) {
            // An overlay gives it back as it is from now on.
            ShowLoop(LoopAt(faces[face], loop), note, steps);
            note.settles = true;
            note.orbit = nullptr;
            ForgetHowItComesOut(notes[face]);
        }
    }
}

} // namespace Near
