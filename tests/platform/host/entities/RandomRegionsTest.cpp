/*
 * Runs random series of unions and subtractions on a region and checks the outcome in two
 * independent ways. Shapes draws each tool from a seeded generator. After each step the area must
 * follow from the areas before it. At the end, probes compare the winding number of the region's
 * loops with a replay of the steps that uses only signed distances to the shapes.
 */
#include "support/Outlines.h"

#include <algorithm>
#include <random>

using namespace Outlines;

namespace {

/// A box with rounded corners, which can be a plain box, a slot or a circle.
struct Shape
{
    KvGePoint2d centre;
    double halfWidth; ///< Between the corners' centres.
    double halfHeight;
    double radius;
    double angle;

    Corners outline() const
    {
        Corners corners;
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            // Quadrants 0 to 3 go counter-clockwise from the upper right: (+,+), (-,+), (-,-),
            // (+,-).
            const KvGeVector2d toCorner(quadrant % 3 == 0 ? halfWidth : -halfWidth,
                                        quadrant < 2 ? halfHeight : -halfHeight);
            for (const int end : {0, 1}) {
                KvGeVector2d offset =
                    toCorner + KvGeVector2d(radius, 0).rotateBy((quadrant + end) * KvGe::kPi / 2);
                const KvGePoint2d point = centre + offset.rotateBy(angle);
                corners.push_back({point.x, point.y, end == 0 && radius > 0 ? NearlyQuarter(radius) : 0.0});
            }
        }
        return corners;
    }

    /// Negative inside.
    double distanceTo(const KvGePoint2d& point) const
    {
        const KvGeVector2d local = (point - centre).rotateBy(-angle);
        const double beyondX = std::abs(local.x) - halfWidth;
        const double beyondY = std::abs(local.y) - halfHeight;
        // Outside the inner box the first term counts, inside it the second. With half sizes 2 and
        // 1 and radius 1, the centre gives 0 - 1 - 1 = -2, its distance to the nearer side.
        return std::hypot(std::max(beyondX, 0.0), std::max(beyondY, 0.0)) +
               std::min(std::max(beyondX, beyondY), 0.0) - radius;
    }
};

/// Shapes on a coarse grid, so that they often touch and run flush; then turned, and shaken by `noise`.
class Shapes
{
public:
    Shapes(unsigned int seed, double noise)
        : m_random(seed), m_noise(noise), m_angle(seed % 2 == 0 ? 0.0 : upTo(3))
    {}

    Shape next()
    {
        const KvGePoint2d centre = KvGePoint2d{onGrid(6) + shake(), onGrid(6) + shake()}.rotateBy(m_angle);
        const double radius = onGrid(3);
        // Without a radius, a half size of 0 would leave no area, so it is at least 1; with one, 0
        // gives a slot or, twice, a circle.
        const double least = radius == 0.0 ? 1.0 : 0.0;
        return {centre, std::max(least, onGrid(4) - 2), std::max(least, onGrid(4) - 2),
                radius * (1 + shake()), m_angle + shake()};
    }

    KvGePoint2d probe() { return KvGePoint2d{upTo(10) - 2, upTo(10) - 2}.rotateBy(m_angle); }
    bool coin() { return m_random() % 2 == 0; }

private:
    double onGrid(unsigned int highest) { return static_cast<double>(m_random() % (highest + 1)); }
    double upTo(double highest) { return highest * static_cast<double>(m_random()) / std::mt19937::max(); }
    double shake() { return upTo(2 * m_noise) - m_noise; }

    // Must stay declared before m_angle, whose initializer already draws from it.
    std::mt19937 m_random;
    double m_noise;
    double m_angle;
};

/// The angle under which the point sees the loop.
double AngleRound(const KvDbRegion::Loop& loop, const KvGePoint2d& point)
{
    double total = 0.0;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const KvDbSegment segment = KvDbSegment::leaving(loop, index);
        const KvGeVector2d toStart = segment.start - point;
        const KvGeVector2d toEnd = segment.end - point;
        const double overChord = std::atan2(toStart.crossProduct(toEnd), toStart.dotProduct(toEnd));
        // A point between chord and arc sees the arc the other way round, a full turn from the
        // chord's angle. For a half circle of bulge 1 from (-1, 0) to (1, 0), the point (0, -0.5)
        // sees the chord under about -127 degrees and the arc under 233.
        const bool isUnderArc = segment.isArc() && overChord * segment.bulge < 0.0 &&
                                point.distanceTo(segment.arc().center()) < segment.arc().radius();
        total += overChord + (isUnderArc ? std::copysign(KvGe::kTwoPi, segment.bulge) : 0.0);
    }
    return total;
}

long WindingRound(const KvDbRegion& region, const KvGePoint2d& point)
{
    double total = 0.0;
    for (const KvDbRegion::Face& face : region.faces()) {
        total += AngleRound(face.outline, point);
        for (const KvDbRegion::Loop& hole : face.holes)
            total += AngleRound(hole, point);
    }
    return std::lround(total / KvGe::kTwoPi);
}

struct Step
{
    Shape shape;
    bool adds;
};

void ExpectMembership(const KvDbRegion& region, const std::vector<Step>& steps, const KvGePoint2d& probe)
{
    constexpr double kTooCloseToTell = 1e-3;
    bool isInside = false;
    for (const Step& step : steps) {
        const double distance = step.shape.distanceTo(probe);
        // Near any shape's edge, even one covered later, rounding could decide the side, so the
        // probe is dropped.
        if (std::abs(distance) < kTooCloseToTell)
            return;
        // The last shape that holds the probe decides; the others leave the state alone.
        if (distance < 0.0)
            isInside = step.adds;
    }
    EXPECT_EQ(WindingRound(region, probe), isInside ? 1 : 0) << probe.x << ", " << probe.y;
}

void CheckRandomSequence(Shapes shapes)
{
    constexpr int kSteps = 8;
    constexpr int kProbes = 60;
    KvDbRegion region;
    std::vector<Step> steps;
    while (steps.size() < kSteps) {
        // Braces evaluate in order, so the shape is drawn before the coin and a seed repeats its
        // series.
        steps.push_back({shapes.next(), shapes.coin()});
        const KvDbRegion tool = Region(steps.back().shape.outline());
        const double before = AreaOf(region);
        // Measured before the region is replaced. With areas 10 and 4 and 1 in common, uniting
        // must give 13 and subtracting 9.
        const double common = AreaOf(Combined(region, KvDb::kBoolIntersect, tool));
        region = Combined(region, steps.back().adds ? KvDb::kBoolUnite : KvDb::kBoolSubtract, tool);
        EXPECT_NEAR(AreaOf(region), before - common + (steps.back().adds ? AreaOf(tool) : 0.0), 2e-3);
    }
    for (int probe = 0; probe < kProbes; ++probe)
        ExpectMembership(region, steps, shapes.probe());
}

} // namespace

TEST(RandomRegions, BooleansAgreeWithSampledMembership)
{
    constexpr unsigned int kSeeds = 40;
    // Zero keeps grid edges flush, the small values shift them slightly, and 0.3 breaks up the
    // grid.
    for (const double noise : {0.0, 1e-6, 1e-5, 1e-4, 0.3}) {
        for (unsigned int seed = 0; seed < kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", noise " << noise);
            CheckRandomSequence(Shapes(seed, noise));
        }
    }
}
