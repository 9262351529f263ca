// Arcs that a region's unions cut and join again stay on their circles.

#include "support/Outlines.h"

#include <algorithm>
#include <optional>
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

/// Each circle is a face of the region, without holes, whose edges all keep to it.
void ExpectAFaceOnEachCircle(const KvDbRegion& region, const std::vector<RoundFace>& circles)
{
    ASSERT_EQ(region.faces().size(), circles.size());
    for (const KvDbRegion::Face& face : region.faces()) {
        EXPECT_TRUE(face.holes.empty());
        std::vector<double> offCircles;
        for (const RoundFace& circle : circles)
            offCircles.push_back(FarthestMiddleOffCircle(face.outline, circle));
        EXPECT_LT(std::ranges::min(offCircles), 1e-9);
    }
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

    ExpectAFaceOnEachCircle(region, circles);
}

TEST(RegionArcs, ACopyTakenWhileRowsSettleGoesOnAloneAfterTheRegionIsGone)
{
    // Rows of touching circles apart from each other, so that the rows go through overlays of their own,
    // which the region keeps and the copy shares until it unites a circle of its own.
    constexpr int kRows = 4;
    constexpr int kPerRow = 12;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> radiusOf(2.0, 8.0);
    std::vector<RoundFace> circles;
    std::optional<KvDbRegion> region(std::in_place);
    std::optional<KvDbRegion> copy;
    for (int index = 0; index < kRows * kPerRow; ++index) {
        const double radius = radiusOf(random);
        const bool startsRow = index % kPerRow == 0;
        const double x = startsRow ? 0.0 : circles.back().centre.x + circles.back().radius + radius;
        const double y = 20.0 * (index / kPerRow);
        circles.push_back({{x, y}, radius});
        const KvDbRegion circle = Region(Circle(x, y, radius));
        KvDbRegion& growing = copy ? *copy : *region;
        ASSERT_EQ(growing.booleanOper(KvDb::kBoolUnite, &circle), Kvad::eOk);
        // The copy's first union makes its own of what the two share; then the region goes.
        if (index == kRows * kPerRow / 2)
            copy.emplace(*region);
        else if (copy && region)
            region.reset();
    }

    ExpectAFaceOnEachCircle(*copy, circles);
}

} // namespace
