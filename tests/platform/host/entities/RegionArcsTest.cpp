// Arcs that a region's unions cut and join again stay on their circles.

#include "support/Outlines.h"

#include <algorithm>
#include <random>

using namespace Outlines;

namespace {

struct RoundFace
{
    KvGePoint2d centre;
    double radius;
};

/// How far the middle of each edge of `loop` lies off the circle, at most.
double FarthestMiddleOffCircle(const KvDbRegion::Loop& loop, const RoundFace& circle)
{
    double farthest = 0.0;
    for (std::size_t edge = 0; edge < loop.size(); ++edge) {
        const KvGePoint2d& from = loop[edge].point;
        const KvGePoint2d& to = loop[(edge + 1) % loop.size()].point;
        const double bulge = loop[edge].bulge;
        const double chordX = to.x - from.x;
        const double chordY = to.y - from.y;
        const double middleX = from.x + (chordX + chordY * bulge) / 2.0;
        const double middleY = from.y + (chordY - chordX * bulge) / 2.0;
        const double distance = std::hypot(middleX - circle.centre.x, middleY - circle.centre.y);
        farthest = std::max(farthest, std::abs(distance - circle.radius));
    }
    return farthest;
}

TEST(RegionArcs, ARowOfTouchingCirclesUnitedOneByOneKeepsEachCircle)
{
    // Circles of random radii along the x axis, each touching the last, so that the earlier ones are
    // overlaid again at every union and cut where their neighbours touch them.
    constexpr int kCircles = 50;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> radiusOf(2.0, 8.0);
    std::vector<RoundFace> circles;
    KvDbRegion region;
    for (int index = 0; index < kCircles; ++index) {
        const double radius = radiusOf(random);
        const double x = circles.empty() ? 0.0 : circles.back().centre.x + circles.back().radius + radius;
        circles.push_back({{x, 0.0}, radius});
        const KvDbRegion circle = Region(Circle(x, 0.0, radius, index % 3));
        ASSERT_EQ(region.booleanOper(KvDb::kBoolUnite, &circle), Kvad::eOk);
    }

    ASSERT_EQ(region.faces().size(), circles.size());
    for (const KvDbRegion::Face& face : region.faces()) {
        EXPECT_TRUE(face.holes.empty());
        std::vector<double> offCircles;
        for (const RoundFace& circle : circles)
            offCircles.push_back(FarthestMiddleOffCircle(face.outline, circle));
        EXPECT_LT(std::ranges::min(offCircles), 1e-9);
    }
}

} // namespace
