#include "detail/NearPlane.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Polykern {
namespace {

OrientedBox BoxOf(const Vector3d& low, const Vector3d& high)
{
    OrientedBox box;
    box.add(low);
    box.add(high);
    return box;
}

/// The boxes of `boxes`, each as a search tests it, and the box round them all.
struct BoxesAndRound
{
    std::vector<CentredBox> each;
    CentredBox round;
};

BoxesAndRound Round(const std::vector<OrientedBox>& boxes)
{
    BoxesAndRound made;
    OrientedBox all;
    for (const OrientedBox& box : boxes) {
        made.each.push_back(CentredBox::of(box));
        all = joined(all, box);
    }
    made.round = CentredBox::ofBoxRoundOthers(all);
    return made;
}

/// Sweeps a plane with normal `normal` away from `boxes`, in steps finer than the slack against rounding,
/// from `start` on along the normal, and counts the places where the box round them is found beyond while
/// one of them is not.
int PlacesWhereTheRoundBoxLeavesOneOut(const std::vector<OrientedBox>& boxes, const Vector3d& normal,
                                       const Point3d& start, double margin)
{
    constexpr int kSteps = 4000;
    const BoxesAndRound made = Round(boxes);
    const double step = 8.0 * made.round.slack / kSteps;
    int misses = 0;
    for (int place = 0; place < kSteps; ++place) {
        const PlaneReach reach(Plane(start + normal * (place * step), normal), margin);
        if (!reach.isBeyond(made.round))
            continue;
        for (const CentredBox& box : made.each)
            misses += reach.isBeyond(box) ? 0 : 1;
    }
    return misses;
}

// Where the box round others lies beyond a plane's reach, so does each of them, though a box within may
// have twice the slack against rounding of the box round it, as one at its corner farthest from the origin
// does where the other corner lies at the origin.
TEST(BoxRoundOthers, LiesBeyondAPlaneOnlyWhereEachOfThemDoes)
{
    const Vector3d toLeft(-1.0, 0.0, 0.0);
    const Vector3d aslant = Vector3d(-1.0, 0.3, 0.2).normalize();
    const std::vector<OrientedBox> atCorner = {BoxOf({-1e6, -1.0, 0.0}, {-1e6 + 1.0, 0.0, 1.0}),
                                               BoxOf({-1e3, -1e6, 0.0}, {0.0, 0.0, 0.0})};
    const struct
    {
        const char* name;
        std::vector<OrientedBox> boxes;
        Vector3d normal;
        Point3d start;
        double margin;
    } cases[] = {
        {"a small box at the corner of the round box", atCorner, toLeft, {-1e6, 0.0, 0.0}, 0.0},
        {"the same with a reach", atCorner, toLeft, {-1e6 - 0.5, 0.0, 0.0}, 0.5},
        {"a plane aslant", atCorner, aslant, {-1e6, 0.0, 1.0}, 0.0},
        {"boxes far from the origin and from each other",
         {BoxOf({5e8, 5e8, 5e8}, {5e8 + 10.0, 5e8 + 10.0, 5e8 + 10.0}),
          BoxOf({5e8 + 1e4, 5e8, 5e8}, {5e8 + 2e4, 5e8 + 1e4, 5e8 + 1e4})},
         toLeft,
         {5e8 - 1e-3, 0.0, 0.0},
         1e-3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlacesWhereTheRoundBoxLeavesOneOut(c.boxes, c.normal, c.start, c.margin), 0) << c.name;
}

// Random boxes at random places, with planes at random just beyond them: where the box round them lies
// beyond, each of them lies beyond.
TEST(BoxRoundOthers, LiesBeyondAPlaneOnlyWhereEachOfThemDoesAtRandom)
{
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> fraction;
    std::normal_distribution<double> normalValue;
    for (int trial = 0; trial < 200; ++trial) {
        const double reach = std::pow(10.0, 9.0 * fraction(random));
        const Vector3d origin(reach * (2.0 * fraction(random) - 1.0), reach * (2.0 * fraction(random) - 1.0),
                              reach * (2.0 * fraction(random) - 1.0));
        std::vector<OrientedBox> boxes;
        for (int box = 0; box < 8; ++box) {
            const double size = std::pow(10.0, 4.0 * fraction(random) - 1.0);
            const Vector3d low = origin + Vector3d(size * normalValue(random), size * normalValue(random),
                                                   size * normalValue(random));
            boxes.push_back(BoxOf(low, low + Vector3d(size, size, size) * fraction(random)));
        }
        const Vector3d normal =
            Vector3d(normalValue(random), normalValue(random), normalValue(random)).normalize();
        OrientedBox all;
        for (const OrientedBox& box : boxes)
            all = joined(all, box);
        const CentredBox round = CentredBox::of(all);
        const double spread = std::abs(normal.x) * round.half.x + std::abs(normal.y) * round.half.y +
                              std::abs(normal.z) * round.half.z;
        const Point3d start = Point3d() + round.middle + normal * spread;
        EXPECT_EQ(PlacesWhereTheRoundBoxLeavesOneOut(boxes, normal, start, 0.0), 0) << "trial " << trial;
    }
}

} // namespace
} // namespace Polykern
