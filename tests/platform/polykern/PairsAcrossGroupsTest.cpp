#include "bridging/PairsAcrossGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <utility>

namespace Polykern::bridging {
namespace {

/// Points in clusters, some beside each other and some far apart, each cluster split into a few groups,
/// with one group spread over all clusters, and some points that share an x. The groups are numbered
/// below the count of points.
struct ScatteredGroups
{
    std::vector<Point2d> points;
    std::vector<int> groupOf;
    std::vector<int> byX;

    ScatteredGroups(std::mt19937& random, int count)
    {
        std::uniform_real_distribution<double> clusterPlace(-2000.0, 2000.0);
        std::normal_distribution<double> spread(0.0, 60.0);
        std::vector<Point2d> clusters;
        for (int cluster = 0; cluster < 6; ++cluster)
            clusters.push_back({clusterPlace(random), clusterPlace(random)});
        for (int item = 0; item < count; ++item) {
            const int cluster = static_cast<int>(random() % clusters.size());
            const Point2d& middle = clusters[cluster];
            const double x = item % 7 == 0 ? std::round(middle.x) : middle.x + spread(random);
            points.push_back({x, middle.y + spread(random)});
            const int group = 3 * cluster + static_cast<int>(random() % 3);
            groupOf.push_back(item % 11 == 0 ? count - 1 : group % count);
        }
        byX.resize(count);
        std::iota(byX.begin(), byX.end(), 0);
        std::stable_sort(byX.begin(), byX.end(),
                         [&](int one, int other) { return points[one].x < points[other].x; });
    }
};

TEST(PairsAcrossGroups, VisitsEachPairOfDifferentGroupsWithinTheWindowOnce)
{
    std::mt19937 random(11);
    for (const int count : {1, 2, 40, 400}) {
        const ScatteredGroups scattered(random, count);
        const PairsAcrossGroups pairs(scattered.byX, scattered.groupOf,
                                      [&](int item) { return scattered.points[item]; });
        for (const double window : {0.0, 25.0, 150.0, 1500.0, 1e5}) {
            std::map<std::pair<int, int>, int> visits;
            pairs.forEachPairWithin(window, [&](int one, int other) { ++visits[{one, other}]; });
            std::map<std::pair<int, int>, int> expected;
            for (int other = 0; other < count; ++other) {
                for (int one = 0; one < other; ++one) {
                    const Point2d& from = scattered.points[one];
                    const Point2d& to = scattered.points[other];
                    if (scattered.groupOf[one] != scattered.groupOf[other] &&
                        std::abs(to.x - from.x) <= window && std::abs(to.y - from.y) <= window)
                        expected[{one, other}] = 1;
                }
            }
            EXPECT_EQ(visits, expected) << count << " items, window " << window;
        }
    }
}

TEST(PairsAcrossGroups, PairsOnlyTheItemsGivenAndThoseAsFarApartAsTheWindow)
{
    // Items 1 and 3 are left out; item 2 shares a group with item 0, and item 5 with item 4. Item 0 lies
    // as far from item 4 along x, and from item 6 along y, as the window reaches.
    const std::vector<Point2d> points{{0.0, 0.0},  {1.0, 0.0},  {2.0, 0.0}, {3.0, 0.0},
                                      {-4.0, 0.0}, {-3.0, 1.0}, {1.0, -4.0}};
    const std::vector<int> groupOf{0, 1, 0, 2, 3, 3, 4};
    const std::vector<int> byX{4, 5, 0, 6, 2};
    const PairsAcrossGroups pairs(byX, groupOf, [&](int item) { return points[item]; });
    std::vector<std::pair<int, int>> visited;
    pairs.forEachPairWithin(4.0, [&](int one, int other) { visited.emplace_back(one, other); });
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 4}, {0, 5}, {0, 6}, {2, 6}}));
}

} // namespace
} // namespace Polykern::bridging
