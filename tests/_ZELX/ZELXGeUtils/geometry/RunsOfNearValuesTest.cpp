/*
 * Checks the grouping of unsorted numbers into runs of near neighbours. A helper hands the values
 * to the function under test and collects each reported run, so the tests can compare whole lists
 * of runs.
 */
#include "detail/RunsOfNearValues.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

using ZelxGe::detail::ForEachRunOfNearValues;

namespace {

/// The runs of `values` whose neighbours lie within 0.01 of each other.
std::vector<std::vector<double>> RunsOf(std::vector<double> values)
{
    // Runs arrive as spans over the local values, so they are copied before those go out of scope.
    std::vector<std::vector<double>> runs;
    ForEachRunOfNearValues(
        std::span(values), [](double value) { return value; },
        [](double one, double other) { return std::abs(one - other) <= 0.01; },
        [&](std::span<double> run) { runs.emplace_back(run.begin(), run.end()); });
    return runs;
}

TEST(RunsOfNearValues, ChainsNeighboursWithinTheToleranceInAnyOrder)
{
    using Runs = std::vector<std::vector<double>>;
    // 1.0 and 1.016 are more than 0.01 apart but share a run, as 1.008 links them.
    const Runs expected = {{1.0, 1.008, 1.016}, {2.0}};
    EXPECT_EQ(RunsOf({1.016, 2.0, 1.0, 1.008}), expected);
    EXPECT_EQ(RunsOf({2.0, 1.008, 1.016, 1.0}), expected);
    EXPECT_EQ(RunsOf({}), Runs{});
}

// Not-a-number compares false with everything, itself included, so each one forms its own run and
// a plain less-than would not sort it reliably.
TEST(RunsOfNearValues, SetsNotANumberApartAfterAllNumbers)
{
    using testing::ElementsAre;
    using testing::IsNan;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> runs = RunsOf({nan, 1.008, nan, 1.0});
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_THAT(runs[0], ElementsAre(1.0, 1.008));
    EXPECT_THAT(runs[1], ElementsAre(IsNan()));
    EXPECT_THAT(runs[2], ElementsAre(IsNan()));
}

} // namespace
