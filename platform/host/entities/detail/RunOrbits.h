#pragma once

// The arcs of a long outline that overlays cut and join again step on to other bulges at each union, and
// the run of edges that holds them takes other boxes with them. What a run comes out with depends on the
// run as it stands and on the corners beside it alone, where each edge of it that an overlay does not give
// back as it is is an arc between straight edges that steps: so a run whose states come round steps on to
// the next of them, told by its orbit, without finding its arcs' bulges one by one.

#include "ArcSteps.h"
#include "EdgeRuns.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The states that a run of edges went through, pass after pass, while nothing came near it: the first that
/// was noted, then each one's successor, while none comes round again, and then where the last's comes to.
struct KvDbRegion::RunOrbit
{
    /// The run as it stood, from corner 0 and without its orbit.
    struct State
    {
        EdgeRun run;
        /// Mixed from the bits of the bulges of its arcs, so that states whose hashes differ are told apart
        /// at once.
        std::uint64_t hash = 0;
    };

    /// The places of the arcs in the run, each between two straight edges.
    std::vector<std::uint32_t> arcs;
    /// The corner before the run and the two after its last edge, which the overlays of its first and last
    /// arcs alone read.
    std::array<KvGePoint2d, 3> beside{};
    std::vector<State> states;
    /// The bulges of the arcs at each state, state after state, one for each arc: kept side by side rather
    /// than with each state, so that noting a state makes no room of its own. Between notes it holds
    /// exactly those of the states; a note puts the bulges stepped on to after them, and drops them again
    /// where they come to no state of its own.
    std::vector<double> bulges;
    /// Beside each of those, where the arc stood at that bulge in an earlier state, the bulge that it
    /// stepped on to from there.
    std::vector<std::optional<double>> next;
    std::optional<std::size_t> comesRoundTo;
    /// What `Keep` keeps at least for the arcs after the first, round those before them.
    std::size_t leastKeptAfterFirst = 0;

    /// The bulges of the arcs at the state `step`.
    std::span<const double> bulgesAt(std::size_t step) const
    {
        return std::span(bulges).subspan(step * arcs.size(), arcs.size());
    }

    /// What each arc stepped on to before from its bulge at the state `step`, where that is known.
    std::span<const std::optional<double>> nextAt(std::size_t step) const
    {
        return std::span(next).subspan(step * arcs.size(), arcs.size());
    }
};

namespace Near {

using RunOrbit = KvDbRegion::RunOrbit;

/// Whether the run stands at the state of its orbit that its note says: each edge of it that does not stay
/// whole is then one of the orbit's arcs. Told at once where the union that made the run left it there.
KVDBENT_EXPORT bool StandsOnItsOrbit(const Loop& outline, const EdgeRun& run);

/// Whether the run `StandsOnItsOrbit`, and its orbit comes round: an overlay that nothing comes near then
/// steps it on to the next state.
bool StepsAlongItsOrbit(const Loop& outline, const EdgeRun& run);

/// The bulges that the arcs of a run, which `StandsOnItsOrbit`, step on to where they step as they did
/// before, by the arcs' places in the orbit; nothing for an arc where that is not known. It reads the orbit
/// in place, and so holds while the orbit notes no step.
class NextBulges
{
public:
    explicit NextBulges(const EdgeRun& run);

    std::optional<double> operator[](std::size_t arc) const
    {
        if (m_ofNextState)
            return m_ofNextState[arc];
        return m_seenBefore[arc];
    }

private:
    /// Those of the state that the run steps on to, where the orbit knows it, or else those that each arc
    /// stepped on to from its bulge before.
    const double* m_ofNextState = nullptr;
    const std::optional<double>* m_seenBefore = nullptr;
};

/// The state that the run, which `StepsAlongItsOrbit`, steps on to, and its place in the orbit.
std::size_t NextStep(const EdgeRun& run);

/// Gives the arcs of the run, which `StepsAlongItsOrbit`, the bulges of its next state in `loop`, where the
/// run's edges lie from the corner `first` on, round the loop's end.
void StepArcsOf(const EdgeRun& run, Loop& loop, std::size_t first);

/// The run, which `StepsAlongItsOrbit`, as the next state of its orbit, from corner `first`.
EdgeRun SteppedAlongItsOrbit(const EdgeRun& run, std::size_t first);

/// Notes in the orbit of `run`, which `moved` then points to, that the arcs of `steps` in the run, which lies
/// in `outline`, stepped it on to `moved`. Starts an orbit where the run has none, or is not where its note
/// says; leaves `moved` without one where the run's edges that do not stay whole are not all arcs that
/// step, each between two straight edges. The orbits are those that `table`, the outline's, keeps.
/// `isKnownToStand` tells that the run was found to `StandsOnItsOrbit` in `outline`, which is then not
/// asked again.
KVDBENT_EXPORT void NoteStepAlongOrbit(const Loop& outline, const EdgeRun& run, EdgeRun& moved,
                                       const std::vector<ArcStep>& steps, KvDbRegion::ArcBulges& table,
                                       bool isKnownToStand);

/// How many states an orbit keeps at most: one that has not come round by then is given up, as its arcs
/// don't settle.
inline constexpr std::size_t kMostOrbitStates = 64;

/// Lets `table` keep only the orbits that `runs` point to.
void KeepOrbitsOf(KvDbRegion::ArcBulges& table, const std::vector<EdgeRun>& runs);

} // namespace Near
