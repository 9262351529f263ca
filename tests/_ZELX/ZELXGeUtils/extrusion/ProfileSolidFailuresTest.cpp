#include "ZelxProfileCylExtruder.h"
#include "support/BodyExtents.h"
#include "support/Members.h"
#include "support/ModellerFailures.h"

#include <set>
#include <utility>

using namespace ZelxPosition;
using ModellerFailures::Failure;
using Polykern::Body;

namespace {

constexpr double kBlock = 400.0 * 600.0 * 3000.0;
constexpr double kHole = 200.0 * 200.0 * 3000.0;

/// What a run of `MakeBody` left: its answer and the volume of the body, rounded to whole litres.
using Outcome = std::pair<bool, long long>;

Outcome OutcomeOf(bool answer, const Body& body)
{
    return {answer, std::llround(body.volume() / 1e6)};
}

TEST(ProfileSolidFailures, FailedHoleOrUnionAnswersFalseAndAFailedSolidIsLeftOut)
{
    std::set<Outcome> outcomes;
    const long failures = ForEachFailure([&](long n) {
        ZelxProfileCtrl control = ControlOf(Section(Oblong(400, 600), {Oblong(200, 200, {100, 200})}));
        control.SetExtrusion(eCenter, {0, 0, 1000}, {3000, 0, 0});
        Body body = Body::box({}, {1, 1, 1});

        const Failure failure(n);
        const bool answer = control.MakeBody(body);
        EXPECT_TRUE(body.isEmpty() || body.isValid()) << n;
        if (failure.HasFailed())
            outcomes.insert(OutcomeOf(answer, body));
        else
            EXPECT_EQ(OutcomeOf(answer, body), Outcome(true, std::llround((kBlock - kHole) / 1e6)));
        return failure.HasFailed();
    });

    EXPECT_GE(failures, 4);
    const std::set<Outcome> expected = {
        {true, 0},                           // the block could not be made
        {true, std::llround(kBlock / 1e6)},  // the hole could not be made
        {false, std::llround(kBlock / 1e6)}, // the hole could not be subtracted
        {false, 0},                          // the block could not be added
    };
    EXPECT_EQ(outcomes, expected);
}

TEST(ProfileSolidFailures, AFailedHoleLeavesTheHolesAfterItToBeSubtracted)
{
    // A hole of 60 L, then one of 120 L, in the block of 720 L: whichever fails, the other is still taken
    // off.
    constexpr double kSmallHole = 200.0 * 100.0 * 3000.0;
    const auto litres = [](double volume) { return std::llround(volume / 1e6); };
    std::set<Outcome> outcomes;
    ForEachFailure([&](long n) {
        ZelxProfileCtrl control =
            ControlOf(Section(Oblong(400, 600), {Oblong(200, 100, {100, 50}), Oblong(200, 200, {100, 300})}));
        control.SetExtrusion(eCenter, {0, 0, 1000}, {3000, 0, 0});
        Body body;
        const Failure failure(n);
        const bool answer = control.MakeBody(body);
        if (failure.HasFailed())
            outcomes.insert(OutcomeOf(answer, body));
        return failure.HasFailed();
    });

    const std::set<Outcome> expected = {
        {true, 0},                            // the block could not be made
        {true, litres(kBlock - kHole)},       // the first hole could not be made
        {true, litres(kBlock - kSmallHole)},  // the second hole could not be made
        {false, litres(kBlock - kHole)},      // the first hole could not be subtracted
        {false, litres(kBlock - kSmallHole)}, // the second hole could not be subtracted
        {false, 0},                           // the block could not be added
    };
    EXPECT_EQ(outcomes, expected);
}

TEST(ProfileSolidFailures, FailedClippingKeepsWhatWasClippedAndAnswersTrue)
{
    const auto placed = [] {
        ZelxProfileCylExtruder extruder;
        extruder.SetProfile(Oblong(1000, 500), 1.0);
        EXPECT_TRUE(extruder.SetExtrusion(eBottomMiddle, true, {5000, 0, 0}, {0, 0}, 1000, 1200));
        return extruder;
    };
    Body unclipped;
    ASSERT_TRUE(placed().MakeBody(unclipped, false, false));
    Body clipped;
    ASSERT_TRUE(placed().MakeBody(clipped, false, true));
    ASSERT_LT(clipped.volume(), unclipped.volume());

    enum Stage
    {
        kUnclipped,
        kPartly
    };
    std::set<Stage> stages;
    ForEachFailure([&](long n) {
        ZelxProfileCylExtruder extruder = placed();
        Body body;
        const Failure failure(n);
        EXPECT_TRUE(extruder.MakeBody(body, true, true)) << n;
        if (!failure.HasFailed() || body.isEmpty())
            return failure.HasFailed();

        EXPECT_TRUE(body.isValid()) << n;
        if (std::abs(body.volume() - unclipped.volume()) < 1e-3)
            stages.insert(kUnclipped);
        else if (body.volume() > clipped.volume() + 1e-3 && body.volume() < unclipped.volume())
            stages.insert(kPartly);
        else
            ADD_FAILURE() << n << ": the failure left a volume of " << body.volume();
        return true;
    });
    EXPECT_EQ(stages, (std::set<Stage>{kUnclipped, kPartly}));
}

} // namespace
