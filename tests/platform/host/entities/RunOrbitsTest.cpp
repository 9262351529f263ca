// The orbit of a run of edges notes the states that the run's arcs step through, and tells where the run
// comes back to one of them. These tests note steps by hand, for a run of one arc between straight edges.

#include "detail/RunOrbits.h"
#include "detail/ArcSteps.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using ArcBulges = KvDbRegion::ArcBulges;
using Near::EdgeRun;

/// A block 10 by 10 with a half circle of radius 1 between straight edges on its top, at the `bulge`
/// given, which lies near 1: an overlay cuts it where it heads along x.
KvDbRegion::Loop ToothWithBulge(double bulge)
{
    return {{{0, 0}, 0.0}, {{10, 0}, 0.0}, {{10, 10}, 0.0}, {{6, 10}, bulge}, {{4, 10}, 0.0}, {{0, 10}, 0.0}};
}

constexpr std::size_t kArc = 3;

EdgeRun RunOf(const KvDbRegion::Loop& loop)
{
    std::vector<EdgeRun> runs;
    Near::AppendRuns(loop, 0, loop.size(), runs);
    return runs.front();
}

/// A run that steps from bulge to bulge, noting each step in its orbit, as a union that leaves it clear
/// would.
class SteppingRun
{
public:
    explicit SteppingRun(double bulge) : m_loop(ToothWithBulge(bulge)), m_run(RunOf(m_loop)) {}

    /// Steps the arc on to `bulge`, where the run comes out as `Near::AppendRuns` makes it, with its box
    /// widened by `wider`.
    void stepTo(double bulge, double wider = 0.0)
    {
        const KvDbRegion::Loop next = ToothWithBulge(bulge);
        EdgeRun moved = RunOf(next);
        moved.box[2] += wider;
        Near::NoteStepAlongOrbit(m_loop, m_run, moved, {{kArc, {}, bulge, false}}, m_table, false);
        m_loop = next;
        m_run = moved;
    }

    const KvDbRegion::Loop& loop() const { return m_loop; }
    const EdgeRun& run() const { return m_run; }

private:
    KvDbRegion::Loop m_loop;
    EdgeRun m_run;
    ArcBulges m_table;
};

/// Bulges near 1, each apart from the others.
double BulgeNumber(int index)
{
    return 1.0 + 1e-12 * index;
}

/// Steps the run on to the bulges numbered from 1 to `last`.
void StepOnToEach(SteppingRun& stepping, int last)
{
    for (int step = 1; step <= last; ++step)
        stepping.stepTo(BulgeNumber(step));
}

/// The state of its orbit that the run is at; nothing where it has no orbit.
std::optional<std::size_t> StepOf(const EdgeRun& run)
{
    if (!run.orbit)
        return std::nullopt;
    return run.orbitStep;
}

/// How many states the run's orbit holds.
std::size_t StatesOf(const EdgeRun& run)
{
    return run.orbit ? run.orbit->states.size() : 0;
}

/// The state that the run's orbit comes round to; nothing where it has no orbit or it does not.
std::optional<std::size_t> ComesRoundTo(const EdgeRun& run)
{
    if (!run.orbit)
        return std::nullopt;
    return run.orbit->comesRoundTo;
}

} // namespace

TEST(RunOrbits, AStateOfTheSameBulgesButAnotherBoxIsNotComeRoundTo)
{
    SteppingRun stepping(BulgeNumber(0));
    ASSERT_EQ(stepping.run().unsteady, 1u);
    stepping.stepTo(BulgeNumber(1));
    EXPECT_EQ(StepOf(stepping.run()), 1u);

    // Back at the first bulge, but with a box other than the first state's: a state of its own.
    stepping.stepTo(BulgeNumber(0), 1.0);
    EXPECT_EQ(StepOf(stepping.run()), 2u);
    EXPECT_EQ(ComesRoundTo(stepping.run()), std::nullopt);

    // On to the second bulge as before: the orbit comes round to it.
    stepping.stepTo(BulgeNumber(1));
    EXPECT_EQ(StepOf(stepping.run()), 1u);
    EXPECT_EQ(ComesRoundTo(stepping.run()), 1u);
}

TEST(RunOrbits, AnOrbitComesRoundAtItsLastStateButNoLater)
{
    const struct
    {
        const char* name;
        double last;
        std::optional<std::size_t> step;
    } cases[] = {
        {"back to the first state", BulgeNumber(0), 0},
        {"on to a state not seen", BulgeNumber(Near::kMostOrbitStates), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SteppingRun stepping(BulgeNumber(0));
        StepOnToEach(stepping, static_cast<int>(Near::kMostOrbitStates) - 1);
        EXPECT_EQ(StepOf(stepping.run()), Near::kMostOrbitStates - 1);
        EXPECT_EQ(StatesOf(stepping.run()), Near::kMostOrbitStates);

        stepping.stepTo(c.last);
        EXPECT_EQ(StepOf(stepping.run()), c.step);
        EXPECT_EQ(ComesRoundTo(stepping.run()), c.step);
    }
}

TEST(RunOrbits, ARunNotedOnItsOrbitStandsThereUnlessItsArcNowStaysWhole)
{
    const struct
    {
        const char* name;
        double bulge;
        bool stands;
    } cases[] = {
        {"the arc steps on to another half circle", BulgeNumber(1), true},
        {"the arc comes out straight, and so stays whole", 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SteppingRun stepping(BulgeNumber(0));
        stepping.stepTo(c.bulge);
        ASSERT_EQ(StepOf(stepping.run()), 1u);
        EXPECT_EQ(Near::StandsOnItsOrbit(stepping.loop(), stepping.run()), c.stands);
    }
}

TEST(RunOrbits, AnOrbitKeepsEachStatesBulgesAndWhatItsArcSteppedOnToBefore)
{
    SteppingRun stepping(BulgeNumber(0));
    stepping.stepTo(BulgeNumber(1));
    // Back at the first bulge with another box: a state of its own, whose arc stood at that bulge before
    // and stepped on to the second. Then on to the second state as before, where the orbit comes round and
    // notes no state more, and on along the states it has.
    stepping.stepTo(BulgeNumber(0), 1.0);
    stepping.stepTo(BulgeNumber(1));
    stepping.stepTo(BulgeNumber(0), 1.0);
    EXPECT_EQ(StepOf(stepping.run()), 2u);
    EXPECT_EQ(ComesRoundTo(stepping.run()), 1u);

    ASSERT_EQ(StatesOf(stepping.run()), 3u);
    const KvDbRegion::RunOrbit& orbit = *stepping.run().orbit;
    EXPECT_EQ(orbit.bulges, (std::vector<double>{BulgeNumber(0), BulgeNumber(1), BulgeNumber(0)}));
    EXPECT_EQ(orbit.next, (std::vector<std::optional<double>>{std::nullopt, std::nullopt, BulgeNumber(1)}));
    EXPECT_EQ(orbit.nextAt(2).front(), BulgeNumber(1));
}
